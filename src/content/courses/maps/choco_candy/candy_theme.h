#pragma once

#include "content/courses/kit/theme.h"

/// Cakes and macarons in a sea of chocolate, among islands of icing.
Theme CandyTheme();
