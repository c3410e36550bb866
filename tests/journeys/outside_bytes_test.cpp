// Spoils everything that the game reads from outside. This is a short run; for a long one, best with sanitizers, set
// SKYHOP_FUZZ to a multiplier. A failure names its seed.

#include <cstdlib>

#include "data/data_manager.h"
#include "engine/core/files.h"
#include "engine/core/number_format.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/paint/bitmap.h"
#include "engine/online/content/gltf_template.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"
#include "support/mutator.h"
#include "support/services_test.h"

namespace {

// Runs the round with seeds from 0 up, so a longer run repeats the shorter one first. An unset or
// unreadable multiplier counts as 1; set to 10, it turns 300 rounds into 3000.
void ForEachSeed(int rounds, const std::function<void(Mutator&)>& round) {
    const char* multiplier = std::getenv("SKYHOP_FUZZ");
    for (int seed = 0; seed < rounds * ParseInt(multiplier ? multiplier : "").value_or(1); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Mutator mutator(static_cast<std::uint64_t>(seed));
        round(mutator);
        // An ASSERT in a round only leaves that round, so the loop stops here, and the last seed
        // traced is the one that failed.
        if (testing::Test::HasFailure()) return;
    }
}

// The file must exist, as a failed read is not handled.
std::string ExampleFile(const std::string& name) { return *Files::Read(ExampleServerFolder() / name); }

using OutsideBytesTest = EngineTest;

TEST_F(OutsideBytesTest, AModelIsRefusedOrHasAFiniteShape) {
    const std::string text = ExampleFile("models/ice_cream.gltf");
    const std::string binary = ExampleFile("models/butterfly.glb");
    ForEachSeed(300, [&](Mutator& mutator) {
        // Spoiling by format keeps more of the file readable and reaches deeper into the loader;
        // spoiling raw bytes tests how it is first taken apart.
        const std::string files[] = {mutator.SpoilJson(text), mutator.SpoilGlb(binary), mutator.SpoilBytes(text),
                                     mutator.SpoilBytes(binary)};
        for (const std::string& file : files) {
            const Result<Template> model = TemplateFromGltf("Model", file);
            // A refusal is a good answer; only a model that was accepted has to prove itself.
            if (!model) continue;
            SceneObject& object = Instantiate(*model);
            for (const ModelRenderer* renderer : object.GetAllInChildren<ModelRenderer>()) {
                // One check covers both numbers, because a sum with an infinite or undefined term
                // is never finite.
                EXPECT_TRUE(std::isfinite(renderer->settings.model.Radius() + renderer->Object().ToWorld(Vec3(1)).x));
            }
            object.Destroy();
        }
        RunFrames();
    });
}

TEST_F(OutsideBytesTest, APictureIsRefusedOrIsWhole) {
    Bitmap original(24, 16);
    // The factor is odd, so the values go through all 256 bytes before they repeat, and the
    // picture is far from plain.
    for (std::size_t i = 0; i < original.bytes.size(); ++i) original.bytes[i] = static_cast<std::uint8_t>(i * 37);
    const std::string files[] = {*original.EncodePng(), *original.EncodeJpeg()};
    ForEachSeed(100, [&](Mutator& mutator) {
        for (const std::string& file : files) {
            const Result<Bitmap> picture = Bitmap::Decode(mutator.SpoilBytes(file));
            if (!picture) continue;
            EXPECT_LE(std::max(picture->width, picture->height), Bitmap::kMaxSide);
            // Four bytes to a pixel: the original of 24 by 16 has 1536.
            EXPECT_EQ(std::ssize(picture->bytes), picture->width * picture->height * 4);
        }
    });
}

struct SpoiledGameTest : GameTest {
    void LaunchWith(GameDriver::Options options) {
        // One step above Error keeps the terminal quiet, since errors come in plenty here.
        options.terminalLevel = static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1);
        // Long frames make long waits cheap: 60 seconds take 600 frames.
        options.frameSeconds = 0.1;
        Launch(std::move(options));
    }
    void TapIfShown(const std::string& name) {
        // An advert goes first, so that it is not in the way of the button.
        game->CloseAdvert();
        if (game->HasButton(name)) game->Tap(name);
    }
};

