#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

/// Follows one finger, or the mouse, and tells the handlers under it.
class PointerTrack {
public:
    explicit PointerTrack(int id) : _event{.pointerId = id} {}

    /// The nearest object, from `hit` upwards, with an enabled handler of that kind.
    template <class Handler>
    static SceneObject* Receiver(SceneObject* hit) {
        for (SceneObject* object = hit; object; object = object->Parent()) {
            for (Component* component : object->Components()) {
                if (component->IsEnabled() && dynamic_cast<Handler*>(component)) return object;
            }
        }
        return nullptr;
    }

    int Id() const { return _event.pointerId; }

    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release(bool mayClick);
    void Leave() { Hover(nullptr); }
    void Wheel(float notches) const;

private:
    void Hover(SceneObject* hit);
    void Drag();

    PointerEvent _event;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    Ref<SceneObject> _hovered;
    bool _dragging = false;
};
