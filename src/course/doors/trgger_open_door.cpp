/*
 * Slides both doors by relative offsets, negated for closing. A request for the state already held
 * returns early, so a repeated call cannot add the offset again.
 */
#include "course/doors/trgger_open_door.h"

#include "course/decor/relative_motion.h"

namespace {
constexpr float kSlideSeconds = 1;
}

void TrggerOpenDoor::SetOpen(bool open) {
    if (settings.isOpen == open) return;
    settings.isOpen = open;
    onOpenDoor.Raise();
    const float direction = open ? 1.0f : -1.0f;
    MoveBy(*settings.door1, settings.door1Pos * direction, kSlideSeconds);
    MoveBy(*settings.door2, settings.door2Pos * direction, kSlideSeconds);
}
