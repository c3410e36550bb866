/*
 * Follows a screen from its registered template through opening and closing under GUIController. A
 * helper registers the same screen with a different animation per test, and the tests then check
 * positions, activity and callbacks before and after the animation has had time to finish.
 */
#include "engine/canvas/ui_rect.h"
#include "engine/scene/resources.h"
#include "framework/screens/gui_controller.h"
#include "support/engine_test.h"

namespace {

using namespace QorExtension::GUI;

class Letter final : public BaseGUISingleton<Letter> {};

class ScreenFrameworkTest : public EngineTest {
protected:
    static void RegisterLetter(const std::function<Animation::GUIAnim*(UiRect&)>& animate) {
        // The function is captured by value because the template is built later, when the
        // reference parameter is no longer valid.
        const Template letter("Template", [animate](SceneObject& screen) {
            UiRect& sheet = UiRect::AddTo(screen, "Sheet", Placement::At(Anchor::kCenter, {0, 20}, {100, 100}));
            screen.SetActive(false).Add<Letter>().anim = animate(sheet);
        });
        Resources::Register<Template>("GUI/Letter", [letter] { return Template(letter); });
    }

    GUIController& controller = AddObject().Add<GUIController>();
};

TEST_F(ScreenFrameworkTest, AScreenSlidesInOnceAndIsHiddenOnlyAfterSlidingOut) {
    RegisterLetter([](UiRect& sheet) {
        return &sheet.Object().Add<SlideAnim>({.closeDirection = SlideAnimDirection::Up, .rootMotion = sheet});
    });
    controller.ShowGUI("Letter");
    Letter& letter = *Letter::Ins();
    const UiRect& sheet = letter.Object().Find("Sheet")->Require<UiRect>();
    // The slide starts at x = -1280 and y = 0, then ends at the sheet's own resting place, (0,
    // 20).
    EXPECT_EQ(sheet.AnchoredPosition(), Vec2(-1280, 0));
    // The screen counts as open while it is still sliding in, so a second Open must drop its
    // callback.
    letter.Open({}, [] { ADD_FAILURE() << "it was open already"; });
    RunSeconds(1);
    EXPECT_EQ(sheet.AnchoredPosition(), Vec2(0, 20));

    controller.HideAllGUI();
    // Hiding only starts the slide out; the object has to stay active until it ends, or the
    // animation would not be seen.
    EXPECT_TRUE(letter.Object().IsActive());
    RunSeconds(1);
    EXPECT_FALSE(letter.Object().IsActive());
    EXPECT_EQ(sheet.AnchoredPosition(), Vec2(0, 720));
    // A hidden screen is kept and handed out again rather than built anew.
    EXPECT_EQ(controller.GetGUI("Letter"), &letter);
    EXPECT_EQ(Screen::SleepTimeoutSetting(), Screen::SleepTimeout::NeverSleep);
}

TEST_F(ScreenFrameworkTest, AScreenThatWasNeverOpenClosesAtOnceAndAnUnknownOneIsAnError) {
    RegisterLetter([](UiRect& sheet) {
        return &sheet.Object().Add<GUIScaleAnim>({.target = sheet.Object(), .timeScaleUp = 1, .timeScaleDown = 1});
    });
    int finishes = 0;
    BaseGUI& letter = *controller.GetGUI("Letter");
    letter.Close([&] { ++finishes; });
    // With nothing to animate, Close calls back before it returns. Open below reports only once
    // its one second of scaling is over.
    EXPECT_EQ(finishes, 1);
    letter.Open({}, [&] { ++finishes; });
    EXPECT_EQ(finishes, 1);
    RunSeconds(1);
    EXPECT_EQ(finishes, 2);

    controller.ShowGUI("Parcel");
    controller.HideGUI("Parcel");
    // One error comes from showing the unknown screen and one from hiding it.
    EXPECT_EQ(log.TakeErrors("[GuiController] Not exist GUI: Parcel"), 2);
}

}  // namespace
