#pragma once

#include "content/courses/kit/theme.h"

/// Rainbow blocks over a lake of lava, among green islands and volcanoes.
Theme ObbyTheme();
