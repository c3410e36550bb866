#include "framework/events/tov_event_manager.h"
#include "support/engine_test.h"

namespace {

struct Listener final : TovEventListener<TovGameEvent> {
    Listener(char letter, std::string& calls) : name(letter), heard(calls) {}
    void OnEvent(const TovGameEvent&) override {
        heard += name;
        if (const auto action = std::exchange(once, {})) action();
    }

    char name;
    std::string& heard;
    std::function<void()> once;
};

class EventBusTest : public EngineTest {
protected:
    std::string Publish() {
        TovGameEvent::Trigger("event");
        return std::exchange(heard, {});
    }

    std::string heard;
    Listener a{'A', heard}, b{'B', heard}, c{'C', heard};
};

TEST_F(EventBusTest, CallsEachListenerOnceInOrderAndSkipsTheOneAfterALeaver) {
    for (Listener* listener : {&a, &b, &a, &c}) EventStartListening(*listener);
    EXPECT_EQ(Publish(), "ABC");
    a.once = [&] { EventStopListening(a); };
    EXPECT_EQ(Publish(), "AC");
    EXPECT_EQ(Publish(), "BC");
}

TEST_F(EventBusTest, ListenersAddedOnTheWayAreCalledUnlessTheListEmptiedFirst) {
    std::deque<Listener> crowd;
    a.once = [&] {
        for (int i = 0; i < 100; ++i) EventStartListening(crowd.emplace_back('x', heard));
    };
    EventStartListening(a);
    EXPECT_EQ(Publish(), "A" + std::string(100, 'x'));

    crowd.clear();
    a.once = [&] {
        EventStopListening(a);
        EventStartListening(b);
        EventStartListening(c);
    };
    EXPECT_EQ(Publish(), "A");
    EXPECT_EQ(Publish(), "BC");
}

}  // namespace
