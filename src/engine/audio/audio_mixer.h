#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where a source sends its sound: one group of a mixer. Copies are cheap.
class MixerGroup {
public:
    explicit operator bool() const { return _bus != nullptr; }
    /// Linear, with the master group's; 1 for an empty group.
    float Gain() const;

    bool operator==(const MixerGroup&) const = default;

private:
    friend class AudioMixer;
    struct Bus;
    std::shared_ptr<Bus> _bus;
};

/// Named groups under one master group, each with a volume that can be exposed as a parameter. Copies share them.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80;

    struct GroupSpec {
        std::string name;
        std::string volumeParameter;  ///< Empty when the volume is not exposed.
    };

    AudioMixer() = default;
    /// The first group is the master.
    explicit AudioMixer(const std::vector<GroupSpec>& groups);

    explicit operator bool() const { return !_groups.empty(); }
    /// Empty for an unknown name.
    MixerGroup FindGroup(std::string_view name) const;
    /// False for a parameter that is not exposed.
    bool SetDecibels(std::string_view parameter, float decibels);
    std::optional<float> Decibels(std::string_view parameter) const;

private:
    MixerGroup::Bus* FindParameter(std::string_view parameter) const;

    std::vector<MixerGroup> _groups;
};
