#include "content/content.h"
#include "content/models/rig.h"
#include "engine/animation/animator.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/scene/resources.h"
#include "player/body/anim_state.h"
#include "player/body/model_manager.h"
#include "support/engine_test.h"

namespace {

class ModelsTest : public EngineTest {
protected:
    ModelsTest() { RegisterContent(); }

    /// What the entries of a catalogue give under those keys.
    std::vector<std::string> Paths(std::string_view catalogue, std::initializer_list<std::string_view> keys) const {
        const auto file = engine->AssetFolder() / "catalogues" / fmt::format("{}.json", catalogue);
        const Json entries = *Json::Parse(*Files::Read(file));
        std::vector<std::string> paths;
        for (const Json& entry : entries.Items()) {
            for (std::string_view key : keys) {
                if (entry.Has(key)) paths.push_back(entry[key].AsString());
            }
        }
        return paths;
    }
};

TEST_F(ModelsTest, EverythingThatACatalogueNamesCanBeMade) {
    for (const char* catalogue :
         {"skins", "wings", "shoes", "keyboards", "evolution_pets", "companion_pets", "pickups", "scenes"}) {
        const auto sprites = Paths(catalogue, {"avatarImage", "avatar", "icon", "sceneImage"});
        const auto templates = Paths(catalogue, {"model", "headModel", "prefab", "vfx", "trail"});
        EXPECT_GT(sprites.size() + templates.size(), 0u) << catalogue;
        for (const std::string& path : sprites) EXPECT_TRUE(Resources::Load<Sprite>(path)) << path;
        for (const std::string& path : templates) {
            ASSERT_TRUE(Resources::Has<Template>(path)) << path;
            Instantiate(Resources::Load<Template>(path));
        }
    }
    RunFrames(2);
}

TEST_F(ModelsTest, EveryBodyStandsOnItsOriginTakesWingsAndPlaysEveryState) {
    for (const char* catalogue : {"skins", "evolution_pets"}) {
        for (const std::string& path : Paths(catalogue, {"model"})) {
            SCOPED_TRACE(path);
            SceneObject& body = Instantiate(Resources::Load<Template>(path));
            EXPECT_NEAR(MakeModel([&](ModelBuilder& m) { m.Add(body); }).Extent().min.y, 0, 0.1f);
            EXPECT_TRUE(body.Require<::Test::ModelManager>().PointWing());
            for (int value = 0; value <= static_cast<int>(PlayerAnimState::Slide); ++value) {
                const auto state = static_cast<PlayerAnimState>(value);
                body.Require<AnimState>().SetState(state);
                EXPECT_EQ(body.Require<Animator>().CurrentState(), NameOf(state));
            }
        }
    }
}

}  // namespace
