/*
 * Draws small scenes and flat sketches into bitmaps and compares chosen pixels with the colors
 * that geometry, blending and order predict. The fixture provides an offscreen device and a
 * camera; Shoot captures a frame into the bitmap that At then reads, so Shoot has to come first. A
 * Sketch adds a painting function to the same frame for as long as it lives. Tests that use a
 * Renderer directly open an offscreen context before it, to compare a picture drawn over earlier
 * ones with a fresh one. Others make a GlDevice of their own to follow what it draws from frame to
 * frame.
 */
#include <array>
#include <chrono>
#include <thread>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/files.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effects/blob_shadow.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/model/model_builder.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/paint/draw_list.h"
#include "engine/graphics/paint/world_sprite.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_device.h"
#include "platform/gl/renderer.h"
#include "platform/offscreen_graphics.h"
#include "support/engine_test.h"

namespace {

constexpr int kSide = 100;
constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0x0000FF;

// Measures the channels together as one distance. If a single channel differs, it may be off by
// about 10 steps of 255 (0.04 * 255 = 10.2); if several do, each by less.
MATCHER_P(Shows, color, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b << " " << arg.a;
    return glm::distance(arg.Channels(), Color(color).Channels()) < 0.04f;
}

class Sketch final : public Painter {
public:
    // Painting starts in the body, once the function and the order are set, because a started
    // painter can be asked for both.
    explicit Sketch(std::function<void(DrawList&)> paint, int order = 0) : _paint(std::move(paint)), _order(order) {
        StartPainting();
    }

private:
    int SortOrder() const override { return _order; }
    void Paint(DrawList& list) override { _paint(list); }

    std::function<void(DrawList&)> _paint;
    int _order;
};

/// Looks along z at a black square of 10 m, ten pixels to the metre, about the origin.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { SetUpView(); }

    // Kept apart from the constructor because a test that calls Restart has to provide the device
    // and the camera again.
    void SetUpView() {
        engine->Provide<GraphicsDevice>(MakeOffscreenGraphics());
        Screen::SetSize(kSide, kSide);
        AddObject("Camera", {0, 0, -10}).Add<Camera>({.orthographic = true, .layers = MaskOf(0), .background = kBlack});
    }
    GraphicsDevice& Device() { return *engine->BackEnd<GraphicsDevice>(); }
    // ASSERT_TRUE needs a function that returns void, so the bitmap goes to a member. A failed
    // capture leaves only this function, and the test goes on with the bitmap from before.
    void Shoot() {
        Result<Bitmap> captured = Device().Capture();
        ASSERT_TRUE(captured) << captured.Error();
        _shot = std::move(*captured);
    }
    /// From the bottom left.
    Color At(int x, int y) const { return _shot.At(x, kSide - 1 - y); }

    static Model Block(Vec3 size, Material material) {
        return MakeModel([&](ModelBuilder& m) { m.Box({}, size, material, 0); });
    }
    static SceneObject& AddBlock(Vec3 position, Vec3 size, Material material) {
        return AddObject("Block", position).Add<ModelRenderer>(Block(size, material)).Object();
    }

private:
    Bitmap _shot;
};

