/*
 * Makes sprites as handles to a shared source, and puts off reading and measuring until Load is
 * called. Size calls it, and so does Region through Size, so either may read a file the first
 * time. Decode is the exception: it decodes at once to report a bad file, then keeps only the
 * packed bytes and the size. A size above zero on both sides marks a source as loaded.
 */
#include "engine/graphics/paint/sprite.h"

#include "engine/core/files.h"
#include "engine/graphics/model/model_builder.h"
#include "engine/graphics/paint/sprite_source.h"
#include "engine/scene/scene.h"

namespace {

// Sprites compare by this pointer and their window, so two made from the same path are not equal,
// while copies of one are.
std::shared_ptr<SpriteSource> Share(SpriteSource source) { return std::make_shared<SpriteSource>(std::move(source)); }

Status TryLoad(SpriteSource& source) {
    if (const auto* asset = std::get_if<SpriteSource::Asset>(&source.content)) {
        Result<std::string> file = Files::Read(Engine::Current().AssetFolder() / asset->path);
        if (!file) return Failure{file.Error()};
        // The path must be read before `content` is assigned, since that destroys the asset it
        // belongs to.
        if (asset->path.ends_with(".svg")) {
            source.content = SpriteSource::Drawing{std::move(*file)};
        } else {
            Result<Bitmap> decoded = Bitmap::Decode(*file);
            if (!decoded) return Failure{decoded.Error()};
            source.content = std::move(*decoded);
        }
    }
    // Not an else of the above: an asset has just become a drawing or a bitmap, and is measured
    // here like one made in code. The SVG text stays as the content; this bitmap only gives the
    // size.
    if (const auto* drawing = std::get_if<SpriteSource::Drawing>(&source.content)) {
        const Result<Bitmap> natural = Bitmap::FromSvg(drawing->svg, 0, 0);
        if (!natural) return Failure{natural.Error()};
        source.size = {natural->width, natural->height};
    } else if (const auto* bitmap = std::get_if<Bitmap>(&source.content)) {
        source.size = {bitmap->width, bitmap->height};
    }
    // Photos, targets and packed files got their size when they were made. An icon asked for with
    // a zero size ends up here.
    if (source.size.x <= 0 || source.size.y <= 0) return Failure{"The picture is empty"};
    return Done{};
}

}  // namespace

void SpriteSource::Load() {
    if (size.x > 0 && size.y > 0) return;
    const auto* asset = std::get_if<Asset>(&content);
    // Copied, because TryLoad may replace the asset and then still fail, as with an SVG file that
    // reads well but does not parse.
    const std::string name = asset ? asset->path : "made in code";
    if (const Status loaded = TryLoad(*this); !loaded) {
        Log::Error("Sprite {}: {}", name, loaded.Error());
        content = Bitmap(1, 1);
        // Counts as loaded from now on, so a bad picture is tried and logged once.
        size = {1, 1};
    }
}

Sprite Sprite::FromSvg(std::string svg) { return Sprite(Share({SpriteSource::Drawing{std::move(svg)}})); }

Sprite Sprite::FromAsset(std::string_view path) { return Sprite(Share({SpriteSource::Asset{std::string(path)}})); }

Result<Sprite> Sprite::Decode(std::string_view file) {
    Result<Bitmap> bitmap = Bitmap::Decode(file);
    if (!bitmap) return Failure{bitmap.Error()};
    return Sprite(Share({SpriteSource::Packed{std::string(file)}, Vec2(bitmap->width, bitmap->height)}));
}

Sprite Sprite::FromBitmap(Bitmap bitmap) { return Sprite(Share({std::move(bitmap)})); }

Sprite Sprite::Icon(const Model& model, const IconView& view) {
    return Icon([model] { return model; }, view);
}

Sprite Sprite::Icon(std::function<Model()> build, const IconView& view) {
    return Sprite(Share({SpriteSource::Photo{std::move(build), view}, view.size}));
}

Sprite Sprite::Icon(const Template& source, const IconView& view) {
    if (!source) return {};
    // Holds its own copy of the template handle. The scene lives only while the model is being
    // made.
    const auto build = [source] {
        Scene asleep("Icon");
        Instantiate(source, &asleep.Root()).SetActive(true);
        return MakeModel([&](ModelBuilder& builder) { builder.Add(asleep.Root()); });
    };
    return Icon(build, view);
}

Sprite Sprite::RenderTarget(int width, int height) {
    return Sprite(Share({SpriteSource::Target{}, glm::clamp(Vec2(width, height), 1.0f, float{Bitmap::kMaxSide})}));
}

Sprite Sprite::Region(int x, int y, int width, int height) const {
    const Vec2 corner(x, y);
    const Vec2 extent(width, height);
    const Vec2 room = glm::round(Size());
    // A sprite without a source has no room, so it returns here before `_source` is used.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || corner.x + extent.x > room.x || corner.y + extent.y > room.y)
        return {};
    Sprite region = *this;
    // Shares are of the whole source, so a region of a region works. In a 256 by 128 source,
    // Region(64, 32, 64, 64) gives the window 0.25, 0.25, 0.25, 0.5; Region(16, 0, 32, 32) of that
    // starts at 0.25 + 16 / 256 = 0.3125.
    region._window = {Vec2(_window) + corner / _source->size, extent / _source->size};
    return region;
}

Vec2 Sprite::Size() const {
    if (!_source) return {0, 0};
    _source->Load();
    // Rounded because a share times the size may miss the whole pixel by a little.
    return glm::round(_source->size * Vec2(_window.z, _window.w));
}
