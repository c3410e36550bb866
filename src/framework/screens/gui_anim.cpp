/*
 * Implements two screen animations on tweens, one scaling a target and one moving a root between
 * its resting place and a point off screen. Both keep their running tween and kill it before
 * starting the next, so two never drive the same value.
 */
#include "framework/screens/gui_anim.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/ui_rect.h"
#include "engine/graphics/screen.h"

using QorExtension::GUI::Callback;

namespace {

Vec2 OffScreen(SlideAnimDirection direction) {
    // Indexed by SlideAnimDirection, so the order must match the enum. On a 1920 by 1080 screen,
    // Left gives (-1920, 0).
    constexpr std::array<Vec2, 4> kWays{Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}};
    return kWays.at(static_cast<std::size_t>(direction)) * Screen::Size();
}

}  // namespace

void GUIScaleAnim::Open(const Callback& finish) {
    settings.target->SetLocalScale(0);
    _scaleTween.Kill();
    _scaleTween =
        Tweens::Scale(*settings.target, 1, settings.timeScaleUp).SetEase(settings.scaleUpEase).OnComplete(finish);
}

void GUIScaleAnim::Close(const Callback& finish) {
    if (settings.dontNeedCloseAnimation) {
        if (finish) finish();
        return;
    }
    _scaleTween.Kill();
    _scaleTween =
        Tweens::Scale(*settings.target, 0, settings.timeScaleDown).SetEase(settings.scaleDownEase).OnComplete(finish);
}

// Read once, before a slide moves the root; each opening ends here.
void SlideAnim::OnCreate() { _rootAnchorPosition = settings.rootMotion->AnchoredPosition(); }

void SlideAnim::Open(const Callback& finish) {
    Slide(OffScreen(settings.openDirection), _rootAnchorPosition, settings.openEase, finish);
}

void SlideAnim::Close(const Callback& finish) {
    Slide(_rootAnchorPosition, OffScreen(settings.closeDirection), settings.closeEase, finish);
}

void SlideAnim::Slide(Vec2 from, Vec2 to, Ease ease, const Callback& finish) {
    _slide.Kill();
    settings.rootMotion->SetAnchoredPosition(from);
    _slide =
        Tweens::AnchoredMove(*settings.rootMotion, to, settings.timeMove).SetEase(ease).InRealTime().OnComplete(finish);
}