TEST_F(DrawingTest, NearThingsHideFarOnesAndGlassTintsThemInEveryRun) {
    // The second run draws the same scene through a new device after a Restart, so nothing left
    // from the first may be needed or get in the way.
    for (int run = 0; run < 2; ++run) {
        // The camera looks from z = -10 towards greater z, so this block at z = 0 hides the blue
        // one at z = 3. It covers pixels 60 to 80 both ways, the blue one 50 to 90 across and 10
        // to 90 up.
        AddBlock({2, 2, 0}, {2, 2, 1}, Material::Glow(kRed));
        AddBlock({2, 0, 3}, {4, 8, 1}, Material::Glow(kBlue));
        AddBlock({2, -2, 0}, {2, 2, 1}, Material::Glow(kGreen.WithAlpha(0.5f)));
        // Covers pixels 40 to 60 across at z = 5, behind the blue block, which starts at pixel 50:
        // the sign shows at 45 and is hidden at 55.
        AddObject("Sign", {0, 3, 5})
            .Add<WorldSprite>(
                {.sprite = Sprite::FromSvg("<svg width='4' height='4'><rect width='4' height='4' fill='#fff'/></svg>"),
                 .size = {2, 2}});
        Shoot();
        EXPECT_THAT(At(70, 70), Shows(kRed));
        EXPECT_THAT(At(70, 50), Shows(kBlue));
        // Green at half alpha over blue: half of each is left.
        EXPECT_THAT(At(70, 30), Shows(Color(0, 0.5f, 0.5f)));
        EXPECT_THAT(At(45, 80), Shows(kWhite));
        EXPECT_THAT(At(55, 80), Shows(kBlue));
        EXPECT_THAT(At(30, 50), Shows(kBlack));
        Restart();
        SetUpView();
    }
}

TEST_F(DrawingTest, AWideFloorIsClearUnderfootAndFoggedFarAway) {
    Camera::Main()->settings.orthographic = false;
    AddObject().Add<Environment>({.fog = kBlue, .fogStart = 10, .fogEnd = 20});
    // The floor's top is 1.5 m below the camera. A pixel near the lower edge sees it close by,
    // before the fog starts; one 3 pixels under the horizon at 50 sees it so far off that the fog
    // has all but covered the red.
    AddBlock({0, -2, 0}, {800, 1, 800}, Material::Glow(kRed));
    Shoot();
    EXPECT_THAT(At(50, 5), Shows(kRed));
    EXPECT_GT(At(50, 47).b, 0.85f);
}

TEST_F(DrawingTest, EveryPatternAndPlaneShowsBothItsColorsInTheWorldAndInIcons) {
    // Looking 60 degrees down from 10 m up, the middle of the view meets the ground at z = 10 /
    // tan 60°, about 5.8, close to the block at 6.
    Camera::Main()->Object().SetPosition({0, 10, 0}).SetRotation(Euler(60, 0, 0));
    const auto expectBothColors = [&](const Bitmap& picture) {
        int red = 0;
        int blue = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Color color = picture.At(x, y);
                // The comparison adds 0 or 1. A pixel must lean to one color by more than 0.2, so
                // grey, black and evenly mixed ones count for neither.
                red += color.r > color.b + 0.2f;
                blue += color.b > color.r + 0.2f;
            }
        }
        EXPECT_GT(std::min(red, blue), 20);
    };
    // A lambda that returns a value cannot use ASSERT_TRUE. The single pixel given for a failed
    // capture can never reach the 20 that are wanted of each color, so the check fails instead.
    const auto shot = [&] {
        Result<Bitmap> captured = Device().Capture();
        return captured ? std::move(*captured) : Bitmap(1, 1);
    };

    auto& block = AddBlock({0, 0, 6}, Vec3(6), kRed).Require<ModelRenderer>();
    // Icons draw every pattern with one program, told which pattern each part has; no two patterns look alike.
    std::vector<Bitmap> icons;
    for (int pattern = 1; pattern < kPatternCount; ++pattern) {
        SCOPED_TRACE(testing::Message() << "pattern " << pattern);
        const bool glows = static_cast<Pattern>(pattern) == Pattern::Glow;
        const Material material(kRed, static_cast<Pattern>(pattern), kBlue, 0.5f);
        block.settings.material = material;
        block.Object().SetRotation(Euler(glows ? -25 : 0, 0, 0));
        expectBothColors(shot());

        const Sprite icon = Sprite::Icon(Block(Vec3(6), material), {.pitch = glows ? -30.0f : 12.0f});
        icons.push_back(*Device().Capture(icon));
        expectBothColors(icons.back());
        // Compares the new icon with those before it and not with itself; in the first round there
        // are none.
        for (std::size_t other = 0; other + 1 < icons.size(); ++other)
            EXPECT_NE(icons[other].bytes, icons.back().bytes);
    }

    // Hidden, or its own red and blue would count for the planes.
    block.SetEnabled(false);
    auto& plane = AddObject().Add<EndlessPlane>();
    for (const PlaneStyle style : {PlaneStyle::Waves, PlaneStyle::Cells, PlaneStyle::Patches, PlaneStyle::Tiles}) {
        SCOPED_TRACE(testing::Message() << "plane " << static_cast<int>(style));
        plane.settings = {.style = style, .deep = kRed, .shallow = kBlue, .scale = 2};
        expectBothColors(shot());
    }
}

