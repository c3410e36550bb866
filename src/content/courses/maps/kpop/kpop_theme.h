#pragma once

#include "content/courses/kit/theme.h"

/// Drums and light-up decks above the crowd of a neon concert, at night.
Theme KpopTheme();
