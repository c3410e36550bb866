#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace PimEx::Helper {

/// "01:01", or "01:00:00" from an hour on.
std::string SecondsToTimeFormat(float seconds);

/// Does nothing for a missing object.
void SetAcive(const Ref<SceneObject>& object, bool isActive);

template <class List>
void ShuffleList(List& list) {
    for (int remaining = static_cast<int>(list.size()); remaining > 1; --remaining) {
        std::swap(list[Random().Range(0, remaining)], list[remaining - 1]);
    }
}

/// Calls `action`, if there is one, after that much game time.
Routine OnDelayFunc(std::function<void()> action, float delay);

/// Whether the mouse, or a first finger that has just come down, is over an element of a screen.
bool IsPointerOverGameObject();

bool IsLayerInMask(LayerMask mask, int layer);
/// The lowest layer of the mask; -1 for an empty mask and for one that holds layer 31.
int GetFirstLayerFromMask(LayerMask mask);

/// Turns the vector about the z axis.
Vec3 ApplyRotationVector(Vec3 vector, float degrees);

}  // namespace PimEx::Helper
