#pragma once

#include <vector>

#include "engine/graphics/model/model.h"
#include "engine/graphics/view/drawable.h"

/// Throws out small shapes. A richer effect is several of these, on one object or under it: they play and stop as one.
/// It has chance of its own, so that effects never change how a game plays out.
class ParticleEffect final : public Drawable {
public:
    /// Each particle takes a value between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    struct Settings {
        bool playOnEnable = false;
        bool loop = false;
        float duration = 0.5f;  ///< Of the emission, or of one round of it.
        int burst = 0;          ///< Particles at the start of each round.
        float rate = 0;         ///< Particles a second.

        Primitive shape = Primitive::Sphere;
        Vec3 proportions{1};                ///< Of the shape: {1, 0.15f, 0.6f} makes a box confetti.
        std::vector<Color> colors{kWhite};  ///< Each particle takes one.
        bool glow = true;                   ///< Unlit.
        Range lifetime{0.5f, 0.8f};
        Range size{0.15f, 0.3f};  ///< Across, in metres.
        float endSize = 0;        ///< As a share of the size at birth.
        bool fade = false;        ///< Turns see-through with age.

        Vec3 area{0};          ///< Born anywhere within a box of this size,
        float ringRadius = 0;  ///< and this far out on a level circle.
        Vec3 direction = kUp;  ///< In the object's space.
        float spread = 180;    ///< Degrees off the direction; 180 is every way.
        Range speed{1, 3};
        float outwardSpeed = 0;  ///< Added level and away from the middle.
        float gravity = 0;       ///< Upward acceleration: negative falls.
        float drag = 0;          ///< Rate at which speed is lost, per second.
        float spin = 0;          ///< Degrees a second about a random axis; at 0 particles are turned like the object.
        bool followsObject = false;  ///< Otherwise particles stay behind in the world.
        bool realTime = false;       ///< Runs on while the game is paused.
    } settings;

    /// Starts the emission, afresh unless it is a loop that is already running. Nothing on an inactive object.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    /// Removes the living particles.
    void Clear();
    /// Emitting, or not stopped and with particles still alive.
    bool IsPlaying() const;
    int ParticleCount() const;
    float Duration() const { return settings.duration; }
    float MaxLifetime() const { return settings.lifetime.max; }

private:
    friend class ParticleClock;

    /// Its state at birth, from which the rest follows.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Vec3 spinAxis;
        Color color;
        float born;
        float lifetime;
        float size;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Draw(SceneView& view) override;
    void Begin();
    /// False once there is nothing left to do.
    bool Advance();
    void Emit(int count);

    std::vector<Particle> _particles;
    float _clock = 0;
    float _roundTime = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _stopped = true;
    bool _burstDue = false;
    bool _ticking = false;
};