TEST_F(DrawingTest, ARoundShadowLiesBelowItsOwnerAndEndsWithTheGround) {
    Camera::Main()->Object().SetPosition({0, 10, 0}).SetRotation(Euler(90, 0, 0));
    AddBlock({0, -8, 0}, {20, 1, 20}, Material::Glow(kGreen));
    // Seen from above, this covers pixels 5 to 55 across, and it alone has a collider. The
    // runner's shadow of radius 2 would reach from 30 to 70: it darkens the white at 48, does not
    // reach 20, and must not fall on the green at 58, past the edge.
    AddBlock({-2, 0, 0}, {5, 1, 9}, Material::Glow(kWhite)).Add<Collider>(Shape::Box({5, 1, 9}));
    AddObject("Runner", {0, 1, 0}).Add<BlobShadow>({.radius = 2});
    // Gives the shadow and the collider frames to update in before the picture is taken.
    RunFrames();
    Shoot();
    EXPECT_LT(At(48, 50).g, 0.8f);
    EXPECT_THAT(At(20, 50), Shows(kWhite));
    EXPECT_THAT(At(58, 50), Shows(kGreen));
}

TEST_F(DrawingTest, PaintersFillClipAndFadeInTheirOrder) {
    // Made first but with order 1, so it must still paint over the sketch with order 0 that is
    // made after it.
    const Sketch front(
        [](DrawList& list) {
            list.Save();
            list.Clip({{0, 0}, {10, 10}});
            list.Fade(0.5f);
            list.DrawBox({{0, 0}, {99, 99}}, {.color = kGreen});
            // Ends the clip and the fade. Otherwise the box drawn next would be cut to the 10 by
            // 10 corner and vanish.
            list.Restore();
            list.Translate({50, 50});
            // With a radius of half its side the box is a disc about (75, 75), filled clockwise
            // from the top for 0.3 * 360 = 108 degrees. (85, 85) lies at 45 degrees and is blue;
            // (80, 60) at about 162 and (65, 85) at 315 stay empty; (98, 98) is outside the disc.
            list.DrawBox({{0, 0}, {50, 50}},
                         {.color = kBlue, .radius = 25, .fill = {0.3f, FillAmount::From::Clockwise}});
        },
        1);
    // Filled to 0.6 of its 100 pixels, it ends at 60: red at 58, black at 62.
    const Sketch back([](DrawList& list) { list.DrawBox({{0, 0}, {100, 40}}, {.color = kRed, .fill = {0.6f}}); });
    Shoot();
    EXPECT_THAT(At(5, 5), Shows(Color(0.5f, 0.5f, 0)));
    EXPECT_THAT(At(58, 5), Shows(kRed));
    EXPECT_THAT(At(62, 5), Shows(kBlack));
    EXPECT_THAT(At(85, 85), Shows(kBlue));
    EXPECT_THAT(At(98, 98), Shows(kBlack));
    EXPECT_THAT(At(65, 85), Shows(kBlack));
    EXPECT_THAT(At(80, 60), Shows(kBlack));
}

