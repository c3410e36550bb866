/*
 * Keeps sprite textures by pixel height and decides when another must be made. A caller asks
 * MissingHeight, makes the picture at any non-zero answer and hands it to Store with that same
 * height; Find then picks the best texture present. These three share the entries that EntryOf
 * looks up or creates.
 */
#include "platform/gl/sprite_textures.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/graphics/screen.h"

namespace {

constexpr float kSmallestHeight = 16;
constexpr float kLargestHeight = 1024;
constexpr int kLargestKeptHeight = 128;
constexpr float kStepsPerDoubling = 4;
constexpr float kReferenceScreenHeight = 720;
/// An icon may be shown this much larger than it was made, as when a popup overshoots.
constexpr float kStretchAllowed = 1.15f;

/// Sizes come in steps, so that something that grows is not made anew in each frame.
int Stepped(float pixelHeight) {
    // Four steps to a doubling: 100 gives 26.6, rounded up to 27, which is 108 pixels. Taking off
    // 0.01 keeps an exact step such as 128 from slipping to the next through rounding error.
    const float steps = std::log2(std::clamp(pixelHeight, kSmallestHeight, kLargestHeight)) * kStepsPerDoubling;
    return RoundToInt(std::exp2(std::ceil(steps - 0.01f) / kStepsPerDoubling));
}

template <class Kind>
bool Is(const Sprite& sprite) {
    return std::holds_alternative<Kind>(sprite.Source()->content);
}

}  // namespace

int SpriteTextures::MissingHeight(const Sprite& sprite, float pixelHeight) {
    const auto& made = EntryOf(sprite).byHeight;
    if (Is<SpriteSource::Drawing>(sprite)) return made.contains(Stepped(pixelHeight)) ? 0 : Stepped(pixelHeight);
    const float natural = sprite.Source()->size.y;
    if (!Is<SpriteSource::Photo>(sprite)) return made.empty() ? static_cast<int>(natural) : 0;

    const float wanted = std::min(pixelHeight, kLargestHeight);
    if (made.empty()) return Stepped(std::max(wanted, natural * Screen::Size().y / kReferenceScreenHeight));
    const auto present = static_cast<float>(made.rbegin()->first);
    // A photo made at 128 serves up to 147 pixels. At 150 it is made anew at 215, the step above
    // 128 * 1.6, so that steady growth takes few photos.
    return wanted > present * kStretchAllowed ? Stepped(std::max(wanted, present * 1.6f)) : 0;
}

void SpriteTextures::Store(const Sprite& sprite, int madeAtHeight, Bitmap picture) {
    // Multiplies colour by alpha, so that filtering does not bleed the colour of clear pixels. The
    // alpha byte of the same pixel is at i | 3; 200 at alpha 128 becomes 100.
    for (std::size_t i = 0; i < picture.bytes.size(); ++i) {
        if (i % 4 != 3)
            picture.bytes[i] = static_cast<std::uint8_t>((picture.bytes[i] * picture.bytes[i | 3] + 127) / 255);
    }
    GlObject texture = GlObject::Texture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.bytes.data());

    if (!Is<SpriteSource::Drawing>(sprite)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    EntryOf(sprite).byHeight[madeAtHeight] = std::move(texture);
}

void SpriteTextures::ReleaseLarge() {
    for (auto& [key, entry] : _entries) {
        const auto source = key.lock();
        const bool isSlowToMake = source && std::holds_alternative<SpriteSource::Photo>(source->content);
        // A photo's smallest height stays even above the limit: of 215 and 512, 215 is kept.
        std::erase_if(entry.byHeight, [&](const auto& made) {
            return made.first > kLargestKeptHeight && !(isSlowToMake && made.first == entry.byHeight.begin()->first);
        });
        entry.target = {};
    }
}

SpriteTextures::Picture SpriteTextures::Find(const Sprite& sprite, float pixelHeight) {
    const Entry& entry = EntryOf(sprite);
    if (Is<SpriteSource::Target>(sprite)) return {entry.target.Texture(), true};
    if (entry.byHeight.empty()) return {};
    // When nothing made is high enough, the largest is stretched meanwhile.
    const auto fitting = entry.byHeight.lower_bound(Stepped(pixelHeight));
    return {fitting != entry.byHeight.end() ? fitting->second : entry.byHeight.rbegin()->second};
}

SpriteTextures::Entry& SpriteTextures::EntryOf(const Sprite& sprite) {
    if (const auto known = _entries.find(sprite.Source()); known != _entries.end()) return known->second;
    // Drops only expired entries, so references to the entries of living sprites stay valid.
    std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
    return _entries[sprite.Source()];
}
