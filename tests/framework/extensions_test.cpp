/*
 * Covers small helpers for laying out children, cone directions, parsing and rounding vectors,
 * calendar days and canvas elements. Most cases are tables of input and expected result, while the
 * scene-based ones build a few objects and read their transforms back.
 */
#include <clocale>

#include "engine/canvas/canvas.h"
#include "framework/extensions/canvas_ui_extension.h"
#include "framework/extensions/date_time_extension.h"
#include "framework/extensions/objects_sort.h"
#include "framework/extensions/screen_fit.h"
#include "framework/extensions/vector3_extension.h"
#include "support/engine_test.h"

namespace {

using namespace QorExtension;
using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, ChildrenAreLinedUpFromTheChosenEndAndFlattenedElsewhere) {
    // Three children 2 apart span 4, so the row starts at 0, at -2 to be centred, or at -4 to end
    // at 0.
    const std::vector<std::pair<SortMode, float>> cases{
        {SortMode::First, 0}, {SortMode::Middle, -2}, {SortMode::Last, -4}};
    for (const auto& [mode, start] : cases) {
        SceneObject& row = AddObject();
        for (int i = 0; i < 3; ++i) row.AddChild("Child", Vec3(9));
        row.Add<ObjectsSort>({.sortMode = mode, .distanceBetweenX = 2, .sortByX = true, .forceSortZ = false}).Sort();
        // Y falls from 9 to 0 although it is not sorted, while z keeps its 9 because forceSortZ is
        // off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row.Child(i).LocalPosition(), Vec3(start + 2 * i, 0, 9));
    }
}

TEST_F(ExtensionsTest, ConeListsItsEdgesAndThenItsRays) {
    std::vector<int> headings;
    for (const Vec3& direction : TransformExtension::GetConeDirectionVectors(AddObject(), 30, 2)) {
        headings.push_back(RoundToInt(YawOf(direction)));
    }
    // The edges lie 30 degrees to either side. The two rays then step by 60 / 2 = 30 from the left
    // edge, giving 0 and 30, so the right edge is listed twice.
    EXPECT_THAT(headings, ::testing::ElementsAre(-30, 30, 0, 30));
}

TEST(Extensions, VectorsParseAndRound) {
    // A fourth number is ignored, but too few numbers or a stray character give the zero vector
    // instead of a partial one.
    const std::vector<std::pair<const char*, Vec3>> cases{{"1,2,3", {1, 2, 3}},   {"(1.5, -2, 3)", {1.5f, -2, 3}},
                                                          {"1,2,3,4", {1, 2, 3}}, {"1,2", {}},
                                                          {"1,2x,3", {}},         {"(", {}}};
    for (const auto& [text, vector] : cases) EXPECT_EQ(Vector3Extension::ToVector3(text), vector) << text;
    // Halves go to the even neighbour: 2.5 becomes 2 and -2.5 becomes -2.
    EXPECT_EQ(Vector3Extension::Round({1.005f, 2.5f, -2.5f}, 0), Vec3(1, 2, -2));
}

// A program that takes its locale from the player's environment must still read points written with a full stop.
TEST(Extensions, VectorsParseTheSameInALocaleWithADecimalComma) {
    // Copied into a string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const Vec3 read = Vector3Extension::ToVector3("(1.5, -2.25, +3)");
    // The locale belongs to the whole process, so it is put back before anything else runs.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(read, Vec3(1.5f, -2.25f, 3));
}

TEST(Extensions, OnlyTheCalendarDayDecidesWhatIsADayAfter) {
    using namespace std::chrono;
    const local_days day(2024y / 12 / 31);
    // The first pair is 22 hours apart within one date. The second is one hour apart but crosses
    // midnight into 1 January 2025.
    EXPECT_FALSE(DateTimeExtension::IsDayAfter(day + 23h, day + 1h));
    EXPECT_TRUE(DateTimeExtension::IsDayAfter(day + 24h, day + 23h));
}

TEST_F(ExtensionsTest, ANewPivotLeavesTheElementInPlaceAndTheCanvasMatchesTheScreen) {
    SceneObject& screen = Canvas::AddScreen(Scenes::Current().Root(), "Screen");
    UiRect& rect = UiRect::AddTo(screen, "Box", Placement::At(Anchor::kTop, {10, -80}, {200, 100}));
    const Vec3 centre = rect.WorldCenter();
    CanvasUIExtension::SetPivot(&rect, {0, 0.2f});
    // The centre is compared with a tolerance, since moving the pivot and compensating for it goes
    // through float arithmetic.
    EXPECT_LT(glm::distance(rect.WorldCenter(), centre), 1e-3f);

    screen.Add<UI::AutoMatchCanvas>();
    EXPECT_EQ(screen.Require<Canvas>().settings.matchHeight, 1);
}

}  // namespace
