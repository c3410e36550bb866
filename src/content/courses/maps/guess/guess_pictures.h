#pragma once

#include "flow/rooms/guess_data.h"

/// Twelve things whose sounds anyone knows.
ImageGuessSO GuessPictures();
