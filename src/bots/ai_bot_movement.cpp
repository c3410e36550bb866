/*
 * Runs one bot as a small state machine between its manager, its navigation agent and its link
 * mover. The manager places it with Respawn and gives it a goal with SetPosMove; OnFrame then
 * watches for arrival, and after a rest onCompleted asks for the next goal. Death takes another
 * way round: Die halts everything, and a second later onRespawn asks for a new place. The link
 * mover's signals switch the state to jumping or climbing and back, and OnFrame leaves the
 * animation alone in those states.
 */
#include "bots/ai_bot_movement.h"

#include "bots/ai_point.h"
#include "bots/name_bot.h"
#include "data/saves/pref.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/graphics/paint/world_text.h"
#include "engine/physics/collider.h"
#include "flow/pickups/jump_evo_loot_mult.h"
#include "flow/session/check_point.h"
#include "framework/tag_const.h"

using Navro::AI::OffMeshLinkMoveMethod;

namespace {

constexpr float kSlowestSpeed = 4;
constexpr float kFastestSpeed = 5;
constexpr float kArrivalMetres = 0.3f;
constexpr float kShieldedRestSeconds = 0.1f;
constexpr float kDeathSeconds = 1;
constexpr float kEndSeconds = 0.1f;
constexpr int kDeathsPerShield = 3;
/// Added to the checkpoint of a bot that finishes ahead of the player, so that the manager takes it back.
constexpr int kBeyondAnyWindow = 10;

}  // namespace

void AIBotMovement::OnCreate() {
    _agent = Object().Require<NavAgent>();
    _linkMover = Object().Require<Navro::AI::AgentLinkMover>();
    // These listeners sit on the mover's signals and are connected once; OnDisable clears just the
    // bot's own two.
    _linkMover->onLinkStart.Connect(*this, &AIBotMovement::HandleLinkStart);
    _linkMover->onLinkEnd.Connect(*this, &AIBotMovement::HandleLinkEnd);
    _agent->settings.updatePosition = _agent->settings.updateRotation = true;
    ResetAllVariantRootsInactive();
}

void AIBotMovement::OnDisable() {
    StopAllRoutines();
    // The start delay has its own handle and is stopped apart from the routines, as in Die.
    _startDelay.Stop();
    onCompleted.Clear();
    onRespawn.Clear();
}

void AIBotMovement::Animate(PlayerAnimState state, bool replayJumpIfSame) {
    if (_anim) _anim->SetState(state, replayJumpIfSame);
}

// Looks.

const AIBotMovement::Objects& AIBotMovement::ModelsForCurrentMode() const {
    // An empty list for the mode falls back to the ordinary models.
    return JumpEvoLootMult::AppliesInCurrentScene() && !settings.modelsEvo.empty() ? settings.modelsEvo
                                                                                   : settings.models;
}

void AIBotMovement::DisableChildren(SceneObject* parent) {
    for (int i = 0; parent && i < parent->ChildCount(); ++i) parent->Child(i).SetActive(false);
}

void AIBotMovement::SetListActive(const Objects& list, bool value) {
    for (const Ref<SceneObject>& object : list) {
        if (object) object->SetActive(value);
    }
}

void AIBotMovement::ResetAllVariantRootsInactive() {
    DisableChildren(settings.modelParent.Get());
    DisableChildren(settings.modelParentEvo.Get());
    SetListActive(settings.models, false);
    SetListActive(settings.modelsEvo, false);
}

bool AIBotMovement::TryWear(SceneObject* model) {
    // The models are kept hidden, so the search has to include inactive objects.
    AnimState* anim = model ? model->GetInChildren<AnimState>(Inactive::Include) : nullptr;
    if (!anim) return false;
    // The old look is hidden by itself because it may belong to the other mode's list. Showing the
    // new one comes last, so that a model worn twice running ends up visible.
    if (_activeModelRoot) _activeModelRoot->SetActive(false);
    SetListActive(ModelsForCurrentMode(), false);
    _activeModelRoot = model->SetActive(true);
    _anim = anim;
    return true;
}

