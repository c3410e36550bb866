/*
 * Drives the canvas as a player would: tests lay out rectangles and controls, push raw input, run
 * frames and compare clicks, offsets and the names of what can be pressed. Pushed input is handled
 * when a frame runs, so the frames between pushes decide whether steps are seen apart or together.
 * Points have y going up, and at 1280 by 720 one canvas unit is one pixel. The click list grows
 * over a whole test, so later expectations include earlier clicks.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_queries.h"
#include "engine/canvas/image.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui_group.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/paint/draw_list.h"
#include "engine/graphics/paint/painting.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

using ::testing::ElementsAre;

constexpr Vec2 kMiddle{640, 360};

class CanvasTest : public EngineTest {
protected:
    static Placement Centered(Vec2 offset, Vec2 size) { return Placement::At(Anchor::kCenter, offset, size); }

    static SceneObject& AddTarget(SceneObject& parent, std::string name, const Placement& place) {
        return UiRect::AddTo(parent, std::move(name), place).Object().Add<Image>({.pointerTarget = true}).Object();
    }
    Button& AddButton(SceneObject& parent, const std::string& name, const Placement& place) {
        auto& button = AddTarget(parent, name, place).Add<Button>();
        button.clicked.Connect(button, [this, name] { clicks.push_back(name); });
        return button;
    }
    // Presses, moves and lifts finger 0. A frame runs before each move, so the press is handled on
    // its own and the drag arrives in four steps instead of one jump; the last move and the lift
    // share a frame.
    void Drag(Vec2 from, Vec2 to) {
        Input::PushFingerDown(0, from);
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
            RunFrames();
            Input::PushFingerMove(0, glm::mix(from, to, share));
        }
        Input::PushFingerUp(0, to);
        RunFrames();
    }
    void Tap(Vec2 point) { Drag(point, point); }
    /// Two columns of square buttons named by their numbers, seen two rows at a time in the middle of the screen.
    ScrollView& AddList(int cells) {
        SceneObject& view = AddTarget(canvas, "_List", Centered({}, {200, 200}));
        view.Add<UiGroup>({.clip = true});
        UiRect& content = UiRect::AddTo(view, "_Content", {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop});
        // Two columns of 100 fill the width of 200, so 9 cells make 5 rows: 500 units of content,
        // of which 300 can scroll out of view.
        content.Object().Add<GridLayout>({.cellSize = {100, 100}, .fitContent = true});
        auto& list = view.Add<ScrollView>({.content = content});
        for (int cell = 0; cell < cells; ++cell) AddButton(content.Object(), std::to_string(cell), {});
        RunFrames();
        return list;
    }
    static std::vector<std::string> PressableNames() {
        std::vector<std::string> names;
        for (const Pressable& pressable : CanvasQueries::Pressables()) names.push_back(pressable.name);
        return names;
    }

    SceneObject& canvas = Canvas::AddScreen(Scenes::Current().Root(), "Canvas");
    std::vector<std::string> clicks;
};

TEST_F(CanvasTest, RectanglesKeepTheirAnchorsOnEveryScreenShape) {
    SceneObject& frame = UiRect::AddTo(canvas, "Frame", Placement::Fill(20)).Object();
    // The rectangle starts with its centre on the frame's corner; moving it by half its size
    // brings the two corners together.
    UiRect& corner = UiRect::AddTo(frame, "Corner", Placement::At(Anchor::kTopRight, {0, 0}, {100, 50}));
    // A move of the object counts as a move of the rectangle.
    corner.Object().SetLocalPosition(corner.Object().LocalPosition() - Vec3(50, 25, 0));

    // The scale is the smaller of width / 1280 and height / 720, so 1024 by 768 gives 0.8 and not
    // 1.07. The margin of 20 is then 16 pixels, which puts the corner at (1008, 752).
    for (const auto& [width, height, scale] : {std::tuple{1024, 768, 0.8f}, {2560, 1080, 1.5f}, {1280, 720, 1.0f}}) {
        Screen::SetSize(width, height);
        RunFrames();
        const Rect rect = corner.ScreenRect();
        EXPECT_LT(glm::distance(rect.Max(), Vec2(width, height) - 20 * scale), 0.01f) << width;
        EXPECT_LT(glm::distance(rect.size, Vec2(100, 50) * scale), 0.01f) << width;
    }
}

TEST_F(CanvasTest, OnlyWhatIsOnTopAndInteractableIsPressed) {
    SceneObject& hud = UiRect::AddTo(canvas, "Hud", Placement::Fill()).Object();
    // Names that start with an underscore are left out of the path, so both buttons would be
    // Hud/Shop and the second gets a number.
    AddButton(UiRect::AddTo(hud, "_Row", Placement::Fill()).Object(), "Shop", Centered({}, {100, 100}));
    AddButton(hud, "Shop", Centered({200, 0}, {100, 100}));
    AddButton(hud, "Locked", Centered({400, 0}, {100, 100})).SetInteractable(false);
    EXPECT_THAT(PressableNames(), ElementsAre("Hud/Shop", "Hud/Shop#2"));
    Tap(kMiddle + Vec2(400, 0));
    // The press and the lift land on different buttons, so neither is clicked.
    Drag(kMiddle, kMiddle + Vec2(200, 0));
    EXPECT_THAT(clicks, ElementsAre());

    SceneObject& popup = AddTarget(Canvas::AddScreen(Scenes::Current().Root(), "Above", 1), "Popup", Placement::Fill());
    Button& close = AddButton(popup, "Close", Centered({0, 200}, {100, 100}));
    // The handler destroys the popup, and its own button with it, while the click is still being
    // delivered.
    close.clicked.Connect(close, [&] { popup.DestroyNow(); });
    EXPECT_THAT(PressableNames(), ElementsAre("Popup/Close"));
    // The popup fills the screen above the shop, so this tap clicks nothing; the same tap after
    // Close hits the shop.
    Tap(kMiddle);
    Tap(kMiddle + Vec2(0, 200));
    Tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Close", "Shop"));
}

TEST_F(CanvasTest, AButtonWithinAShutOneShowsAsItIsBecauseItCanStillBePressed) {
    Button& shut = AddButton(canvas, "Shut", Centered({}, {200, 200}));
    Button& open = AddButton(shut.Object(), "Open", Centered({}, {50, 50}));
    for (Button* button : {&shut, &open})
        button->Object().Require<Image>().settings.boxes = {{.style = {.color = 0xE04040}}};
    // The outer button is painted first and the inner one last, so the first and last vertices
    // carry their colours.
    const auto colors = [] {
        DrawList list;
        list.Reset(Screen::Size());
        Painting::PaintScreen(list);
        return std::pair{list.Vertices().front().color, list.Vertices().back().color};
    };
    RunFrames();
    const auto [outer, inner] = colors();
    shut.SetInteractable(false);
    EXPECT_NE(colors().first, outer);
    EXPECT_EQ(colors().second, inner);
    EXPECT_THAT(PressableNames(), ElementsAre("Shut/Open"));
}

TEST_F(CanvasTest, TheMouseClicksWhileFrozenButNotWhenTheFocusIsLost) {
    AddButton(canvas, "Close", Centered({}, {100, 100}));
    engine->SetFrozen(true);
    Input::PushMouseButton(MouseButton::Left, true, kMiddle);
    RunFrames();
    Input::PushFocusLost();
    RunFrames();
    EXPECT_THAT(clicks, ElementsAre());

    // Press, lift and a move away all arrive in one frame, and the click still counts where the
    // mouse went down and up.
    Input::PushMouseButton(MouseButton::Left, true, kMiddle);
    Input::PushMouseButton(MouseButton::Left, false, kMiddle);
    Input::PushMouseMove({0, 0});
    RunFrames(3);
    EXPECT_THAT(clicks, ElementsAre("Close"));
}

TEST_F(CanvasTest, SeveralFingersWorkAStickASliderAndAButtonAtOnce) {
    SceneObject& pad = AddTarget(canvas, "Stick", Centered({-400, 0}, {200, 200}));
    auto& stick = pad.Add<Joystick>({.base = UiRect::AddTo(pad, "Base", Placement::Fill())});
    auto& slider = AddTarget(canvas, "Slider", Centered({}, {200, 60})).Add<Slider>();
    AddButton(canvas, "Jump", Centered({400, 0}, {100, 100}));

    Input::PushFingerDown(1, kMiddle - Vec2(400, 0));
    Input::PushFingerDown(2, kMiddle);
    RunFrames();
    // Both fingers leave their controls but keep hold of them. The stick's direction is cut to
    // length 1, and the slider reads (100 + 50) / 200 = 0.75 from x alone.
    Input::PushFingerMove(1, kMiddle + Vec2(-400, 300));
    Input::PushFingerMove(2, kMiddle + Vec2(50, -200));
    Tap(kMiddle + Vec2(400, 0));
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_THAT(clicks, ElementsAre("Jump"));

    // Hiding a held stick has to clear its direction, or the last one would stay.
    pad.SetActive(false);
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(CanvasTest, AListClipsItsCellsAndTakesOverADragWithoutAClick) {
    ScrollView& list = AddList(9);
    UiRect& content = *list.settings.content;
    EXPECT_THAT(PressableNames(), ElementsAre("0", "1", "2", "3"));

    // The drag starts on a button but the list takes it over, so nothing is clicked. The offset is
    // below 200 at the lift, and the glide then carries it to the end at 300, where the last two
    // rows show.
    Drag(kMiddle - Vec2(50, 80), kMiddle + Vec2(-50, 40));
    EXPECT_THAT(clicks, ElementsAre());
    EXPECT_LT(list.Offset(), 200);
    RunSeconds(2);
    EXPECT_THAT(PressableNames(), ElementsAre("6", "7", "8"));

    // Eight cells make four rows, so the furthest offset drops from 300 to 200 and the list has to
    // come back with it.
    content.Object().Child(0).SetActive(false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(list.Offset(), 200);
    Input::PushMouseMove(kMiddle);
    Input::PushWheel(3);
    RunSeconds(2);
    EXPECT_THAT(PressableNames(), ElementsAre("1", "2", "3", "4"));
}

TEST_F(CanvasTest, APressStopsAGlidingListWhereItIs) {
    // Twenty rows leave 1800 units to scroll, so it is the press that stops the glide and not the
    // end of the list.
    ScrollView& list = AddList(40);
    for (const bool byMouse : {false, true}) {
        const auto press = [byMouse](bool down) {
            if (byMouse) return Input::PushMouseButton(MouseButton::Left, down, kMiddle);
            down ? Input::PushFingerDown(1, kMiddle) : Input::PushFingerUp(1, kMiddle);
        };
        list.SetOffset(0);
        Drag(kMiddle, kMiddle + Vec2(0, 160));
        const float released = list.Offset();
        RunFrames(2);
        ASSERT_GT(list.Offset(), released + 10) << "the flick glides on";
        press(true);
        RunFrames(2);
        const float stopped = list.Offset();
        RunSeconds(0.5);
        EXPECT_FLOAT_EQ(list.Offset(), stopped) << byMouse;
        press(false);
        RunFrames(2);
    }
}

TEST_F(CanvasTest, AFingerLeftOnAListTakesItOverWhenTheFirstLifts) {
    ScrollView& list = AddList(40);
    Input::PushFingerDown(0, kMiddle);
    Input::PushFingerDown(1, kMiddle + Vec2(50, 0));
    RunFrames();
    Input::PushFingerMove(0, kMiddle + Vec2(0, 60));
    Input::PushFingerMove(1, kMiddle + Vec2(50, 60));
    RunFrames();
    Input::PushFingerUp(0, kMiddle + Vec2(0, 60));
    // A second passes so that no glide is mixed into what the remaining finger does next.
    RunSeconds(1);
    const float held = list.Offset();
    Input::PushFingerMove(1, kMiddle + Vec2(50, 120));
    RunFrames();
    EXPECT_GT(list.Offset(), held + 30);
    Input::PushFingerUp(1, kMiddle + Vec2(50, 120));
    RunFrames();
}

TEST_F(CanvasTest, AListThatTakesTheLengthOfItsCellsIsOnlyItsPaddingWithoutThem) {
    const auto addStack = [](SceneObject& list, bool vertical) -> Layout& {
        return list.Add<StackLayout>({.vertical = vertical, .spacing = 20, .padding = 6, .fitContent = true});
    };
    // The unused flag gives both lambdas the same signature, so + turns them into function
    // pointers of one type for the loop.
    const auto addGrid = [](SceneObject& list, bool) -> Layout& {
        return list.Add<GridLayout>({.cellSize = {100, 100}, .spacing = Vec2(20), .padding = 6, .fitContent = true});
    };
    for (const auto& [add, vertical] : {std::pair{+addStack, true}, {+addStack, false}, {+addGrid, true}}) {
        SceneObject& list = UiRect::AddTo(canvas, "List", Centered({}, {300, 300})).Object();
        add(list, vertical);
        const auto length = [&, vertical = vertical] { return list.Require<UiRect>().Size()[vertical ? 1 : 0]; };
        RunFrames();
        // Padding of 6 at both ends gives 12. Without cells the spacing must not count as -20, and
        // with one cell it adds nothing: 100 + 12 = 112.
        EXPECT_FLOAT_EQ(length(), 12) << vertical;
        AddTarget(list, "Cell", Centered({}, {100, 100}));
        RunFrames();
        EXPECT_FLOAT_EQ(length(), 112) << vertical;
        list.DestroyNow();
    }
}

TEST_F(CanvasTest, AButtonInTheWorldIsPressedThroughTheCameraAndBeforeALookArea) {
    SceneObject& camera = AddObject("Camera", {10, 0, 0});
    camera.Add<Camera>();
    camera.LookAt({0, 0, 0});
    AddButton(Canvas::AddScreen(Scenes::Current().Root(), "Below", -1), "Look", Placement::Fill());
    // The sign is 200 by 100 canvas units at 100 to a world unit, so it reaches 1 to each side of
    // z = 0. The next sign, at x = 20, is behind the camera and cannot be pressed.
    AddButton(Canvas::AddWorld(AddObject("Zone"), "Sign", {0, 2, 0}, {200, 100}), "Buy", Placement::Fill());
    AddButton(Canvas::AddWorld(AddObject("Behind"), "Sign", {20, 0, 0}, {200, 100}), "Buy", Placement::Fill());

    ASSERT_THAT(PressableNames(), ElementsAre("Look", "Zone/Buy"));
    // The first point hits the sign although the look area fills the screen; the second, 0.1 past
    // the sign's edge, falls to the look area.
    Tap(Camera::Main()->WorldToScreen({0, 2.4f, 0.9f}));
    Tap(Camera::Main()->WorldToScreen({0, 2.4f, 1.1f}));
    EXPECT_THAT(clicks, ElementsAre("Buy", "Look"));
}

}  // namespace
