/*
 * Pins down the engine's basic helpers one area at a time: references that notice a destroyed
 * target, rotations and rounding, number text, big integers, JSON and files. The tests call the
 * helpers directly and start no engine. Many cases sit at the edges, such as NaN, overflow or a
 * full disk, where a helper has to give a limit, a fallback or a failure.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/big_integer.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/number_format.h"
#include "engine/core/ref.h"
#include "playtest/temporary_folder.h"

namespace {

struct Thing final : Referable {};

TEST(Ref, FollowsItsTargetThroughAssignmentAndAMovedFromOneReadsEmpty) {
    auto kept = std::make_unique<Thing>();
    auto doomed = std::make_unique<Thing>();
    Ref<Thing> to(kept.get());
    Ref<Thing> from(doomed.get());
    // The copy starts on the other target, so the assignment below also has to let go of an old
    // one.
    Ref<Thing> copy(kept.get());
    to = std::move(from);
    copy = to;
    // A Ref that was moved from reads as empty, whatever becomes of either target.
    // NOLINTBEGIN(bugprone-use-after-move)
    EXPECT_EQ(from.Get(), nullptr);
    EXPECT_EQ(to.Get(), doomed.get());

    doomed.reset();
    for (const Ref<Thing>* ref : {&to, &from, &copy}) EXPECT_EQ(ref->Get(), nullptr);
    EXPECT_THROW(*from, std::runtime_error);
    // NOLINTEND(bugprone-use-after-move)
    EXPECT_EQ(Ref<Thing>(kept.get()).Get(), kept.get());
}

TEST(Math, EulerAnglesTurnTheDocumentedWayAndReadBack) {
    EXPECT_NEAR((Euler(0, 90, 0) * kForward).x, 1, 1e-5);
    EXPECT_NEAR((Euler(90, 0, 0) * kForward).y, -1, 1e-5);
    // At a pitch of 90, yaw and roll turn about the same axis; the expected answer puts the whole
    // turn in yaw and leaves roll at 0.
    for (const Vec3& angles : {Vec3(17, 0, 0), Vec3(350, 200, 30), Vec3(45, 90, 270), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f) << angles.x;
    }
    // Straight up and down are included because the up vector then gives no sideways axis.
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
    }
}

TEST(Math, RoundingSendsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(-1e30), std::numeric_limits<int>::min());
    EXPECT_EQ(FloorToInt(NAN), 0);
}

TEST(NumberFormat, FollowsThePicture) {
    // The double nearest to 2.675 lies just below it, yet the text rounds up to 2.68, as the
    // decimal form reads. Halves go away from zero here, so -12.5 gives -13, unlike in RoundToInt.
    // A result that rounds to zero loses its minus sign.
    const std::vector<std::tuple<double, const char*, const char*>> cases{
        {1.5, "0.##", "1.5"},       {2.675, "0.##", "2.68"}, {3, "0.##", "3"},
        {99.999, "0.00", "100.00"}, {7, "00", "07"},         {1234567.8, "#,##0", "1,234,568"},
        {0.004, "0.##", "0"},       {0.05, "0.#", "0.1"},    {-0.001, "0.00", "0.00"},
        {-12.5, "0", "-13"},        {0, "0.0", "0.0"},       {1e20, "0", "100000000000000000000"},
    };
    for (const auto& [value, picture, text] : cases) EXPECT_EQ(FormatNumber(value, picture), text);
    EXPECT_EQ(FormatNumber(1.005f, "0.00"), "1.01");
}

TEST(NumberFormat, ParsesOnlyWholeIntegers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1.5", "12x", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(BigInteger, CountsBeyondSixtyFourBits) {
    const BigInteger huge = BigInteger::Pow(10, 30) + 7;
    EXPECT_EQ((huge % 1000).ToString(), "7");
    EXPECT_EQ(BigInteger::Parse("001000000000000000000000000000007"), huge);
    // Should "-00" not parse, the stand-in breaks the order.
    const BigInteger negativeZero = BigInteger::Parse("-00").value_or(huge);
    // Neighbours must be strictly rising, which catches a comparison of digits that ignores the
    // sign: 9 comes before 10, but -10 before -9.
    const BigInteger rising[] = {0 - huge, -10, -9, -8, negativeZero, 8, 9, 10, huge};
    for (std::size_t i = 1; i < std::size(rising); ++i) EXPECT_LT(rising[i - 1], rising[i]) << i;
    EXPECT_EQ(rising[4], BigInteger(0));
    EXPECT_FALSE(BigInteger::Parse("12 3"));
    EXPECT_THROW(huge / 0, std::domain_error);
}

TEST(Json, KeepsOrderAndFallsBackOnTheWrongType) {
    const std::string text = R"({"z":1,"a":[true,null,"é"],"big":1e+40,"half":2.5})";
    const Result<Json> json = Json::Parse(text);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->Dump(), text);
    EXPECT_EQ((*json)["a"].AsInt(5), 5);
    // 1e+40 fits a double but neither an int nor a float, so both reads return the fallback.
    EXPECT_EQ((*json)["big"].AsInt(5), 5);
    EXPECT_EQ((*json)["big"].AsFloat(5), 5);
    EXPECT_EQ((*json)["missing"]["deeper"].AsString("none"), "none");
}

TEST(Json, RefusesBrokenAndDeeplyNestedText) {
    // The last text opens a million arrays, so a parser that recursed without a depth limit would
    // run out of stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] 2"), std::string("1e999"),
                                    std::string(1'000'000, '[')}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
    }
}

TEST(Files, AppendingRotatesAtTheCapAndFailuresAreReported) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "new" / "lines";
    // With their line ends, the first two lines take 8 bytes. The third would make 14, over the
    // cap of 10, so the old file moves to .1 first.
    for (const char* line : {"one", "two", "three"}) ASSERT_TRUE(Files::AppendLine(path, line, 10));
    EXPECT_EQ(*Files::Read(path), "three\n");
    EXPECT_EQ(*Files::Read(path.string() + ".1"), "one\ntwo\n");
    EXPECT_FALSE(Files::Read(path, 3));
    EXPECT_FALSE(Files::Write(path / "below-a-file", "text"));
}

// A disk that fills up in the middle of a line leaves none of it, so the next line does not run on from a torn one.
TEST(Files, ALineThatDoesNotFitLeavesNoPartBehind) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "lines";
    ASSERT_TRUE(Files::AppendLine(path, "first", 100));
    {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // The file holds 6 bytes and may grow to 9, while the second line needs 7 more, so it
        // cannot be written whole.
        const rlimit nearlyFull{std::filesystem::file_size(path) + 3, before.rlim_max};
        // Passing the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
        // the write fails instead.
        void (*const handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        const Status refused = Files::AppendLine(path, "second", 100);
        // The limit holds for the whole process, so it is lifted before the result is checked and
        // anything else writes.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
        EXPECT_FALSE(refused);
    }
    ASSERT_TRUE(Files::AppendLine(path, "third", 100));
    EXPECT_EQ(*Files::Read(path), "first\nthird\n");
}

}  // namespace
