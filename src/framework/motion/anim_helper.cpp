/*
 * Starts alpha tweens on the graphics of an object and, if asked, of its direct children. The name
 * test is made per object, so an excluded parent does not keep its children from fading.
 */
#include "framework/motion/anim_helper.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"

namespace QorExtension::UI::Animation {

void AnimHelper::Fade(SceneObject& object, float originalAlpha, float targetAlpha, float time, bool inRealTime) {
    if (object.Name().find("non_fade") != std::string::npos) return;
    object.ForEach<Graphic>([&](Graphic& graphic) {
        // An earlier tween left running would go on writing the alpha and fight the new fade.
        Tweens::Kill(graphic);
        graphic.SetAlpha(originalAlpha);
        Tween fade = Tweens::Fade(graphic, targetAlpha, time).SetEase(Ease::Linear);
        if (inRealTime) fade.InRealTime();
    });
}

void AnimHelper::FadeAll(SceneObject& object, float originalAlpha, float targetAlpha, float time, bool inRealTime) {
    Tweens::Kill(object);
    Fade(object, originalAlpha, targetAlpha, time, inRealTime);
    for (SceneObject* child : object.Children()) Fade(*child, originalAlpha, targetAlpha, time, inRealTime);
}

}  // namespace QorExtension::UI::Animation
