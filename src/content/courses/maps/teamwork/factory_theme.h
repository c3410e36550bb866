#pragma once

#include "content/courses/kit/theme.h"

/// The cogs and machines of a toy factory, standing in a vat of paint.
Theme FactoryTheme();