void AIBotMovement::ChangeModel() {
    // A copy, since the current look is struck from it. With a single model nothing is left to
    // pick, and the same one is worn again.
    Objects choices = ModelsForCurrentMode();
    if (choices.empty()) return;
    std::erase(choices, _activeModelRoot);
    SceneObject* model = choices.empty() ? _activeModelRoot.Get() : Random().Pick(choices).Get();
    if (TryWear(model) && settings.txtName) settings.txtName->SetText(Random().Pick(kBotNames));
}

void AIBotMovement::ShowBody(bool isShown) {
    // The parents, so that the choice of look among their children is kept.
    for (SceneObject* parent : {settings.modelParent.Get(), settings.modelParentEvo.Get()}) {
        if (parent) parent->SetActive(isShown);
    }
    if (settings.txtName) settings.txtName->SetEnabled(isShown);
}

bool AIBotMovement::TryAcquireAnimFromPool() {
    for (const Ref<SceneObject>& model : ModelsForCurrentMode()) {
        if (TryWear(model.Get())) return true;
    }
    return false;
}

// Walking.

void AIBotMovement::Respawn(const SceneObject& newPos) {
    if (settings.canChangeModel) ChangeModel();
    // Reached without an animation when no model was picked or the pick could not be worn; the
    // first wearable model then does.
    if (!_anim && !TryAcquireAnimFromPool()) {
        Log::Warning(
            "[AIBotMovement] Không có AnimState (kiểm tra _models / Prefab có component AnimState + Animator "
            "trên hierarchy). Bot={}",
            Object().Name());
        // Leaves position, speed and activity as they were.
        return;
    }
    _agent->settings.speed = Random().Range(kSlowestSpeed, kFastestSpeed);
    _canMove = false;
    _agent->Warp(newPos.Position());
    // A ladder climb cut short by death leaves both off.
    _agent->settings.updatePosition = _agent->settings.updateRotation = true;
    Object().SetRotation(newPos.Rotation()).SetActive(true);
    // A bot that died in mid-jump got no link end to reset this.
    _state = AIState::run;
    // Replaces the dead pose, which TargetIsDie reads: while it shows, OnFrame does nothing beyond
    // the shield.
    Animate(PlayerAnimState::Idle);
}

void AIBotMovement::SetPosMove(const SceneObject* target, float /*timeRest*/, float timeDelay) {
    if (!target) return Log::Error("SetDestination Target Is NUll");
    // Null if the target carries no waypoint; the bot then goes there, but no arrival is noticed.
    _currentAIPoint = target->Get<AiPoint>();
    Animate(PlayerAnimState::Idle);
    _canMove = _isEnd = false;
    // On failure the bot stands idle, since it may not move and no start is scheduled.
    if (!_agent->SetDestination(target->Position())) {
        return Log::Error("SetDestination Fail: {} _ {}", target->Name(), Object().Name());
    }
    _agent->SetStopped(true);
    // Death stops the link watch, so each new goal starts it again.
    _linkMover->Respawn();
    _isCompleted = false;
    // A start still pending from an earlier goal would release the agent too soon.
    _startDelay.Stop();
    _startDelay = CallLaterRealTime(timeDelay, [this] {
        _agent->SetStopped(false);
        _canMove = true;
        Animate(PlayerAnimState::Run);
    });
}

void AIBotMovement::OnFrame() {
    // Comes before the early returns, so that a shield runs out even on a dead or waving bot.
    CheckShield();
    if (_state == AIState::waving || TargetIsDie()) return;
    if (!_canMove) return Animate(PlayerAnimState::Idle);
    if (_isCompleted) return;
    CheckCompleted();
    if (_state == AIState::run) Animate(IsMoving() ? PlayerAnimState::Run : PlayerAnimState::Idle);
}

bool AIBotMovement::IsMoving() const {
    // The limit is on the squared velocity, so it stands for 0.00001 metres a second. On a link
    // walked at normal speed the mover sets the position, so the bot counts as moving whatever the
    // agent's velocity says.
    return (!_agent->IsStopped() && LengthSquared(_agent->Velocity()) >= 1e-10f) ||
           (_agent->IsOnLink() && _moveMethod == OffMeshLinkMoveMethod::NormalSpeed);
}

void AIBotMovement::CheckCompleted() {
    if (_isCompleted || !_currentAIPoint) return;
    if (glm::distance(Object().Position(), _currentAIPoint->Object().Position()) >= kArrivalMetres) return;
    // Both flags change before the rest begins, so one arrival starts one rest.
    _canMove = false;
    _isCompleted = true;
    _state = AIState::run;
    StartRoutine(IERest());
}

