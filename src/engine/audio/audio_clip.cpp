/*
 * Makes a clip's samples on first need and shares them among its copies. Short clips keep them;
 * Request makes long ones in the background and hands them over, leaving a weak reference so that
 * later requests find them while they play.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/background.h"

namespace {

/// Anything longer would take a noticeable part of a frame to make.
constexpr float kLongClipSeconds = 3;

AudioClip::Samples MakeSamples(float seconds, const AudioClip::Renderer& renderer) {
    // Half a second makes 16000 samples, which start as zeros, so a clip without a renderer is
    // silent.
    const auto count = static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * AudioClip::kSampleRate));
    auto samples = std::make_shared<std::vector<float>>(count);
    if (renderer) renderer(*samples);
    return samples;
}

}  // namespace

struct AudioClip::Data {
    std::string name;
    float seconds = 0;
    Renderer renderer;
    Samples samples;
    /// A long clip's samples once handed out, which live for as long as those who play them hold them.
    std::weak_ptr<const std::vector<float>> lent;
    bool requested = false;
};

AudioClip::AudioClip(std::string name, float seconds, Renderer renderer)
    : _data(std::make_shared<Data>(Data{std::move(name), std::max(seconds, 0.0f), std::move(renderer)})) {}

const std::string& AudioClip::Name() const {
    static const std::string kNoName;
    return _data ? _data->name : kNoName;
}

float AudioClip::Length() const { return _data ? _data->seconds : 0; }

AudioClip::Samples AudioClip::Render() const {
    if (!_data) return nullptr;
    if (Samples lent = _data->lent.lock()) return lent;
    if (!_data->samples) _data->samples = MakeSamples(_data->seconds, _data->renderer);
    return _data->samples;
}

AudioClip::Samples AudioClip::Request() const {
    // An empty clip has length 0 and leaves here with null, so _data is set below.
    if (Length() <= kLongClipSeconds) return Render();
    if (Samples lent = _data->lent.lock()) return lent;
    if (_data->samples) {
        _data->lent = _data->samples;
        // The caller becomes the owner; once the last holder lets go, the next request has to
        // render again.
        return std::exchange(_data->samples, nullptr);
    }
    // Repeated requests while the work runs do not start it twice.
    if (!std::exchange(_data->requested, true)) {
        const auto made = std::make_shared<Samples>();
        Background::Run([made, seconds = _data->seconds,
                         renderer = _data->renderer](std::stop_token) { *made = MakeSamples(seconds, renderer); },
                        [made, data = _data] {
                            data->requested = false;
                            // Render may have made samples in the meantime; those are kept and
                            // these dropped.
                            if (!data->samples && data->lent.expired()) data->samples = *made;
                        });
    }
    return nullptr;
}
