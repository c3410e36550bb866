#pragma once

#include <cstddef>
#include <span>

#include "engine/scene/component.h"

class SceneView;

/// A component that is seen while it is enabled. It does no work in a frame that is not drawn.
class Drawable : public Component {
public:
    /// Those enabled now, in no particular order.
    static std::span<Drawable* const> All();

    /// Hands over what there is to see. Called once for each view, and only for views of the object's layer.
    virtual void Draw(SceneView& view) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _slot = 0;
};