TEST_F(DrawingTest, AKeptScreenLooksLikeAFreshOneWhileThingsMoveFadeAndGo) {
    int frame = 0;
    // Reads the frame number by reference at each painting, so both renderers get the same content
    // for the same frame.
    const Sketch screen([&](DrawList& list) {
        const auto step = static_cast<float>(frame);
        list.DrawBox({{0, 0}, {100, 60}}, {.color = kBlue.WithAlpha(frame < 5 ? 0.5f : 0.8f), .radius = 9});
        list.DrawBox({{step * 9, 40}, {12, 30}}, {.color = kRed.WithAlpha(0.6f), .radius = 4});
        // Absent in frames 2, 5 and 8, so what lay under it has to come back; from frame 4 on it
        // is white.
        if (frame % 3 != 2) list.DrawBox({{85, 85}, {15, 15}}, {.color = frame < 4 ? kGreen : kWhite});
        // A dial filling up covers cells that it leaves empty at first.
        list.DrawBox({{20, 50}, {64, 48}},
                     {.color = kWhite, .radius = 24, .fill = {0.12f * step, FillAmount::From::Clockwise}});
        // The clip grows by one pixel a frame, so the box drawn within it changes although its own
        // rectangle does not.
        list.Clip({{0, 0}, {10 + step, 10}});
        list.DrawBox({{0, 0}, {30, 30}}, {.color = kGreen});
    });
    const auto context = GlContext::OpenOffscreen();
    ASSERT_TRUE(context) << context.Error();
    Renderer keeping;
    Renderer fresh;
    for (; frame < 9; ++frame) {
        const Bitmap kept = keeping.Capture(Renderer::Quality::Fast);
        const Bitmap expected = fresh.Capture();
        // Rounding may differ between the two ways of drawing, so each byte may be off by up to 3.
        const auto alike = [](int a, int b) { return std::abs(a - b) <= 3; };
        EXPECT_TRUE(std::ranges::equal(kept.bytes, expected.bytes, alike)) << "frame " << frame;
    }
    // The loop ends with 9. Going back to 8 repeats the last content painted, so nothing has
    // changed for the next capture.
    --frame;
    keeping.Capture(Renderer::Quality::Fast);
    EXPECT_EQ(keeping.Figures().drawCalls, 1) << "a still screen is not painted again";
}

TEST_F(DrawingTest, PhotographsThatAFrameInPlayHasNoTimeForComeInLaterFramesAndAreShownOnceMade) {
    // Each longer to make than a frame in play may spend on photographs, as a shop's icons together are.
    int builds = 0;
    // Counts at each call of the build function, not when the sprite is made, so the count tells
    // when and how often a photograph was taken.
    const auto slow = [&builds](Color color) {
        return Sprite::Icon(
            [&builds, color] {
                ++builds;
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
                return Block(Vec3(1), Material::Glow(color));
            },
            {.size = {30, 30}});
    };
    const std::array icons{slow(kRed), slow(kGreen), slow(kBlue)};
    const Sketch screen([&](DrawList& list) {
        list.DrawBox({{0, 0}, {100, 20}}, {.color = kWhite});
        for (std::size_t i = 0; i < icons.size(); ++i)
            list.DrawSprite({{5 + 32 * static_cast<float>(i), 40}, {30, 30}}, icons[i]);
    });
    const auto context = GlContext::OpenOffscreen();
    ASSERT_TRUE(context) << context.Error();
    Renderer inPlay;
    // All three would take at least 45 ms; a frame of Fast quality has to end with some of them
    // still to be made.
    inPlay.Capture(Renderer::Quality::Fast);
    EXPECT_LT(builds, 3) << "the frame waited for every photograph";
    Bitmap kept;
    // Later frames make the rest, and the count must then stop at 3 although the icons go on being
    // drawn.
    for (int frame = 0; frame < 4; ++frame) kept = inPlay.Capture(Renderer::Quality::Fast);
    EXPECT_EQ(builds, 3) << "each is made once";

    Renderer fresh;
    const Bitmap expected = fresh.Capture();
    const auto alike = [](int a, int b) { return std::abs(a - b) <= 3; };
    EXPECT_TRUE(std::ranges::equal(kept.bytes, expected.bytes, alike));
    // The first icon covers 5 to 35 across and 40 to 70 up, so this is its middle.
    EXPECT_THAT(kept.At(20, kSide - 1 - 55), Shows(kRed));
}

