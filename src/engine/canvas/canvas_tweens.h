#pragma once

#include "engine/tween/tween.h"

class Graphic;
class Image;
class UiGroup;
class UiRect;

/// Fades and fills have the component as their target; a move has the object, like every other move.
namespace Tweens {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(UiGroup& group, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween AnchoredMove(UiRect& rect, Vec2 anchoredPosition, float seconds);

}  // namespace Tweens
