// A short turn of the random player in every map. The random_play program does the same for hours.
#include "content/courses/map_definition.h"
#include "data/scene_type.h"
#include "playtest/random_player.h"
#include "support/game_test.h"

namespace {

class RandomPlay : public GameTest, public testing::WithParamInterface<MapDefinition> {};

TEST_P(RandomPlay, NeverBreaksTheGameWithEitherServerOrAnyAdverts) {
    constexpr int kServersTimesNetworks = 4;
    constexpr double kSeconds = 45;
    for (int setting = 0; setting < kServersTimesNetworks; ++setting) {
        const int seed = static_cast<int>(GetParam().scene) * kServersTimesNetworks + setting;
        SCOPED_TRACE(seed);
        RandomPlayer(Launch(RandomPlayer::OptionsFor(seed)), seed).Play(ToString(GetParam().scene), kSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, RandomPlay, testing::ValuesIn(AllMaps().begin(), AllMaps().end()),
                         [](const auto& info) { return ToString(info.param.scene); });

}  // namespace