TEST_F(DrawingTest, AFrameDrawnOverTheLastLeavesNothingOfItBehind) {
    // Under a sky nothing is cleared between frames, and frames take the two halves of the depth range turn about.
    AddObject().Add<Environment>({.fog = kBlue, .fogStart = 100, .fogEnd = 200});
    AddBlock({-2.5f, 0, 5}, {5, 10, 1}, Material::Glow(kGreen));
    SceneObject& mover = AddBlock({}, {2, 2, 1}, Material::Glow(kRed));
    const Sprite white = Sprite::FromSvg("<svg width='4' height='4'><rect width='4' height='4' fill='#fff'/></svg>");
    // Lies at 4.5, exactly the depth of the wall's front face (5 less half its thickness of 1),
    // and still has to show.
    AddObject("Sign", {-2.5f, -3.5f, 4.5f}).Add<WorldSprite>({.sprite = white, .size = {2, 2}});
    const auto context = GlContext::OpenOffscreen();
    ASSERT_TRUE(context) << context.Error();
    Renderer renderer;
    const auto at = [](const Bitmap& shot, int x, int y) { return shot.At(x, kSide - 1 - y); };
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        mover.SetPosition({static_cast<float>(frame) - 4, 0, 0});
        const Bitmap shot = renderer.Capture(Renderer::Quality::Fast);
        // The mover is 20 pixels wide and goes 10 to the right each frame. In frame 2 it covers 20
        // to 40, so pixel 15, which it covered in frame 1, must be green wall again.
        EXPECT_THAT(at(shot, 10 + 10 * frame, 50), Shows(kRed));
        if (frame > 0) {
            EXPECT_THAT(at(shot, 10 * frame - 5, 50), Shows(kGreen)) << "where it was";
        }
        EXPECT_THAT(at(shot, 25, 15), Shows(kWhite)) << "a sign on the wall";
    }

    // A round shadow ends with the ground under it now, whatever the ground was last frame.
    Camera::Main()->Object().SetPosition({0, 10, 0}).SetRotation(Euler(90, 0, 0));
    mover.Require<ModelRenderer>().SetEnabled(false);
    AddBlock({0, -8, 0}, {20, 1, 20}, Material::Glow(kGreen));
    SceneObject& ground = AddBlock({}, {5, 1, 9}, Material::Glow(kWhite));
    ground.Add<Collider>(Shape::Box({5, 1, 9}));
    // Its shadow spans pixels 20 to 60. The ground ends at 55 when it is centred on -2 and at 45
    // when on -3, so pixel 52 changes between shadow and plain green, while 38 stays in shadow.
    AddObject("Runner", {-1, 1, 0}).Add<BlobShadow>({.radius = 2});
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const bool underfoot = frame % 2 == 0;
        ground.SetPosition({underfoot ? -2.0f : -3.0f, 0, 0});
        RunFrames();
        const Bitmap shot = renderer.Capture(Renderer::Quality::Fast);
        EXPECT_LT(at(shot, 38, 50).g, 0.8f);
        if (underfoot) {
            EXPECT_LT(at(shot, 52, 50).g, 0.8f);
        } else {
            EXPECT_THAT(at(shot, 52, 50), Shows(kGreen));
        }
    }
}

TEST_F(DrawingTest, TextIsCentredWithinItsOutline) {
    const Sketch label([](DrawList& list) {
        list.DrawText({{0, 0}, {100, 100}}, "I", {.size = 80, .color = kRed, .outline = 10, .outlineColor = kBlue});
    });
    Shoot();
    EXPECT_THAT(At(50, 50), Shows(kRed));
    // The points lie in pairs at equal distances from the middle, 12 to the sides and 35 up and
    // down, so a letter off centre would miss the outline on one side.
    for (const glm::ivec2& edge : {glm::ivec2(38, 50), {62, 50}, {50, 15}, {50, 85}})
        EXPECT_THAT(At(edge.x, edge.y), Shows(kBlue));
    EXPECT_THAT(At(28, 50), Shows(kBlack));
}

