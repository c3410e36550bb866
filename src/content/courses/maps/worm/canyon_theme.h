#pragma once

#include "content/courses/kit/theme.h"

/// A canyon at dusk, over violet quicksand.
Theme CanyonTheme();
