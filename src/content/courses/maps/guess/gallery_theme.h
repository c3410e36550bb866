#pragma once

#include "content/courses/kit/theme.h"

/// An open-air gallery with a cheering audience, over a lake of wet paint.
Theme GalleryTheme();
