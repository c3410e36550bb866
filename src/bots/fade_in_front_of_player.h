#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// Makes a bot, a machine or an island see-through while it is between the camera and the player, and shows its name
/// only while it is the farther of the two.
class FadeInFrontOfPlayer final : public Component {
public:
    struct Settings {
        Ref<SceneObject> nameTag;
        Vec3 middle{0, 1.3f, 0};   ///< Of what may cover the player: a bot's head.
        float coverRadius = 1.5f;  ///< It does so within this many metres of the line of sight.
        bool byColliders = false;  ///< For something large that stands still: its colliders are what may cover.
    } settings;

private:
    enum class Standing { Beyond, Nearer, InTheWay };

    void OnFirstFrame() override;
    void OnAfterFrame() override;
    /// `beyondMetres` is how far past the player, along the line of sight, a bot must be to stand beyond.
    Standing FindStanding(float beyondMetres) const;
    bool Cuts(Vec3 from, Vec3 to) const;

    std::vector<PlacedShape> _shapes;
    Bounds _bounds;  ///< Of the shapes.
    float _opacity = 1;
};
