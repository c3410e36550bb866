#pragma once

#include "content/courses/kit/theme.h"

/// Towers of honeycomb that climb out of a summer meadow, between giant flowers.
Theme HoneyTheme();
