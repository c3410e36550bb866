#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"

/// The enabled canvas components of one object, for the walks that paint and hit-test. An object has one graphic.
struct CanvasNode {
    explicit CanvasNode(const SceneObject& object) {
        for (Component* component : object.Components()) {
            if (!component->IsEnabled()) continue;
            if (Take(component, rect) || Take(component, graphic) || Take(component, group)) continue;
            Take(component, button);
        }
    }

    bool Clips() const { return rect && group && group->settings.clip; }

    UiRect* rect = nullptr;
    Graphic* graphic = nullptr;
    UiGroup* group = nullptr;
    Button* button = nullptr;

private:
    template <class T>
    static bool Take(Component* component, T*& slot) {
        if (slot) return false;
        slot = dynamic_cast<T*>(component);
        return slot != nullptr;
    }
};
