/*
 * Small stateless helpers for time text, delayed calls, pointer tests and layer masks.
 */
#include "framework/helpers/helper.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <cstdlib>

#include "engine/canvas/pointer.h"
#include "engine/input/input.h"

namespace PimEx::Helper {
namespace {

// The sign is written apart so that the padding counts digits alone: -5 gives "-05".
std::string TwoDigits(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::llabs(value)); }

}  // namespace

// 3725 seconds gives "01:02:05"; fractions of a second are dropped by rounding down.
std::string SecondsToTimeFormat(float seconds) {
    const int hours = FloorToInt(seconds / 3600);
    const std::string rest = TwoDigits(FloorToInt(std::fmod(seconds, 3600.0f) / 60)) + ":" +
                             TwoDigits(FloorToInt(std::fmod(seconds, 60.0f)));
    return hours <= 0 ? rest : TwoDigits(hours) + ":" + rest;
}

void SetAcive(const Ref<SceneObject>& object, bool isActive) {
    if (object && object->IsActive() != isActive) object->SetActive(isActive);
}

// The action is taken by value, so the routine owns it throughout the wait.
Routine OnDelayFunc(std::function<void()> action, float delay) {
    co_await Seconds{delay};
    if (action) action();
}

bool IsPointerOverGameObject() {
    if (Pointers::IsOverUi()) return true;
    const auto touches = Input::Touches();
    // A finger counts just in the phase where it lands, not while it is held or dragged.
    return !touches.empty() && touches.front().phase == TouchPhase::Began &&
           Pointers::IsOverUi(touches.front().fingerId);
}

// The shift is kept within 0 to 31, so layer 32 is read as layer 0.
bool IsLayerInMask(LayerMask mask, int layer) { return (mask >> (layer & 31) & 1) != 0; }

// Layer 31 is the sign bit, which makes the signed value negative.
int GetFirstLayerFromMask(LayerMask mask) { return static_cast<std::int32_t>(mask) > 0 ? std::countr_zero(mask) : -1; }

Vec3 ApplyRotationVector(Vec3 vector, float degrees) { return Euler(0, 0, degrees) * vector; }

}  // namespace PimEx::Helper
