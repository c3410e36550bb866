/*
 * Emits, ages and draws small solid particles. Play and its siblings act on the effects of a whole
 * object tree, while Begin starts a single effect and enters it in the ParticleClock's busy list.
 * In the Cameras phase the clock calls Advance on each listed effect and drops those with nothing
 * left to do. A particle stores only its state at birth; Draw works out its place, size and colour
 * from its age.
 */
#include "engine/graphics/effects/particle_effect.h"

#include <algorithm>

#include "engine/graphics/view/scene_view.h"

namespace {

constexpr std::size_t kMaxParticles = 600;
constexpr float kPopInSeconds = 0.06f;

template <class Visit>
void ForEachUnder(const SceneObject& object, const Visit& visit) {
    object.ForEach<ParticleEffect>(visit);
    for (const SceneObject* child : object.Children()) ForEachUnder(*child, visit);
}

float Pick(RandomGenerator& chance, ParticleEffect::Range range) {
    return glm::mix(range.min, range.max, chance.Value());
}

/// Evenly among the directions within `spread` degrees of `axis`.
Vec3 WithinCone(RandomGenerator& chance, Vec3 axis, float spread) {
    // An even draw of the cosine gives equal areas of the sphere equal chances; a spread of 180
    // covers the whole sphere.
    const float along = glm::mix(1.0f, std::cos(glm::radians(spread)), chance.Value());
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = chance.Range(0.0f, 2 * kPi);
    const Vec3 forward = axis == Vec3(0) ? kUp : glm::normalize(axis);
    // A nearly vertical axis is crossed with kForward instead, because a cross product with a
    // parallel vector is zero and cannot be normalized.
    const Vec3 right = glm::normalize(glm::cross(std::abs(forward.y) < 0.9f ? kUp : kForward, forward));
    return forward * along + (right * std::cos(around) + glm::cross(forward, right) * std::sin(around)) * across;
}

}  // namespace

/// Advances only the effects that have something to do.
class ParticleClock final : public FrameSystem {
public:
    std::vector<Ref<ParticleEffect>> busy;
    RandomGenerator chance;

private:
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Cameras) return;
        // Nothing called from here may add to the list, since growing it would invalidate the
        // iterators in use. An effect's _ticking flag has to match its presence in the list, as
        // Begin relies on it to avoid a second entry.
        std::erase_if(busy, [](const Ref<ParticleEffect>& effect) {
            if (!effect) return true;
            effect->_ticking = effect->Advance();
            return !effect->_ticking;
        });
    }
};

void ParticleEffect::Play() {
    ForEachUnder(Object(), [](ParticleEffect& effect) { effect.Begin(); });
}

// Living particles finish their lives, but IsPlaying turns false at once because of _stopped.
void ParticleEffect::Stop() {
    ForEachUnder(Object(), [](ParticleEffect& effect) {
        effect._emitting = false;
        effect._stopped = true;
    });
}

// Emission is left as it was, so a playing effect goes on producing particles.
void ParticleEffect::Clear() {
    ForEachUnder(Object(), [](ParticleEffect& effect) { effect._particles.clear(); });
}

bool ParticleEffect::IsPlaying() const {
    bool playing = false;
    ForEachUnder(Object(), [&](const ParticleEffect& effect) {
        playing |= effect._emitting || (!effect._stopped && !effect._particles.empty());
    });
    return playing;
}

int ParticleEffect::ParticleCount() const {
    std::size_t count = 0;
    ForEachUnder(Object(), [&](const ParticleEffect& effect) { count += effect._particles.size(); });
    return static_cast<int>(count);
}

void ParticleEffect::OnEnable() {
    Drawable::OnEnable();
    if (settings.playOnEnable) Begin();
}

// The effect may stay in the busy list until the next pass, where Advance finds it idle and empty.
// Enabled again before that, it is not listed twice, since _ticking is still set.
void ParticleEffect::OnDisable() {
    Drawable::OnDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleEffect::Begin() {
    // A loop already running is left alone, whereas a single round starts afresh with a new burst.
    if (!IsActiveAndEnabled() || (_emitting && settings.loop)) return;
    // Births are measured on this clock, so it may return to zero only when no particle is alive.
    if (_particles.empty()) _clock = 0;
    // Room for the most that live at once: 20 a second for up to 1.5 seconds is 30, and with a
    // burst of 10 and 2 spare that makes 42.
    const float steady = settings.rate * settings.lifetime.max;
    _particles.reserve(
        std::min(kMaxParticles, static_cast<std::size_t>(std::max(0, settings.burst + CeilToInt(steady)) + 2)));
    _emitting = true;
    _stopped = false;
    // The burst waits for the end of the frame, so that the effect may be moved into place after it is started.
    _burstDue = true;
    _roundTime = 0;
    _owed = 0;
    if (!std::exchange(_ticking, true)) RunState<ParticleClock>().busy.emplace_back(this);
}

// Returns whether the effect needs another pass. The dead are removed before anything is emitted,
// which frees their places under kMaxParticles.
bool ParticleEffect::Advance() {
    const float delta = settings.realTime ? Time::UnscaledDelta() : Time::Delta();
    _clock += delta;
    std::erase_if(_particles, [&](const Particle& particle) { return _clock - particle.born >= particle.lifetime; });
    if (!_emitting) return !_particles.empty();

    if (std::exchange(_burstDue, false)) Emit(settings.burst);
    // Fractions carry over between frames: at 20 a second and 0.02 seconds a frame, 0.4 is owed
    // each time, so the third frame emits one and keeps 0.2.
    _owed += settings.rate * delta;
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);

    _roundTime += delta;
    if (_roundTime >= settings.duration) {
        _roundTime = 0;
        // A loop gets its next burst on the following pass; otherwise emission ends and later
        // passes only wait for the particles to die.
        _emitting = _burstDue = settings.loop;
    }
    return true;
}

