#pragma once

#include <string_view>

#include "engine/scene/component.h"

class ParticleEffect;

namespace Test {

/// On the root of every player body: its jetpack, its shield effects and its wing.
class ModelManager final : public Component {
public:
    struct Settings {
        Ref<SceneObject> pointWing;  ///< When unset, the descendant "Point_Spine_Back", else "Point_Wing".
        Ref<SceneObject> jetpack;
        Ref<ParticleEffect> shield;
        Ref<ParticleEffect> shieldHit;
    } settings;

    /// The catalogue id that this body was made from.
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

    void ShowJetpack(bool show);
    void ShowShield(bool show);
    void ShowShieldHit(bool show);
    void HideAll();
    /// Shows the jetpack and the shield as the player has them now.
    void LoadEquip();

    SceneObject* PointWing();
    /// Replaces the wing. Null without a template or a mount.
    SceneObject* SpawnWingAtPointWing(const Template& wing);
    void ClearSpawnedWing();

    static SceneObject* FindDeepChildByName(const SceneObject& parent, std::string_view name);

private:
    void OnCreate() override { ShowJetpack(false); }

    int _id = 0;
    Ref<SceneObject> _spawnedWingInstance;
};

}  // namespace Test
