#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Button;
class Image;
class Label;
class SceneObject;

/// How the house adverts look. Each praises one of the game's own maps; `turn` counts through them.
namespace AdvertViews {

/// The engine is frozen while this shows, so whoever shows it also moves it.
struct FullScreen {
    Ref<SceneObject> root;
    Ref<Image> sky;
    Ref<SceneObject> mascot;
    Ref<Image> timeBar;
    Ref<Label> status;
    Ref<Button> close;  ///< Starts hidden.

    void Animate(float seconds) const;
};

/// `canvas` is a screen canvas.
FullScreen AddFullScreen(SceneObject& canvas, int turn);
/// Low and narrow enough to lie between the on-screen controls. Neither of these two stops a finger.
SceneObject& AddBanner(SceneObject& canvas, int turn);
SceneObject& AddRectangle(SceneObject& canvas, int turn);

}  // namespace AdvertViews
