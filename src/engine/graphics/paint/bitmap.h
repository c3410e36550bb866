#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), top row first.
struct Bitmap {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int columns, int rows);

    /// PNG or JPEG. Safe on outside bytes: a picture beyond kMaxSide is refused before it is unpacked.
    static Result<Bitmap> Decode(std::string_view file);
    /// Fitted within that size, keeping its proportions; 0 by 0 for the size that the drawing states.
    static Result<Bitmap> FromSvg(std::string_view svg, int maxWidth, int maxHeight);

    Result<std::string> EncodePng() const;
    Result<std::string> EncodeJpeg() const;

    /// From the top left.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Clear where it reaches beyond this one.
    Bitmap Cropped(glm::ivec2 corner, glm::ivec2 size) const;
};
