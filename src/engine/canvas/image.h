#pragma once

#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/graphics/paint/draw_styles.h"
#include "engine/graphics/paint/sprite.h"

/// Rounded boxes, a sprite on top of them, or both. With neither it is an unseen area for pointers:
/// `object.Add<Image>({.pointerTarget = true})`.
class Image final : public Graphic {
public:
    using FillFrom = ::FillAmount::From;

    struct Box {
        BoxStyle style;
        Vec4 margins{0};  ///< Left, top, right, bottom; negative reaches outside the rectangle.
    };

    struct Settings {
        Sprite sprite;
        std::string spritePath;  ///< A resource that becomes the sprite when it is first needed.
        std::vector<Box> boxes;  ///< Back to front.
        Color color = kWhite;    ///< Tints it all.
        bool keepAspect = true;
        float outline = 0;  ///< Around the sprite's shape.
        Color outlineColor = 0x35225E;
        float shadow = 0;  ///< The outline again, this far below.
        float fillAmount = 1;
        FillFrom fillFrom = FillFrom::Left;
        bool fillKeepsCaps = false;  ///< Boxes grow from the left with round ends, instead of being cut off.
        bool pointerTarget = false;
    } settings;

    const Sprite& GetSprite();
    void SetSprite(Sprite sprite);
    /// The sprites of the images under `root` that show when it does, painted or not yet: what a scene that is still
    /// asleep will need first.
    static std::vector<Sprite> ShownUnder(const SceneObject& root);

    float FillAmount() const { return settings.fillAmount; }
    void SetFillAmount(float amount) { settings.fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    Color GetColor() const override { return settings.color; }
    void SetColor(Color color) override { settings.color = color; }
    bool IsPointerTarget() const override { return settings.pointerTarget; }
    void Paint(DrawList& list, const Rect& rect, bool greyed) override;

private:
    void PaintBoxes(DrawList& list, Rect rect, bool greyed) const;
    void PaintSprite(DrawList& list, const Rect& rect, bool greyed) const;
};
