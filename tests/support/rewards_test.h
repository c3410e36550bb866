#pragma once

#include "content/screens/map_screens.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "support/player_test.h"

/// The bare course with its screens, and a spot beside the start for the pickup or zone under test.
class RewardsTest : public PlayerTest {
protected:
    static constexpr Vec3 kSpot{2, 0, 4};
    static constexpr Vec3 kAway{-2, 0, 0};

    void StartWith(std::function<void(SceneObject& course)> place, Setup setup = {}) {
        setup.build = [place = std::move(place)](MapScene& map) {
            Screens::AddMapScreens(map);
            place(*map.course.root);
        };
        Start(setup);
    }

    template <class T>
    static T& The() {
        return *Ref<T>(Scenes::FindFirst<T>(Inactive::Include));
    }
    static const std::vector<std::string>& AdvertsShown() { return Ads().RecordOf(AdFormat::Rewarded).placementsShown; }

    void StandAt(Vec3 place, double seconds) {
        game->Place(place);
        game->Wait(seconds);
    }
    /// Steps onto the spot for long enough to fill a bar and watch an advert, and off again.
    void Visit(int times = 1) {
        for (int i = 0; i < times; ++i) {
            StandAt(kSpot, 1);
            StandAt(kAway, 0.2);
        }
    }
};
