/*
 * Moves pooled icons with real-time tweens and gives each back when its motion ends. For a
 * counter, a routine launches the whole batch in one go, and each arrival raises a shared count
 * that the routine polls once a frame until it can report the end.
 */
#include "framework/motion/flying_icons.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "framework/extensions/vector3_extension.h"

namespace QorExtension::UI {

void JumpIcon::OnSpawn() {
    RecylableObject::OnSpawn();
    // A reused icon still has the zero alpha that its last fade left.
    settings.mainImage->SetAlpha(1);
    // The pool places the icon after this call, so where it lands is settled when the hop begins.
    Tweens::Animate(*this, 0, {}, {}).InRealTime().OnComplete([this] {
        const Vec3 landing = Vector3Extension::GetRandomInRange(Object().Position(), settings.range, settings.range, 0);
        Tweens::MakeSequence(*this)
            .Append(Tweens::Jump(Object(), landing, settings.forceJump, 1, settings.timeJump))
            .Append(Tweens::Fade(*settings.mainImage, 0, settings.timeFade))
            .InRealTime()
            .OnComplete([this] { Recyle(); });
    });
}

void GetPointBar::PlayGetPointEffect(Vec3 position, int quantities, std::function<void()> stepFinish,
                                     std::function<void()> finish) {
    StartRoutine(Gather(position, quantities, std::move(stepFinish), std::move(finish)));
}

Routine GetPointBar::Gather(Vec3 position, int quantities, std::function<void()> stepFinish,
                            std::function<void()> finish) {
    // The icons fly on if this routine is stopped, so they share nothing with its frame.
    const auto arrived = std::make_shared<int>(0);
    const std::function<void()> onArrival = [arrived, stepFinish] {
        ++*arrived;
        if (stepFinish) stepFinish();
    };
    for (int index = 0; index < quantities; ++index) Launch(position, index, onArrival);
    // Waits at least one frame, so with a quantity of 0 `finish` is still called, a frame later.
    do {
        co_await NextFrame{};
    } while (*arrived < quantities);
    if (finish) finish();
}

void GetPointBar::Launch(Vec3 position, int index, const std::function<void()>& onArrival) {
    Common::RecylableObject* icon =
        Common::PoolObjects::Instance().SpawnObject(settings.iconPrefab, position, &Object());
    // With no icon the arrival counts at once; otherwise Gather would wait for it for ever.
    if (!icon) return onArrival();
    SceneObject& flyer = icon->Object().SetLocalScale(1);

    const float scatterShare = Random().Range(0.4f, 0.6f);
    // Later icons get longer limits: index 5 has 1.5 s. With a share of 0.4 it hops for 0.4 to 0.6
    // s, then flies for 0.5 to 0.9 s. The lengths are random, so icons tend to arrive in order but
    // need not.
    const float seconds = 1 + 0.1f * static_cast<float>(index);
    const Vec3 landing = Vector3Extension::GetRandomInRange(position, settings.jumpRange, settings.jumpRange, 0);
    // The end point is read at launch, so an icon in flight does not follow a counter that moves.
    Tweens::MakeSequence(flyer)
        .Append(Tweens::Jump(flyer, landing, settings.jumpPower, 1, Random().Range(0.4f, seconds * scatterShare)))
        .Append(Tweens::Move(flyer, settings.icon->Position(), Random().Range(0.5f, seconds * (1 - scatterShare))))
        .InRealTime()
        .BindTo(*this)
        .OnComplete([this, icon, onArrival] {
            onArrival();
            icon->Recyle();
            PulseIcon();
        });
}

void GetPointBar::PulseIcon() {
    // Starts again from scale 1, so that arrivals in quick succession do not build on a half-grown
    // icon.
    SceneObject& icon = settings.icon->SetLocalScale(1);
    _pulse.Kill();
    _pulse = Tweens::MakeSequence(icon);
    _pulse.Append(Tweens::Scale(icon, 1.3f, 0.1f)).Append(Tweens::Scale(icon, 1, 0.2f)).InRealTime();
}

}  // namespace QorExtension::UI
