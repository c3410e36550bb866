#pragma once

#include "content/courses/kit/theme.h"

/// A snowed-in village at nightfall, on the banks of a freezing lake.
Theme WinterTheme();