TEST_F(SpoiledGameTest, WhateverTheServerSaysTheGameReachesHomeAndItsWardrobeHolds) {
    const std::string names[] = {"config.json",
                                 "catalog.json",
                                 "wardrobe/EquipItems.json",
                                 "wardrobe/Character.json",
                                 "wardrobe/AccessoryPacks.json",
                                 "wardrobe/icons.json"};
    int wardrobesOpened = 0;
    ForEachSeed(12, [&](Mutator& mutator) {
        const TemporaryFolder server;
        std::filesystem::copy(ExampleServerFolder(), server.Path(), std::filesystem::copy_options::recursive);
        for (const std::string& name : names) {
            // Four files in ten stay good, so that some rounds get past the first file and reach
            // the later ones. Of the spoiled files a tenth lose their format altogether.
            if (mutator.Chance().Chance(0.4f)) continue;
            const std::string good = ExampleFile(name);
            ASSERT_TRUE(Files::Write(server.Path() / name, mutator.Chance().Chance(0.1f) ? mutator.SpoilBytes(good)
                                                                                         : mutator.SpoilJson(good)));
        }
        ASSERT_TRUE(
            Files::Write(server.Path() / "models/sprocket.glb", mutator.SpoilGlb(ExampleFile("models/sprocket.glb"))));

        LaunchWith({.server = server.Path()});
        // Each poll also closes the offline notice if it shows, as it may come up at any moment
        // before Home.
        ASSERT_TRUE(game->WaitUntil([&] { return TapIfShown("Wifi/Close"), game->SceneName() == "Home"; }, 60));
        game->Wait(1);
        wardrobesOpened += game->HasButton("Wardrobe/Close");
        // Taps at random but never on the close button, so the wardrobe stays open for up to 40
        // taps unless something else closes it.
        for (int taps = 0; taps < 40 && game->HasButton("Wardrobe/Close"); ++taps) {
            const std::string button = mutator.Chance().Pick(game->Buttons()).name;
            if (button != "Wardrobe/Close") game->Tap(button);
            game->Wait(0.2);
            game->CloseAdvert();
        }
        // Closed before its errors are counted and before the server folder is deleted at the end
        // of the round.
        game.reset();

        // What is left is an exception that the engine caught.
        for (const char* reported : {"FetchComplete", "ad_config", ".json", "is unusable", "[AccessoryManager]",
                                     "Failed to load", "Failed to spawn character"}) {
            log.TakeErrors(reported);
        }
        log.ExpectNoErrors();
    });
    // A wardrobe that never opened would pass every check above, so a fair share of the rounds
    // must have shown it.
    EXPECT_GE(wardrobesOpened, 4);
}

TEST_F(SpoiledGameTest, WhateverThePetBagHoldsAMapCanBePlayedAndTheBagSaved) {
    const std::string bag = R"({"ListPetType": [{"ID": 1, "GoldBonus": 2.5, "IsUse": true},
        {"ID": 4, "GoldBonus": 9, "IsUse": true}, {"ID": 1, "GoldBonus": 2.5, "IsUse": false}]})";
    // One game serves all the rounds; each one replaces the saved bag and has it loaded again.
    LaunchWith({});
    game->Open("Obby");
    ForEachSeed(200, [&](Mutator& mutator) {
        Preferences::SetString("CompanionPetBagJson",
                               mutator.Chance().Chance(0.3f) ? mutator.SpoilBytes(bag) : mutator.SpoilJson(bag));
        DataManager& data = DataManager::Instance();
        data.LoadCompanionPetBag();
        data.SortBestPet();
        game->Frame();
        // A sum that is not a number fails here too.
        EXPECT_GE(data.GetCompanionCoinBonusSumEquipped(), 0);
        data.AddCompanionPetCopy(2);
        data.EquipBestCompanionPets();
        // Whatever was put in, the bag saved after the changes must be readable again.
        EXPECT_TRUE(PetList::FromJson(Preferences::GetString("CompanionPetBagJson"), nullptr));
        log.ExpectNoErrors();
    });
}

}  // namespace
