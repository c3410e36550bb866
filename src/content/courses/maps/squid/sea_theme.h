#pragma once

#include "content/courses/kit/theme.h"

/// Sandy reefs that rise out of a dark trench, deep under the sea.
Theme SeaTheme();
