/*
 * Checks time formatting, shuffling, layer masks and the stored form of saved flags and dates,
 * comparing exact results because the saved forms must stay readable.
 */
#include "framework/helpers/helper.h"

#include "engine/storage/preferences.h"
#include "framework/helpers/player_prefs_extension.h"
#include "support/engine_test.h"

namespace {

using namespace PimEx;
using HelperTest = EngineTest;

TEST_F(HelperTest, WritesPlayTime) {
    // Fractions are cut off, hours appear from 3600 seconds and have no upper limit, and a
    // negative time puts a minus sign in each field.
    const std::pair<float, const char*> cases[] = {{0, "00:00"},       {59.9f, "00:59"},      {3599.9f, "59:59"},
                                                   {3600, "01:00:00"}, {360000, "100:00:00"}, {-1, "-01:-01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Helper::SecondsToTimeFormat(seconds), text);
}

TEST_F(HelperTest, ShufflingReachesEveryOrder) {
    std::set<std::string> orders;
    // A fair shuffle misses one of the six orders in 100 tries less than once in ten million runs.
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        Helper::ShuffleList(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(orders, ::testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(HelperTest, ReadsLayerMasks) {
    // 12 is binary 1100, so its lowest set bit is 2.
    EXPECT_EQ(Helper::GetFirstLayerFromMask(12), 2);
    EXPECT_EQ(Helper::GetFirstLayerFromMask(MaskOf(31)), -1);
    // 35 counts as layer 35 - 32 = 3, whose bit is set in 12.
    EXPECT_TRUE(Helper::IsLayerInMask(12, 35));
}

TEST_F(HelperTest, SavesFlagsAndDatesInTheirFixedForms) {
    Preferences::SetInt("flag", 2);
    // A stored 2 reads as false, and the default of true does not apply because the key exists.
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("flag", true));

    const JsonDateTime local{5, JsonDateTime::Kind::Local};
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime("date", local), local);
    PlayerPrefsExtension::SetDateTime("date", local);
    // The number is -2^63 + 5: the value 5 with the top bit set for the local kind.
    EXPECT_EQ(Preferences::GetString("date"), R"({"value":-9223372036854775803})");
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime("date"), local);
}

}  // namespace
