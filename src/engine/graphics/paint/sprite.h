#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/result.h"

class Model;
class Template;
struct Bitmap;
struct SpriteSource;

/// How a model is photographed for an icon. Models face +z, so the camera stands on that side.
struct IconView {
    Vec2 size{128, 128};  ///< The sprite's natural size. It is drawn at whatever size it is shown.
    /// Without an eye the model is framed to fill the picture, seen from `yaw` degrees around and `pitch` above.
    float yaw = 18;
    float pitch = 12;
    float zoom = 1;
    std::optional<Vec3> eye;
    Vec3 target{0};  ///< Looked at from the eye.
    float fieldOfView = 28;
    float outline = 0;  ///< A sticker's edge, in units of `size`.
    Color outlineColor = 0x35225E;
    bool shadows = false;
};

/// A picture. The handle is cheap to make and to copy, and no pixels exist until it is shown. The default is none.
class Sprite {
public:
    Sprite() = default;

    /// SVG is drawn at the size shown.
    static Sprite FromSvg(std::string svg);
    /// An SVG, PNG or JPEG file in the asset folder: "icons/gear.svg". A bad one is logged when first needed.
    static Sprite FromAsset(std::string_view path);
    /// PNG or JPEG from outside.
    static Result<Sprite> Decode(std::string_view file);
    static Sprite FromBitmap(Bitmap bitmap);
    static Sprite Icon(const Model& model, const IconView& view = {});
    /// The model is not even built until the icon is shown.
    static Sprite Icon(std::function<Model()> build, const IconView& view = {});
    /// Of the template's models as its recipe leaves them. The object is never woken.
    static Sprite Icon(const Template& source, const IconView& view = {});
    /// Shows what a Camera with this as its target sees.
    static Sprite RenderTarget(int width, int height);

    /// A piece of an atlas, in pixels from its top left; none if that does not lie within it.
    Sprite Region(int x, int y, int width, int height) const;

    explicit operator bool() const { return _source != nullptr; }
    /// The natural size in pixels; zero for none.
    Vec2 Size() const;

    const std::shared_ptr<SpriteSource>& Source() const { return _source; }
    /// The share of the source that is shown: left, top, width, height, each in 0..1.
    Vec4 Window() const { return _window; }

    bool operator==(const Sprite&) const = default;

private:
    explicit Sprite(std::shared_ptr<SpriteSource> source) : _source(std::move(source)) {}

    std::shared_ptr<SpriteSource> _source;
    Vec4 _window{0, 0, 1, 1};
};
