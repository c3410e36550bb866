#pragma once

#include "engine/graphics/paint/draw_styles.h"
#include "engine/graphics/paint/painter.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/scene/component.h"

/// A picture that stands in the world, centred on its object and seen by looking along the object's forward axis.
class WorldSprite final : public Component, private Painter {
public:
    struct Settings {
        Sprite sprite;
        Vec2 size{1};  ///< Metres; the picture keeps its proportions within.
        Color color = kWhite;
        FillAmount fill;
        bool faceCamera = false;
        float maxDistance = 120;
    } settings;

    void SetSprite(Sprite sprite) { settings.sprite = std::move(sprite); }

private:
    void OnEnable() override { StartPainting(); }
    void OnDisable() override { StopPainting(); }
    std::optional<WorldPlacement> Placement() const override;
    void Paint(DrawList& list) override;
};
