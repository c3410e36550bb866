#pragma once

#include "content/courses/kit/theme.h"

/// Melons, sandwiches and fruit on a red checked cloth, in a summer meadow.
Theme PicnicTheme();
