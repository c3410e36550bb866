#pragma once

#include <vector>

/// From each pixel's coverage in 0..1, row by row, its distance in pixels from the shape's edge: positive inside.
std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height);
