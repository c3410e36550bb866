#pragma once

#include "engine/tween/tween.h"

class WorldSprite;

// Motions that draw the eye, and that can be started and stopped.

/// Wobbles like jelly, each bounce weaker and quicker than the last.
class BouncingAnim final : public Component {
public:
    struct Settings {
        bool autoPlay = true;  ///< The first time it is enabled.
        bool loop = true;      ///< For ever in real time, else once in game time.
        float softScale = 1.5f;
        int numberOfBounc = 4;
        float originalScale = 1;
        float delayTimePerLoop = 2;
        float startBouncPower = 0.5f;
        float firstBouncTime = 0.2f;
    } settings;

    void PlayAnim();
    void StopAnim();
    /// Goes back to the default settings, and to not having played.
    void AutoSetUp();

private:
    void OnEnable() override;

    Sequence _sequence;
    bool _played = false;
};

/// Hops on the spot, squashed at the bottom of each hop.
class NotificationAnim final : public Component {
public:
    struct Settings {
        bool autoPlay = false;
        float timeMove = 0.5f;
        float moveDistance = 10;
        Vec3 originalScale{2, 0.5f, 1};
        Vec3 targetScale{1};
        Ease moveEase = Ease::OutBack;
        Ease scaleEase = Ease::OutQuad;
    } settings;

    void PlayEffect();
    void StopEffect();

private:
    void OnCreate() override;

    Vec3 _start;
    Sequence _sequence;
};

namespace QorExtension::UI {

/// Lets a picture in the world glow and dim.
class FadingSpriteRenderer final : public Component {
public:
    struct Settings {
        bool isAutoPlay = false;
        Ref<WorldSprite> mainSR;
        float timeDo = 1;   ///< Brightening.
        float timeDo2 = 1;  ///< Dimming.
        float fadeFull = 1;
        float fade = 0.5f;
        int loop = 0;  ///< kLoopForever for no end.
    } settings;

    void PlayEffect(int loop);
    void StopEffect();

private:
    void OnFirstFrame() override;
};

namespace Animation {

/// Breathes between two scales.
class ScaleAnim final : public Component {
public:
    struct Settings {
        bool autoPlay = true;  ///< The first time it is enabled.
        Vec3 originalScale{1};
        Vec3 targetScale{1};
        float time = 0.7f;
        float time2 = 0.4f;  ///< The way back.
    } settings;

    void PlayAnim();
    void StopAnim();

private:
    void OnEnable() override;

    Sequence _sequence;
    bool _played = false;
};

/// The swinging needle of a reward multiplier.
class ClockWiseAnimation final : public Component {
public:
    struct Settings {
        float timeDo = 0.5f;  ///< Each way.
    } settings;

    void StopClock() { _swing.Kill(); }
    /// The multiplier, 2 to 5, that the needle points at.
    int GetMultiplyByAngle() const;

private:
    void OnEnable() override { StartClock(); }
    void StartClock();

    Tween _swing;
};

}  // namespace Animation
}  // namespace QorExtension::UI
