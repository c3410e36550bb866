#pragma once

#include <string>

#include "engine/graphics/paint/draw_styles.h"
#include "engine/graphics/paint/painter.h"
#include "engine/scene/component.h"

/// Text that stands in the world, centred on its object and read by looking along the object's forward axis.
class WorldText final : public Component, private Painter {
public:
    /// Text that faces the camera is gone when it comes this near.
    static constexpr float kNearestTagMetres = 4;

    struct Settings {
        std::string text;
        float size = 0.5f;  ///< Of the font, in metres.
        Color color = kWhite;
        float outline = 0.11f;  ///< As a share of the size.
        Color outlineColor = 0x35225E;
        Color plate = kClear;  ///< A pill behind the text, as on a name tag.
        float wrapWidth = 0;   ///< Metres; 0 never wraps.
        bool faceCamera = false;
        float maxDistance = 80;
        float opacity = 1;
    } settings;

    const std::string& Text() const { return settings.text; }
    void SetText(std::string_view text) { settings.text = text; }

private:
    void OnEnable() override { StartPainting(); }
    void OnDisable() override { StopPainting(); }
    std::optional<WorldPlacement> Placement() const override;
    void Paint(DrawList& list) override;
};