TEST_F(DrawingTest, IconsPreviewsAndAtlasPiecesAreTheRightWayUp) {
    // Red above blue, so a picture that is upside down swaps the two colors.
    const Model redOnBlue = MakeModel([](ModelBuilder& m) {
        m.Box({0, 1, 0}, {1, 2, 1}, Material::Glow(kRed));
        m.Box({0, -1, 0}, {1, 2, 1}, Material::Glow(kBlue));
    });
    const Template recipe("Pillar", [&](SceneObject& object) {
        // Placed 40 m up, so the icon has to be framed about the model and not about the origin.
        object.AddChild("Far up", Vec3(0, 40, 0)).Add<ModelRenderer>(redOnBlue);
    });
    const Sprite preview = Sprite::RenderTarget(50, 50);
    // Layer 6 is outside the main camera's mask of layer 0, so this model appears only through the
    // preview camera.
    AddObject("Shown").SetLayer(6).Add<ModelRenderer>(redOnBlue);
    AddObject("Preview", {0, 0, -5}).Add<Camera>({.layers = MaskOf(6), .target = preview});
    const Sprite atlas = Sprite::FromSvg(
        "<svg width='40' height='20'><rect x='28' width='4' height='10' fill='#f00'/><rect x='28' y='10' width='4' "
        "height='10' fill='#00f'/></svg>");

    // The region starts at x = 20, so the strip at 28 to 32 lands on 8 to 12, the middle of its 20
    // pixels.
    for (const Sprite& sprite : {Sprite::Icon(recipe), preview, atlas.Region(20, 0, 20, 20)}) {
        const Sketch shown([&](DrawList& list) { list.DrawSprite({{0, 0}, {100, 100}}, sprite); });
        Shoot();
        EXPECT_THAT(At(50, 80), Shows(kRed));
        EXPECT_THAT(At(50, 20), Shows(kBlue));

        const Bitmap alone = *Device().Capture(sprite);
        EXPECT_EQ(Vec2(alone.width, alone.height), sprite.Size());
        // The captured bitmap counts rows from the top, so a quarter of the height is in the
        // upper, red half.
        EXPECT_THAT(alone.At(alone.width / 2, alone.height / 4), Shows(kRed));
        EXPECT_EQ(alone.At(0, 0).a, 0);
    }
}

TEST_F(DrawingTest, TheIconsOfASceneHeldBackAreMadeBeforeItWakesAndNotAgainInItsFirstFrame) {
    int shownBuilds = 0;
    int hiddenBuilds = 0;
    const auto counted = [](int& builds) {
        // Large enough not to be made anew at the size shown.
        return Sprite::Icon([&builds] { return ++builds, Block(Vec3(1), Material::Glow(kRed)); }, {.size = {720, 720}});
    };
    const Sprite shown = counted(shownBuilds);
    const Sprite hidden = counted(hiddenBuilds);
    Scenes::Register("Next", [&](Scene& scene) {
        SceneObject& canvas = Canvas::AddScreen(scene.Root(), "Canvas");
        UiRect::AddTo(canvas, "Shown", Placement::Fill()).Object().Add<Image>({.sprite = shown});
        SceneObject& shut = UiRect::AddTo(canvas, "Shut", Placement::Fill()).Object();
        // The parent is switched off before the image is added, so the hidden icon is never on
        // show in this scene.
        shut.SetActive(false);
        UiRect::AddTo(shut, "Hidden", Placement::Fill()).Object().Add<Image>({.sprite = hidden});
    });

    const auto load = Scenes::LoadInBackground("Next");
    // The scene loads but must not wake, which leaves the frames below to make its icons ahead of
    // time.
    load->allowActivation = false;
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        Device().DrawFrame();
    }
    ASSERT_NE(Scenes::HeldBack(), nullptr);
    EXPECT_EQ(shownBuilds, 1);

    load->allowActivation = true;
    RunFrames(2);
    Device().DrawFrame();
    Shoot();
    EXPECT_THAT(At(50, 50), Shows(kRed));
    // Still 1 after the scene has woken and been drawn: the photograph made while it was held back
    // is used.
    EXPECT_EQ(shownBuilds, 1);
    EXPECT_EQ(hiddenBuilds, 0);
}

