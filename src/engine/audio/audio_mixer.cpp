/*
 * Turns the volumes of named groups into linear gains. A group and its copies share one bus, so a
 * volume set by SetDecibels reaches whoever holds the group.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

struct MixerGroup::Bus {
    AudioMixer::GroupSpec spec;
    std::shared_ptr<const Bus> master;
    float decibels = 0;

    float Gain() const {
        // -20 decibels give 0.1, and 0.01 under a master that is also at -20; at -80 or below the
        // gain is exactly 0.
        const float own = decibels > AudioMixer::kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
        return master ? own * master->Gain() : own;
    }
};

float MixerGroup::Gain() const { return _bus ? _bus->Gain() : 1; }

AudioMixer::AudioMixer(const std::vector<GroupSpec>& groups) {
    for (const GroupSpec& spec : groups) {
        MixerGroup group;
        group._bus = std::make_shared<MixerGroup::Bus>(MixerGroup::Bus{spec});
        // The first group finds the list empty and gets no master, which ends the recursion in
        // Gain.
        if (!_groups.empty()) group._bus->master = _groups.front()._bus;
        _groups.push_back(std::move(group));
    }
}

MixerGroup AudioMixer::FindGroup(std::string_view name) const {
    for (const MixerGroup& group : _groups) {
        if (group._bus->spec.name == name) return group;
    }
    return {};
}

MixerGroup::Bus* AudioMixer::FindParameter(std::string_view parameter) const {
    for (const MixerGroup& group : _groups) {
        // Groups that are not exposed have an empty parameter, which an empty name would otherwise
        // match.
        if (!parameter.empty() && group._bus->spec.volumeParameter == parameter) return group._bus.get();
    }
    return nullptr;
}

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    MixerGroup::Bus* bus = FindParameter(parameter);
    if (bus) bus->decibels = decibels;
    return bus != nullptr;
}

std::optional<float> AudioMixer::Decibels(std::string_view parameter) const {
    const MixerGroup::Bus* bus = FindParameter(parameter);
    return bus ? std::optional(bus->decibels) : std::nullopt;
}
