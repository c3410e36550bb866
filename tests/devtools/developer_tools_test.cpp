/*
 * Runs the developer tools inside a launched game and judges them by saved values, scene objects,
 * files and log lines. The cheat keys need the developer launch option, while the server's config
 * alone can switch on the overlay, so the tests try the two apart as well as together. Launch has
 * to come before any key, scene or player is used.
 */
#include "data/saves/pref.h"
#include "devtools/captures.h"
#include "devtools/test_components.h"
#include "engine/core/files.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/paint/bitmap.h"
#include "flow/session/game_manager.h"
#include "framework/pools/object_pool_manager.h"
#include "player/player_controller.h"
#include "support/game_test.h"

namespace {

class DeveloperToolsTest : public GameTest {
protected:
    void Press(std::string_view key) {
        game->Key(key, true);
        game->Key(key, false);
    }

    /// The bundled server with the overlay switched on.
    std::string ServerWithOverlay() const {
        // The folder gets a copy of the bundled config with one flag changed, so the bundled file
        // stays as it is. The ad_config part is copied, changed and put back under its key, which
        // keeps its other entries.
        Json config = *Json::Parse(*Files::Read(Files::ProgramFolder() / "assets/server/config.json"));
        config.Set("ad_config", Json(config["ad_config"]).Set("IsUIHack", true));
        EXPECT_TRUE(Files::Write(server.Path() / "config.json", config.Dump()));
        return server.Path();
    }

    // Looks the player up on each call instead of keeping a reference, so a map with a player has
    // to be open.
    static ::Test::PlayerController& Player() { return *GameManager::Instance()->Player(); }

    TemporaryFolder server;
};

TEST_F(DeveloperToolsTest, EachCheatKeyDoesItsJobInARealMap) {
    Launch({.server = ServerWithOverlay(), .size = {640, 360}, .developer = true}).Open("Obby");
    EXPECT_TRUE(game->ShowsText("FPS: 60.0"));
    const Vec3 start = Player().Object().Position();
    Press("Q");
    EXPECT_EQ(Pref::CheckPoint(), 0);
    Press("E");
    EXPECT_EQ(Pref::CheckPoint(), 1);
    EXPECT_GT(glm::distance(Player().Object().Position(), start), 5);
    Press("Q");
    EXPECT_EQ(Pref::CheckPoint(), 0);

    Press("T");
    EXPECT_EQ(Pref::GameDiamond(), 99999);
    EXPECT_EQ(Pref::EvoCupCount(), 99999);
    EXPECT_GE(Pref::GameCoin(), 99999);
    Press("F");
    EXPECT_FALSE(Player().ModelParentObject().IsActive());
    EXPECT_TRUE(game->HasButton("Developer/Next"));
    Press("R");
    EXPECT_FALSE(game->HasButton("Developer/Next"));

    Press("F12");
    const Result<Bitmap> picture = Bitmap::Decode(*Files::Read(game->DataFolder() / "640_360_6.jpg"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640);
    // Two points far apart in height must differ, which a blank picture of the right size would
    // fail.
    EXPECT_NE(picture->At(320, 100), picture->At(320, 340));

    Press("P");
    // A folder takes the name that the next picture gets after P, so the file cannot be written
    // and the error is logged.
    std::filesystem::create_directory(game->DataFolder() / "640_360_1.jpg");
    Press("F12");
    EXPECT_EQ(log.TakeErrors("Screenshot failed"), 1);
}

TEST_F(DeveloperToolsTest, WithoutTheFlagKeysDoNothingAndTheOverlayFollowsTheServer) {
    Launch().Open("Obby");
    for (const char* key : {"E", "T", "F", "F12"}) Press(key);
    EXPECT_EQ(Pref::CheckPoint() + Pref::GameDiamond(), 0);
    EXPECT_TRUE(Player().ModelParentObject().IsActive());
    EXPECT_FALSE(std::filesystem::exists(game->DataFolder() / "1280_720_6.jpg"));
    EXPECT_FALSE(game->HasButton("Developer/Next") || game->ShowsText("FPS"));

    // The overlay comes from the server config alone here, and its buttons change the checkpoint
    // without the developer option.
    Launch({.server = ServerWithOverlay()}).Open("Obby");
    game->Tap("Developer/Next");
    EXPECT_EQ(Pref::CheckPoint(), 1);
    game->Tap("Developer/Previous");
    EXPECT_EQ(Pref::CheckPoint(), 0);
}

TEST_F(DeveloperToolsTest, ACameraTargetIsExportedAndAFailureIsReported) {
    Launch();
    SceneObject& studio = Scenes::Current().Add("Studio");
    studio.Add<Camera>({.target = Sprite::RenderTarget(64, 32)});
    auto& exporter = studio.Add<ExportTexture>({.dirPath = game->DataFolder() / "exports"});
    ASSERT_TRUE(exporter.SaveTexture());
    EXPECT_EQ(Bitmap::Decode(*Files::Read(game->DataFolder() / "exports/SkinAvatar.png"))->height, 32);

    // The folder path now runs through the picture just written, and a file cannot hold files, so
    // the export fails.
    exporter.settings.dirPath += "/SkinAvatar.png";
    EXPECT_FALSE(exporter.SaveTexture());
    EXPECT_EQ(log.TakeErrors("Texture export failed"), 1);
}

TEST_F(DeveloperToolsTest, ThePoolKeysSpawnReturnAndDestroy) {
    Launch();
    SceneObject& tray = Scenes::Current().Add("Tray");
    const Template pellet("Pellet", [](SceneObject& object) { object.Add<PimEx::PoolableObject>(); });
    tray.Add<PimEx::PoolingObjTest>({.bullet1 = pellet, .vfx = pellet, .parent = tray});
    Press("Q");
    // A Ref reads as empty once its object is destroyed. That tells R, which leaves the object
    // inactive, from T, which removes it.
    const Ref<SceneObject> spawned = tray.Find("Pellet");
    EXPECT_TRUE(spawned->IsActive());
    Press("R");
    EXPECT_FALSE(spawned->IsActive());
    Press("T");
    EXPECT_FALSE(spawned);
}

TEST_F(DeveloperToolsTest, HomeHasThePoolKeysAndTheMapOverlayChecksTheLinks) {
    Launch({.server = ServerWithOverlay(), .developer = true});
    ASSERT_TRUE(game->WaitUntil([&] { return game->SceneName() == "Home"; }));
    const SceneObject* tray = Scenes::Current().Root().FindDescendant("PoolTest");
    ASSERT_TRUE(tray);
    for (const char* key : {"Q", "W"}) Press(key);
    Press("E");
    // Q and W spawn below the tray and E elsewhere in the scene, hence 2 of 3.
    EXPECT_EQ(tray->GetAllInChildren<PimEx::PoolableObject>().size(), 2);
    EXPECT_EQ(Scenes::Current().Root().GetAllInChildren<PimEx::PoolableObject>().size(), 3);
    Press("R");
    EXPECT_TRUE(tray->GetAllInChildren<PimEx::PoolableObject>().empty());

    game->Open("Obby");
    game->Tap("Developer/Links");
    EXPECT_EQ(log.Take(LogLevel::Info, "Found 0 broken NavMesh link(s) under 'Obby'"), 1);
}

}  // namespace