TEST_F(DrawingTest, TheWindowShowsNoFrameUntilNothingInItIsHeldBack) {
    SceneObject& canvas = Canvas::AddScreen(AddObject(), "Canvas");
    UiRect::AddTo(canvas, "Icon", Placement::Fill())
        .Object()
        .Add<Image>({.sprite = Sprite::Icon([] { return Block(Vec3(1), Material::Glow(kRed)); }, {.size = {64, 64}})});
    UiRect::AddTo(canvas, "Box", Placement::Fill()).Object().Add<Image>({.boxes = {{{.color = kGreen, .radius = 8}}}});
    // Draws the whole screen at once on a device of its own, which tells how many draw calls a
    // complete frame takes.
    GlDevice reference;
    reference.DrawFrame();
    const int wholeDrawCalls = reference.LastFrame().drawCalls;

    GlDevice window;
    int heldBack = 0;
    // Stops at the first frame shown; the limit of 10 makes a window that never shows one fail
    // instead of looping forever.
    for (; heldBack < 10 && !window.DrawToWindow(); ++heldBack) {
        EXPECT_LT(window.LastFrame().drawCalls, wholeDrawCalls);
    }
    // Each of the photograph and the two new paint programs had a frame of its own.
    EXPECT_GE(heldBack, 2);
    EXPECT_EQ(window.LastFrame().drawCalls, wholeDrawCalls);
    EXPECT_TRUE(window.DrawToWindow());
}

TEST_F(DrawingTest, WhatTheLastSceneGaveBackIsMadeAgainForTheNext) {
    // The fixture's camera belongs to the first scene, so the next one brings its own.
    const auto addCamera = [](SceneObject& root) {
        root.AddChild("Camera", {0, 0, -10})
            .Add<Camera>({.orthographic = true, .layers = MaskOf(0), .background = kBlack});
    };
    Scenes::Register("Next", [&](Scene& scene) {
        addCamera(scene.Root());
        scene.Root().AddChild("Ball").Add<ModelRenderer>(
            MakeModel([](ModelBuilder& m) { m.Sphere({}, 4, Material::Glow(kRed)); }));
    });
    // The same shape as in the next scene but blue, so a leftover of the old model would show by
    // its color.
    AddObject("Ball").Add<ModelRenderer>(MakeModel([](ModelBuilder& m) { m.Sphere({}, 4, Material::Glow(kBlue)); }));
    GlDevice window;
    // Drawn once before the change of scene, so this device has already made something for the old
    // model.
    window.DrawFrame();

    Scenes::Load("Next");
    RunFrames(2);
    window.DrawFrame();
    const Result<Bitmap> shot = window.Capture();
    ASSERT_TRUE(shot) << shot.Error();
    EXPECT_THAT(shot->At(kSide / 2, kSide / 2), Shows(kRed));
}

TEST_F(DrawingTest, AScreenshotIsWrittenOrSaysWhyNot) {
    for (const char* name : {"shot.png", "shot.jpg"}) {
        ASSERT_TRUE(SaveScreenshot(dataFolder.Path() / name));
        EXPECT_EQ(Bitmap::Decode(*Files::Read(dataFolder.Path() / name))->width, kSide);
    }
    // Every JPEG file starts with these two bytes, so the name's ending has chosen the format;
    // decoding alone would not tell.
    EXPECT_TRUE(Files::Read(dataFolder.Path() / "shot.jpg")->starts_with("\xFF\xD8"));
    // shot.png is a file by now, so no path can lie beneath it and the writing has to fail.
    EXPECT_FALSE(SaveScreenshot(dataFolder.Path() / "shot.png" / "under a file.png"));
}

}  // namespace