void ParticleEffect::Emit(int count) {
    if (count <= 0) return;
    RandomGenerator& chance = RunState<ParticleClock>().chance;
    // Particles that follow the object are stored in its own space and transformed in Draw; the
    // others are placed in the world once, here. Draw makes the opposite choice, so the matrix and
    // its scale apply exactly once.
    const Mat4 matrix = settings.followsObject ? Mat4(1) : Object().DrawMatrix();
    const float scale = glm::length(Vec3(matrix[0]));
    for (int i = 0; i < count && _particles.size() < kMaxParticles; ++i) {
        const float around = chance.Range(0.0f, 2 * kPi);
        const Vec3 outward(std::cos(around), 0, std::sin(around));
        const Vec3 inArea = (Vec3{chance.Value(), chance.Value(), chance.Value()} - 0.5f) * settings.area;
        const Vec3 heading = WithinCone(chance, settings.direction, settings.spread);
        const Vec3 velocity = heading * Pick(chance, settings.speed) + outward * settings.outwardSpeed;
        _particles.push_back({.origin = matrix * Vec4(inArea + outward * settings.ringRadius, 1),
                              .velocity = matrix * Vec4(velocity, 0),
                              .spinAxis = WithinCone(chance, kUp, 180),
                              .color = settings.colors.empty() ? kWhite : chance.Pick(settings.colors),
                              .born = _clock,
                              .lifetime = Pick(chance, settings.lifetime),
                              .size = Pick(chance, settings.size) * scale});
    }
}

void ParticleEffect::Draw(SceneView& view) {
    if (_particles.empty() || view.IsShadowsOnly()) return;
    const Mat4 matrix = settings.followsObject ? Object().DrawMatrix() : Mat4(1);
    const float scale = glm::length(Vec3(matrix[0]));
    const glm::mat3 upright = glm::mat3_cast(Object().Rotation());
    const float drag = settings.drag;

    for (const Particle& particle : _particles) {
        const float age = _clock - particle.born;
        const float life = InverseLerp(0, particle.lifetime, age);
        // The distance covered under drag, as a factor of the starting velocity: with a drag of 2,
        // one second counts as 0.43 instead of 1. The fall below is its integral over time. Near
        // zero drag the plain formulas avoid dividing by almost nothing.
        const float glide = drag > 0.01f ? (1 - std::exp(-drag * age)) / drag : age;
        const float fall = drag > 0.01f ? (age - glide) / drag : age * age / 2;
        // Gravity is added after the matrix, so it acts along the world's vertical however the
        // object is turned; negative values pull down.
        const Vec3 center =
            Vec3(matrix * Vec4(particle.origin + particle.velocity * glide, 1)) + kUp * settings.gravity * fall;
        // Squaring the life puts most of the size change late: at half life a quarter of it is
        // done. The second factor grows a new particle from 0.4 to full size within kPopInSeconds.
        const float growth = glm::mix(1.0f, settings.endSize, life * life) * Lerp(0.4f, 1.0f, age / kPopInSeconds);
        const Vec3 half = settings.proportions * (particle.size * scale * growth / 2);
        const float radius = glm::length(half);
        if (radius <= 0 || !view.From().Sees(center, radius)) continue;

        const Color color = particle.color.WithAlpha(particle.color.a * (settings.fade ? 1 - life * life : 1));
        const Color underside = color * Color(0.93f, 0.88f, 0.96f);
        // Adding a multiple of the lifetime to the age gives particles of different lifetimes
        // different starting angles, so a burst does not turn in step.
        view.AddPart(
            {.center = center,
             .radius = radius,
             .axes = settings.spin == 0
                         ? upright
                         : glm::mat3_cast(AngleAxis(settings.spin * (age + particle.lifetime * 9), particle.spinAxis)),
             .halfSize = half,
             .bevel = settings.shape == Primitive::Torus ? std::min(half.y, half.x * 0.3f) : 0,
             .material = settings.glow ? Material(color, Pattern::Glow, underside) : Material(color),
             .shape = settings.shape});
    }
}
