#include "bots/name_tag_spacer.h"

#include <algorithm>

#include "bots/ai_bot_manager.h"
#include "bots/ai_bot_movement.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/paint/world_text.h"

namespace {

constexpr float kFadePerSecond = 8;
// In font sizes, with the plate and a little air.
constexpr float kLetterWidth = 0.6f;
constexpr Vec2 kTagMargin{1.4f, 1.8f};

/// Where a tag lies on a plane one metre in front of the lens.
struct Patch {
    Vec2 middle;
    Vec2 size;

    bool Overlaps(const Patch& other) const {
        return glm::all(glm::lessThan(glm::abs(middle - other.middle), (size + other.size) / 2.0f));
    }
};

std::optional<Patch> PatchOf(const Ref<AIBotMovement>& bot, const SceneObject& lens) {
    const WorldText* tag = bot ? bot->settings.txtName.Get() : nullptr;
    if (!tag || !tag->IsActiveAndEnabled()) return std::nullopt;
    const Vec3 seen = glm::inverse(lens.Rotation()) * (tag->Object().Position() - lens.Position());
    if (seen.z < WorldText::kNearestTagMetres) return std::nullopt;
    const Vec2 size = kTagMargin + Vec2(static_cast<float>(tag->Text().size()) * kLetterWidth, 0);
    return Patch{Vec2(seen) / seen.z, size * tag->settings.size / seen.z};
}

}  // namespace

void NameTagSpacer::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The earlier bot keeps its tag. Going by distance would have two that run abreast flicker in turn.
    const auto& bots = Object().Require<AIBotManager>().Bots();
    for (auto bot = bots.begin(); bot != bots.end(); ++bot) {
        const auto patch = PatchOf(*bot, camera->Object());
        if (!patch) continue;
        const bool isCovered = std::any_of(bots.begin(), bot, [&](const Ref<AIBotMovement>& earlier) {
            const auto other = PatchOf(earlier, camera->Object());
            return other && earlier->settings.txtName->settings.opacity > 0 && other->Overlaps(*patch);
        });
        float& opacity = (*bot)->settings.txtName->settings.opacity;
        opacity = MoveTowards(opacity, isCovered ? 0.0f : 1.0f, kFadePerSecond * Time::UnscaledDelta());
    }
}
