/*
 * Links waypoints into chains on creation and draws successors at random.
 */
#include "bots/ai_point.h"

void AiPoint::OnCreate() {
    // Comes before the empty check, so that a list of nothing but null references still falls back
    // to the children.
    std::erase_if(settings.nextPoints, [](const Ref<AiPoint>& point) { return !point; });
    if (settings.nextPoints.empty()) {
        for (const SceneObject* child : Object().Children()) {
            if (AiPoint* point = child->Get<AiPoint>()) settings.nextPoints.emplace_back(point);
        }
    }
    for (const Ref<AiPoint>& point : settings.nextPoints) point->settings.isEnd |= settings.isEnd;
}

AiPoint* AiPoint::GetNextPoint() const {
    return settings.nextPoints.empty() ? nullptr : Random().Pick(settings.nextPoints).Get();
}
