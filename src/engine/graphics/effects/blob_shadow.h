#pragma once

#include "engine/graphics/view/drawable.h"

/// A round shadow on the ground straight below its object. Players judge their landings by it.
class BlobShadow final : public Drawable {
public:
    struct Settings {
        float radius = 0.55f;
        LayerMask ground = kAllLayers;  ///< Leave out the layer of the object's own collider.
        float maxDrop = 40;
        float opacity = 0.42f;
    } settings;

private:
    void Draw(SceneView& view) override;
};
