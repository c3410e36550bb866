/*
 * Makes the models and pictures that the catalogues name and checks that they are usable. The
 * lists come from the JSON files themselves, so a new entry is tested without a change here. Paths
 * gathers the resource names; the tests load or instantiate them, put the bodies through their
 * states and draw the icons offscreen to judge their pixels. The fixture registers the content
 * before anything is looked up.
 */
#include "content/content.h"
#include "content/models/rig.h"
#include "engine/animation/animator.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/paint/bitmap.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/scene/resources.h"
#include "platform/offscreen_graphics.h"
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
                // An entry may lack some of the keys, so one list of keys can serve catalogues
                // with different fields.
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
        // Without this a renamed key or an empty catalogue would give two empty lists and pass
        // with nothing checked.
        EXPECT_GT(sprites.size() + templates.size(), 0u) << catalogue;
        for (const std::string& path : sprites) EXPECT_TRUE(Resources::Load<Sprite>(path)) << path;
        for (const std::string& path : templates) {
            ASSERT_TRUE(Resources::Has<Template>(path)) << path;
            Instantiate(Resources::Load<Template>(path));
        }
    }
    // Lets the new objects live for two frames, so that trouble which shows only after their
    // creation also comes up.
    RunFrames(2);
}

TEST_F(ModelsTest, EveryBodyStandsOnItsOriginTakesWingsAndPlaysEveryState) {
    for (const char* catalogue : {"skins", "evolution_pets"}) {
        for (const std::string& path : Paths(catalogue, {"model"})) {
            SCOPED_TRACE(path);
            SceneObject& body = Instantiate(Resources::Load<Template>(path));
            // Measures the body's geometry as one model: its lowest point must lie within 0.1 of
            // the height of its origin.
            EXPECT_NEAR(MakeModel([&](ModelBuilder& m) { m.Add(body); }).Extent().min.y, 0, 0.1f);
            EXPECT_TRUE(body.Require<::Test::ModelManager>().PointWing());
            // Relies on the states being numbered from 0 without gaps and on Slide being the last.
            // A state added after it would go untested until this limit is moved.
            for (int value = 0; value <= static_cast<int>(PlayerAnimState::Slide); ++value) {
                const auto state = static_cast<PlayerAnimState>(value);
                body.Require<AnimState>().SetState(state);
                EXPECT_EQ(body.Require<Animator>().CurrentState(), NameOf(state));
            }
        }
    }
}

TEST_F(ModelsTest, EveryShopIconShowsItsOwnItemNearTheMiddleOfItsCell) {
    // Capture needs a graphics device, and this one draws without a window.
    engine->Provide<GraphicsDevice>(MakeOffscreenGraphics());
    GraphicsDevice& device = *engine->BackEnd<GraphicsDevice>();
    for (const char* catalogue : {"skins", "wings", "shoes", "keyboards", "evolution_pets", "companion_pets", "eggs"}) {
        std::vector<std::vector<std::uint8_t>> seen;
        for (const std::string& path : Paths(catalogue, {"avatarImage", "avatar", "icon"})) {
            SCOPED_TRACE(path);
            const Result<Bitmap> icon = device.Capture(Resources::Load<Sprite>(path));
            ASSERT_TRUE(icon) << icon.Error();
            // Where the picture is drawn, and how far its middle lies from the cell's, as a share of its side.
            int drawn = 0;
            double sumX = 0;
            double sumY = 0;
            for (int y = 0; y < icon->height; ++y) {
                for (int x = 0; x < icon->width; ++x) {
                    // A pixel counts as drawn from half opacity on, so soft edges and faint
                    // shadows do not shift the middle.
                    if (icon->At(x, y).a < 0.5f) continue;
                    ++drawn;
                    sumX += x;
                    sumY += y;
                }
            }
            const double share = static_cast<double>(drawn) / (icon->width * icon->height);
            // In a cell of 100 by 100, more than 800 and fewer than 9000 drawn pixels pass.
            EXPECT_GT(share, 0.08) << "too little of the cell is drawn";
            EXPECT_LT(share, 0.9) << "the picture fills its cell";
            // An empty picture has already failed on its share; going on would divide by zero.
            if (drawn == 0) continue;
            // The average column as a share of the width, which may lie from 0.3 to 0.7. The rows
            // are judged the same way.
            EXPECT_NEAR(sumX / drawn / icon->width, 0.5, 0.2);
            EXPECT_NEAR(sumY / drawn / icon->height, 0.5, 0.2);
            // No two entries of a catalogue share a picture.
            EXPECT_EQ(std::ranges::count(seen, icon->bytes), 0);
            seen.push_back(icon->bytes);
        }
        EXPECT_GT(seen.size(), 0u) << catalogue;
    }
}

}  // namespace
