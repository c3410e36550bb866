#pragma once

#include "engine/scene/component.h"

/// A way between two pieces of the navigation mesh: a jump, a drop, a ladder. It counts once the NavSurface above it
/// has connected its links.
class NavLink final : public Component {
public:
    struct Settings {
        Vec3 startPoint{0};  ///< Both in the object's space.
        Vec3 endPoint{0};
        int area = 0;  ///< Tells whoever crosses it what kind of way it is.
        bool bidirectional = false;
    } settings;

    Vec3 WorldStart() const { return Object().ToWorld(settings.startPoint); }
    Vec3 WorldEnd() const { return Object().ToWorld(settings.endPoint); }
};
