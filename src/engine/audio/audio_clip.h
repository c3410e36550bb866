#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// A mono sound. Its samples are made when it is first heard, so a run without a sound device never makes them. A long
/// clip's samples, such as a tune's, are kept only while something plays them and made again when it is next heard:
/// the tunes of every map would otherwise stay in memory for the rest of the run. Copies are cheap and count as the
/// same clip: `Resources::Load<AudioClip>("sounds/jump")`.
class AudioClip {
public:
    static constexpr int kSampleRate = 32000;

    /// Fills silence of the clip's length with samples in -1..1. For a long clip it runs on a worker thread.
    using Renderer = std::function<void(std::span<float>)>;
    using Samples = std::shared_ptr<const std::vector<float>>;

    AudioClip() = default;
    AudioClip(std::string name, float seconds, Renderer renderer);

    explicit operator bool() const { return _data != nullptr; }
    /// Empty, and 0, for an empty clip.
    const std::string& Name() const;
    float Length() const;

    /// Makes the samples now, if they are not made yet.
    Samples Render() const;
    /// The same for a short clip. A long one is begun in the background, and gives null until it is ready; whoever
    /// plays it holds on to what it gives for as long as it plays.
    Samples Request() const;

    bool operator==(const AudioClip&) const = default;
    bool operator<(const AudioClip& other) const { return _data < other._data; }

private:
    struct Data;
    std::shared_ptr<Data> _data;
};
