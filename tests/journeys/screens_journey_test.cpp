// The map's screens as a player meets them: opened by taps, over a game that may be held still.
#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "engine/canvas/graphic.h"
#include "engine/storage/preferences.h"
#include "framework/helpers/helper.h"
#include "support/game_test.h"
#include "ui/gui_manager.h"
#include "ui/mess_gui.h"

namespace {

/// Runs a check after each frame's updates, on the frame that is then drawn.
class EachFrame final : public Component {
public:
    std::function<void()> check;

private:
    void OnAfterFrame() override { check(); }
};

class ScreensJourney : public GameTest {
protected:
    void Taps(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            game->TapWhenShown(button);
            game->Wait(0.5);
            game->CloseAdvert();
        }
    }
    /// The least opacity of the toast and what is on it.
    static float ToastOpacity() {
        const SceneObject& toast = *GuiManager::Instance().settings.messGUI->settings.toast;
        float least = 1;
        for (const Graphic* graphic : toast.GetAllInChildren<Graphic>()) least = std::min(least, graphic->Alpha());
        return least;
    }
};

TEST_F(ScreensJourney, AMessageIsReadableOverAScreenThatHoldsTheGameStill) {
    Launch().Open("Obby");
    Pref::SetCompanionPetEquipSlots(Pref::MaxSlotPetBag());
    Taps({"Hud/Pets", "PetBag/BuySlot"});
    game->Wait(0.5);
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(game->ShowsText("maximum number of pet slots"));
    EXPECT_EQ(ToastOpacity(), 1);
}

// The frame in which a full-screen advert closes is the first that the player sees of its reward, and it is drawn
// ready: the jetpack's controls come without the hint that only the first map ever entered gives.
TEST_F(ScreensJourney, TheFrameThatClosesAnAdvertShowsItsRewardReady) {
    Launch().Open("Obby");
    game->Open("Kpop");
    game->TapWhenShown("Hud/Jetpack");
    game->Wait(0.5);
    ASSERT_TRUE(game->Advert());
    game->CloseAdvert();
    EXPECT_FALSE(game->Advert());
    EXPECT_TRUE(game->HasButton("Jetpack/Up"));
    EXPECT_FALSE(game->ShowsText("Space up, C down"));
}

// A map's first frame is the player's first sight of it: the jump power bar of Vezo Dazuverar already tells the power
// that was saved, where it used to be drawn empty.
TEST_F(ScreensJourney, AMapsFirstFrameShowsTheSavedJumpPower) {
    Launch({.prepare = [] { Pref::SetJumpHeightMultAddCurrent(50); }});
    int framesInMap = 0;
    std::vector<std::string> firstSight;
    game->afterFrame = [&] {
        // The frame that switches scenes draws the old one; the map is first drawn by the frame after it.
        if (game->SceneName() == "JumpEvolution" && ++framesInMap == 2) firstSight = game->Texts();
    };
    game->Open("JumpEvolution");
    game->afterFrame = nullptr;
    EXPECT_THAT(firstSight, ::testing::Contains("50 / 200 (25%)"));
}

// The frame whose tap leaves a map is drawn, and stays on screen while Home is built. Its clock used to read 00:00,
// and the time of that frame was saved as Home's.
TEST_F(ScreensJourney, TheFrameThatLeavesAMapStillShowsItsOwnPlayTime) {
    Launch().Open("Obby");
    game->Wait(3);
    std::vector<std::string> lastSight;
    Scenes::Current().Add("Watch").Add<EachFrame>().check = [&] { lastSight = game->Texts(); };
    game->Tap("Hud/Home");
    ASSERT_EQ(game->SceneName(), "Home");
    const float played = Preferences::GetFloat(KeyPref::TimePlayForScene(SceneType::Obby));
    EXPECT_GT(played, 3);
    EXPECT_THAT(lastSight, ::testing::Contains(PimEx::Helper::SecondsToTimeFormat(played)));
    EXPECT_FALSE(Preferences::HasKey(KeyPref::TimePlayForScene(SceneType::Home)));
}

}  // namespace
