#pragma once

#include <map>
#include <memory>

#include "engine/graphics/paint/sprite_source.h"
#include "platform/gl/gl_objects.h"

/// The textures of the sprites that have been shown, kept for as long as the sprite is.
class SpriteTextures {
public:
    struct Picture {
        unsigned texture = 0;  ///< 0 when there is none yet.
        bool upsideDown = false;
    };

    /// The height in pixels at which the sprite must be made before it is shown that high; 0 when it is ready.
    int MissingHeight(const Sprite& sprite, float pixelHeight);
    void Store(const Sprite& sprite, int madeAtHeight, Bitmap picture);
    /// Where a render target's camera draws.
    Framebuffer& TargetOf(const Sprite& sprite) { return EntryOf(sprite).target; }
    Picture Find(const Sprite& sprite, float pixelHeight);
    /// Frees the large textures, apart from each icon's smallest. They are made again when next shown.
    void ReleaseLarge();

private:
    struct Entry {
        std::map<int, GlObject> byHeight;
        Framebuffer target;
    };

    Entry& EntryOf(const Sprite& sprite);

    std::map<std::weak_ptr<SpriteSource>, Entry, std::owner_less<>> _entries;
};
