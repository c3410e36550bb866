/*
 * Checks who hears an event when listeners join, leave or are destroyed while it is being
 * delivered. The listeners append their letters to one shared string, so the string records both
 * who was called and in what order. Publish returns that string and empties it, which keeps one
 * event's calls out of the next expectation.
 */
#include <deque>

#include "framework/events/tov_event_manager.h"
#include "support/engine_test.h"

namespace {

struct Listener final : TovEventListener<TovGameEvent> {
    Listener(char letter, std::string& calls) : name(letter), heard(calls) {}
    void OnEvent(const TovGameEvent&) override {
        heard += name;
        // The action is moved into a local before it runs, so it fires for a single event and may
        // even free this listener. No member may be touched after it.
        if (const auto action = std::exchange(once, {})) action();
    }

    char name;
    std::string& heard;
    std::function<void()> once;
};

/// A component that hears only while enabled, as the game's listeners do.
struct Hearer final : Component, TovEventListener<TovGameEvent> {
    void OnEnable() override { EventStartListening<TovGameEvent>(*this); }
    void OnDisable() override { EventStopListening<TovGameEvent>(*this); }
    void OnEvent(const TovGameEvent&) override {
        *heard += name;
        // This destroys the component along with its object, so it has to stay the last statement.
        if (destroyOwnObject) Object().DestroyNow();
    }

    char name = '?';
    std::string* heard = nullptr;
    bool destroyOwnObject = false;
};

class EventBusTest : public EngineTest {
protected:
    std::string Publish() {
        TovGameEvent::Trigger("event");
        return std::exchange(heard, {});
    }

    std::string heard;
    // Declared after heard, because the listeners bind a reference to it when they are
    // constructed.
    Listener a{'A', heard}, b{'B', heard}, c{'C', heard};
};

TEST_F(EventBusTest, CallsEachListenerOnceInOrderAndSkipsTheOneAfterALeaver) {
    for (Listener* listener : {&a, &b, &a, &c}) EventStartListening(*listener);
    EXPECT_EQ(Publish(), "ABC");
    a.once = [&] { EventStopListening(a); };
    // A leaves during its own call and B is passed over for this event, but hears the next one.
    EXPECT_EQ(Publish(), "AC");
    EXPECT_EQ(Publish(), "BC");
}

TEST_F(EventBusTest, ListenersAddedOnTheWayAreCalledUnlessTheListEmptiedFirst) {
    // A deque leaves its elements in place when it grows at the end, so listeners that are already
    // registered keep their addresses.
    std::deque<Listener> crowd;
    a.once = [&] {
        for (int i = 0; i < 100; ++i) EventStartListening(crowd.emplace_back('x', heard));
    };
    EventStartListening(a);
    EXPECT_EQ(Publish(), "A" + std::string(100, 'x'));

    crowd.clear();
    a.once = [&] {
        // The list is empty for a moment here, which ends the delivery: B and C join at once but
        // first hear the following event.
        EventStopListening(a);
        EventStartListening(b);
        EventStartListening(c);
    };
    EXPECT_EQ(Publish(), "A");
    EXPECT_EQ(Publish(), "BC");
}

TEST_F(EventBusTest, AListenerMayDestroyItsObjectOrBeFreedInsideItsOwnHandler) {
    const auto hearer = [this](char name, bool destroyOwnObject) {
        Hearer& added = AddObject().Add<Hearer>();
        added.name = name;
        added.heard = &heard;
        added.destroyOwnObject = destroyOwnObject;
    };
    hearer('D', true);
    hearer('E', false);
    hearer('F', false);
    EXPECT_EQ(Publish(), "DF");
    EXPECT_EQ(Publish(), "EF");

    auto freed = std::make_unique<Listener>('G', heard);
    freed->once = [&] { freed.reset(); };
    EventStartListening(*freed);
    EventStartListening(a);
    EventStartListening(b);
    // G frees itself inside its handler, so A, the next in line, misses this event.
    EXPECT_EQ(Publish(), "EFGB");
    EXPECT_EQ(Publish(), "EFAB");
}

}  // namespace
