#pragma once

#include <functional>

#include "engine/tween/tween.h"

class UiRect;

namespace QorExtension::GUI {

using Callback = std::function<void()>;

namespace Animation {

/// How a screen comes and goes. This base does nothing, and never calls back.
class GUIAnim : public Component {
public:
    virtual void Open(const Callback& /*finish*/) {}
    virtual void Close(const Callback& /*finish*/) {}
};

}  // namespace Animation
}  // namespace QorExtension::GUI

/// Grows from nothing and shrinks away, in game time.
class GUIScaleAnim final : public QorExtension::GUI::Animation::GUIAnim {
public:
    struct Settings {
        Ref<SceneObject> target;
        bool dontNeedCloseAnimation = false;
        float timeScaleUp = 0;
        float timeScaleDown = 0;
        Ease scaleUpEase = Ease::OutQuad;
        Ease scaleDownEase = Ease::OutQuad;
    } settings;

    void Open(const QorExtension::GUI::Callback& finish) override;
    void Close(const QorExtension::GUI::Callback& finish) override;

private:
    Tween _scaleTween;
};

enum class SlideAnimDirection { Left, Right, Up, Down };

/// Slides in from off the screen and out again, in real time.
class SlideAnim final : public QorExtension::GUI::Animation::GUIAnim {
public:
    struct Settings {
        SlideAnimDirection openDirection = SlideAnimDirection::Left;
        SlideAnimDirection closeDirection = SlideAnimDirection::Left;
        Ease openEase = Ease::OutQuad;
        Ease closeEase = Ease::OutQuad;
        Ref<UiRect> rootMotion;
        float timeMove = 0.5f;
    } settings;

    void Open(const QorExtension::GUI::Callback& finish) override;
    void Close(const QorExtension::GUI::Callback& finish) override;

private:
    void OnCreate() override;
    void Slide(Vec2 from, Vec2 to, Ease ease, const QorExtension::GUI::Callback& finish);

    Vec2 _rootAnchorPosition;
    Tween _slide;
};
