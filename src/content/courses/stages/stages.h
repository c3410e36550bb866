#pragma once

// Everything that a map is written with.
#include "content/courses/kit/course.h"
#include "content/courses/stages/basics.h"
#include "content/courses/stages/doors.h"
#include "content/courses/stages/forces.h"
#include "content/courses/stages/fragile.h"
#include "content/courses/stages/hazards.h"
#include "content/courses/stages/keys.h"
#include "content/courses/stages/movers.h"
#include "content/courses/stages/presses.h"
#include "content/courses/stages/red_green.h"
#include "content/courses/stages/rewards.h"
#include "content/courses/stages/shooters.h"