Routine AIBotMovement::IERest() {
    const float rest = _isShield ? kShieldedRestSeconds : _currentAIPoint->TimeRest();
    co_await Seconds{rest};
    if (_currentAIPoint->IsEnd()) {
        if (Pref::CheckPoint() > _checkPoint) {
            // End stops the bot's routines, this one among them, so nothing may follow it here.
            End();
            co_return;
        }
        _canMove = false;
        // A bot finishing at checkpoint 8 with the player also at 8 reports 18. That is 10 ahead,
        // past the widest limit of 3, so the manager brings it back near the player.
        _checkPoint += kBeyondAnyWindow;
    }
    onCompleted.Raise(_id, _checkPoint);
}

void AIBotMovement::HandleLinkStart(OffMeshLinkMoveMethod method) {
    // Kept for IsMoving. Teleport and Curve change neither the state nor the animation.
    _moveMethod = method;
    if (method == OffMeshLinkMoveMethod::NormalSpeed) {
        _state = AIState::run;
        Animate(PlayerAnimState::Run);
    } else if (method == OffMeshLinkMoveMethod::Parabola) {
        _state = AIState::jump;
        Animate(PlayerAnimState::Jump, /*replayJumpIfSame=*/true);
    } else if (method == OffMeshLinkMoveMethod::Ladder) {
        _state = AIState::lader;
        Animate(PlayerAnimState::Lader);
    }
}

void AIBotMovement::HandleLinkEnd(OffMeshLinkMoveMethod /*method*/) {
    Animate(PlayerAnimState::Idle);
    _state = AIState::run;
}

void AIBotMovement::OnTriggerEnter(Collider& other) {
    // Overrides the checkpoint that the manager assigned, so a later death returns the bot to the
    // one it last touched. The leading colons are needed because the method of the same name hides
    // the type.
    if (const auto* checkPoint = other.Object().Get<::CheckPoint>()) _checkPoint = checkPoint->Id();
    if (settings.box && other.Object().HasTag(TagConst::BOXSHIELD)) settings.box->SetActive(true);
}

void AIBotMovement::OnTriggerExit(Collider& other) {
    if (settings.box && other.Object().HasTag(TagConst::BOXSHIELD)) settings.box->SetActive(false);
}

// Death and the end of the course.

void AIBotMovement::Die() {
    // The count starts at 1 and each death adds one: the first two calls kill and bring it to 3,
    // and the third finds 3 % 3 == 0, gives the shield and sets it back to 1.
    if (_deadCount % kDeathsPerShield == 0) {
        _deadCount = 1;
        _isShield = true;
        _shieldTimeDelta = settings.shieldTimeout;
        if (settings.shieldFX) settings.shieldFX->Play();
    } else if (!TargetIsDie()) {
        // A rest or a start delay that ran on would send the dead bot off again.
        StopAllRoutines();
        _startDelay.Stop();
        // The mover's routines belong to another component, so stopping the bot's own does not
        // reach them.
        _linkMover->Stop();
        _canMove = false;
        _agent->SetStopped(true);
        StartRoutine(IEDie());
    }
}

Routine AIBotMovement::IEDie() {
    if (settings.dieFX) settings.dieFX->Play();
    ++_deadCount;
    // From here until Respawn the bot counts as dead, and further calls to Die do not start a
    // second death.
    Animate(PlayerAnimState::Dead);
    co_await Seconds{kDeathSeconds};
    onRespawn.Raise(_id, _checkPoint);
}

void AIBotMovement::CheckShield() {
    if (!_isShield) return;
    _shieldTimeDelta -= Time::Delta();
    if (_shieldTimeDelta > 0) return;
    _isShield = false;
    if (settings.shieldFX) settings.shieldFX->Stop();
}

void AIBotMovement::End() {
    // Waving makes OnFrame return early, so the last animation is not replaced.
    _state = AIState::waving;
    StopAllRoutines();
    StartRoutine(IEEnd());
}

Routine AIBotMovement::IEEnd() {
    co_await Seconds{kEndSeconds};
    _isEnd = true;
    // Comes last, because disabling the bot stops this routine too. The end mark set before it
    // tells Reload to queue the bot again.
    Object().SetActive(false);
}
