/*
 * Records a trail of head positions and draws each segment towards the sample that lies its own
 * distance back. It works after the frame's updates, in a fixed order: sample the head, move the
 * segments, then trim the trail.
 */
#include "course/worm/worm_body_follow.h"

namespace {

constexpr int kSpareSamples = 5;
constexpr float kLeastHeadingSquared = 0.0001f;

}  // namespace

void WormBodyFollow::SpawnBody() {
    if (!settings.firstBodySegment) {
        Log::Error("First Body Segment chưa được gán!");
        return;
    }
    SceneObject& first = settings.firstBodySegment->SetName("Body_0");
    _bodyParts = {first};
    for (int i = 1; i < settings.segmentCount; ++i) {
        // At a distance of 4, Body_2 starts 8 behind the first segment, opposite to the head's
        // forward.
        const Vec3 behind = settings.head->Forward() * settings.segmentDistance * static_cast<float>(i);
        _bodyParts.emplace_back(InstantiateCopy(first, &Object())
                                    .SetName(fmt::format("Body_{}", i))
                                    .SetPosition(first.Position() - behind)
                                    .SetRotation(first.Rotation()));
    }
    // Hidden only after the copying, so that the copies are not made from an inactive object.
    if (settings.hideDotFirst) first.SetActive(false);
    _positionHistory = {settings.head->Position()};
    // One more than the limit, because a sample is added before the trail is trimmed.
    _positionHistory.reserve(LongestHistory() + 1);
}

void WormBodyFollow::OnAfterFrame() {
    if (_bodyParts.empty()) return;
    SampleHeadPosition();
    MoveBody();
    TrimHistory();
}

void WormBodyFollow::SampleHeadPosition() {
    _sampleTimer += Time::Delta();
    if (_sampleTimer < settings.sampleInterval) return;
    _sampleTimer = 0;
    const Vec3 head = settings.head->Position();
    // The timer has been reset by now, so a head that has barely moved is looked at again only
    // after another interval.
    if (!_positionHistory.empty() && glm::distance(_positionHistory.front(), head) < settings.distancePerSample) return;
    _positionHistory.insert(_positionHistory.begin(), head);
}

void WormBodyFollow::MoveBody() {
    const float share = settings.smooth * Time::Delta();
    for (std::size_t k = 0; k < _bodyParts.size(); ++k) {
        // With 4 and 0.1, the first segment follows sample 40 and the tenth sample 400. Samples
        // can lie farther apart than `distancePerSample`, so a fast head stretches the chain.
        const int index = RoundToInt(settings.segmentDistance * static_cast<float>(k + 1) / settings.distancePerSample);
        // A segment stays put until the trail is long enough to reach it.
        if (index < 0 || index >= std::ssize(_positionHistory)) continue;
        SceneObject& segment = *_bodyParts[k];
        segment.SetPosition(Lerp(segment.Position(), _positionHistory[index], share));
        const Vec3 heading = _positionHistory[std::max(index - 1, 0)] - segment.Position();
        // Too short a heading gives no reliable direction, so the rotation is kept.
        if (LengthSquared(heading) > kLeastHeadingSquared) {
            segment.SetRotation(Slerp(segment.Rotation(), LookRotation(heading), share));
        }
    }
}

std::size_t WormBodyFollow::LongestHistory() const {
    // For 10 segments 4 apart this is 44, or 440 samples at 0.1, and 445 with the spare ones.
    const float length = settings.segmentDistance * static_cast<float>(settings.segmentCount + 1);
    return static_cast<std::size_t>(CeilToInt(length / settings.distancePerSample)) + kSpareSamples;
}

void WormBodyFollow::TrimHistory() {
    // One removal a frame is enough, since at most one sample is added.
    if (_positionHistory.size() > LongestHistory()) _positionHistory.pop_back();
}
