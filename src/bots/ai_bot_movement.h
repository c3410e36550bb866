#pragma once

#include <vector>

#include "bots/agent_link_mover.h"
#include "player/body/anim_state.h"
#include "player/life/worm_check.h"

class AiPoint;
class ParticleEffect;
class WorldText;

/// One computer-controlled runner: it walks to the waypoint that it is given, rests, dies on traps, and tells its
/// manager when it needs a new goal or a new place.
class AIBotMovement final : public Component, public IWormCheck {
public:
    /// What it is doing, whichever animation shows.
    enum class AIState { run, jump, lader, waving };
    using Objects = std::vector<Ref<SceneObject>>;

    struct Settings {
        Ref<SceneObject> modelParent;
        Ref<SceneObject> modelParentEvo;
        Objects models;
        Objects modelsEvo;     ///< Worn in the Vezo Dazuverar mode.
        Ref<SceneObject> box;  ///< Shown while it stands in a shield box.
        Ref<ParticleEffect> shieldFX;
        Ref<ParticleEffect> dieFX;
        Ref<WorldText> txtName;
        float shieldTimeout = 15;
        bool canChangeModel = true;
    } settings;

    /// Both give the bot's id and checkpoint, and lose their listeners when the bot is disabled.
    Signal<int, int> onCompleted;
    Signal<int, int> onRespawn;

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    /// The checkpoint that it touched last, or was placed at.
    int CheckPoint() const { return _checkPoint; }
    void SetCheckPoint(int checkPoint) { _checkPoint = checkPoint; }
    /// It has left the course.
    bool IsEnd() const { return _isEnd; }
    void SetIsEnd(bool isEnd) { _isEnd = isEnd; }
    AiPoint* CurrentAIPoint() const { return _currentAIPoint.Get(); }
    AIState State() const { return _state; }
    bool IsShield() const { return _isShield; }

    bool TargetIsDie() const override { return _anim && _anim->State() == PlayerAnimState::Dead; }
    bool TargetIsShield() const override { return _isShield; }
    bool TargetIsBoxShield() const override { return settings.box && settings.box->IsActive(); }

    /// Puts it there with a new look, name and speed.
    void Respawn(const SceneObject& newPos);
    /// Sends it to a waypoint after `timeDelay` real seconds. The rest is the waypoint's own, taken on arrival.
    void SetPosMove(const SceneObject* target, float timeRest, float timeDelay);
    /// Every third time it gets a shield instead.
    void Die();
    void End();
    void CheckShield();
    void CheckCompleted();

    void ChangeModel();
    /// Draws or hides its look and its name; it runs on either way.
    void ShowBody(bool isShown);
    bool TryAcquireAnimFromPool();
    const Objects& ModelsForCurrentMode() const;
    void LoadModels() { ResetAllVariantRootsInactive(); }
    void ResetAllVariantRootsInactive();
    static void DisableChildren(SceneObject* parent);
    static void SetListActive(const Objects& list, bool value);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void HandleLinkStart(Navro::AI::OffMeshLinkMoveMethod method);
    void HandleLinkEnd(Navro::AI::OffMeshLinkMoveMethod method);
    /// False, with nothing changed, for a model that cannot be animated.
    bool TryWear(SceneObject* model);
    void Animate(PlayerAnimState state, bool replayJumpIfSame = false);
    bool IsMoving() const;

    Routine IERest();
    Routine IEDie();
    Routine IEEnd();

    Ref<NavAgent> _agent;
    Ref<Navro::AI::AgentLinkMover> _linkMover;
    Ref<AiPoint> _currentAIPoint;
    Ref<AnimState> _anim;
    Ref<SceneObject> _activeModelRoot;
    RoutineHandle _startDelay;
    AIState _state = AIState::run;
    Navro::AI::OffMeshLinkMoveMethod _moveMethod{};
    int _id = 0;
    int _checkPoint = 0;
    int _deadCount = 1;
    float _shieldTimeDelta = 0;
    bool _isEnd = false;
    bool _isCompleted = false;
    bool _canMove = false;
    bool _isShield = false;
};
