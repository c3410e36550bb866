/*
 * Waits out the set time, then switches its own object off.
 */
#include "course/decor/destructure.h"

Routine Destructure::Destruc() {
    co_await Seconds{settings.timeToDestruct};
    Object().SetActive(false);
}
