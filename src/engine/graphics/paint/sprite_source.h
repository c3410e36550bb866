#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/graphics/paint/bitmap.h"
#include "engine/graphics/paint/sprite.h"

/// What the copies of a Sprite share: where its pixels come from. For the device.
struct SpriteSource {
    struct Drawing {
        std::string svg;
    };
    /// A PNG or JPEG file known to be sound. It is a small part of the size of its pixels, which the device holds.
    struct Packed {
        std::string file;
    };
    struct Photo {
        std::function<Model()> build;
        IconView view;
    };
    struct Target {};
    struct Asset {
        std::string path;
    };

    std::variant<Bitmap, Packed, Drawing, Photo, Target, Asset> content;
    Vec2 size{0};

    /// Reads an asset and finds the size, once. What cannot be read is logged and becomes one clear pixel.
    void Load();
};
