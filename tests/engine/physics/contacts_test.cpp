/*
 * Checks which contact callbacks colliders receive, in what order, and what happens when one
 * disappears. `Add` makes an object with a collider, optionally a `KinematicBody`, and a
 * `Listener` that writes to the fixture's shared `lines`. `Step` runs one fixed step and hands
 * over what was written, leaving `lines` empty for the next.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/kinematic_body.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

/// Notes contacts as "Self+Other" for enter, "=" for stay and "-" for exit.
class Listener final : public Component {
public:
    explicit Listener(Lines* lines) : _lines(lines) {}
    std::function<void(Collider&)> onEnter;

private:
    void Note(char sign, Collider& other) { _lines->push_back(Object().Name() + sign + other.Object().Name()); }
    void OnTriggerEnter(Collider& other) override {
        Note('+', other);
        // The line is written before the hook runs, since the hook may destroy this listener's own
        // object.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note('=', other); }
    void OnTriggerExit(Collider& other) override { Note('-', other); }

    Lines* _lines;
};

class ContactsTest : public EngineTest {
protected:
    // The engine belongs to the base class and would outlive `lines`. Ending it here lets exits
    // sent during teardown still find the vector they write to.
    ~ContactsTest() override { engine.reset(); }

    SceneObject& Add(std::string name, Solidity solidity, bool mover) {
        SceneObject& object = AddObject(std::move(name));
        object.Add<Collider>(Shape{}, solidity);
        if (mover) object.Add<KinematicBody>();
        object.Add<Listener>(&lines);
        return object;
    }
    Lines Step() {
        // A hair more than the 0.02 s step, so that rounding cannot leave the frame without one.
        RunFrames(1, 0.020001);
        return std::exchange(lines, {});
    }

    Lines lines;
};

TEST_F(ContactsTest, BothSidesHearEnterStayAndExit) {
    Add("Z", Solidity::Trigger, false);
    SceneObject& runner = AddObject("R", {5, 0, 0});
    runner.Add<CharacterController>();
    runner.Add<Listener>(&lines);
    EXPECT_THAT(Step(), ElementsAre());
    runner.SetPosition({});
    // Enter and the first stay arrive in the same step.
    EXPECT_THAT(Step(), ElementsAre("Z+R", "R+Z", "Z=R", "R=Z"));
    EXPECT_THAT(Step(), ElementsAre("Z=R", "R=Z"));
    runner.SetPosition({5, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("Z-R", "R-Z"));
    EXPECT_THAT(Step(), ElementsAre());
}

TEST_F(ContactsTest, APairNeedsATriggerAndAMover) {
    // Bits 1 and 2 make A and B triggers, bits 4 and 8 make them movers. With 5, A is both and
    // four lines come: enter and stay for each side. With 3 there are two triggers but no mover,
    // so none come.
    for (int bits = 0; bits < 16; ++bits) {
        SceneObject& a = Add("A", bits & 1 ? Solidity::Trigger : Solidity::Solid, bits & 4);
        SceneObject& b = Add("B", bits & 2 ? Solidity::Trigger : Solidity::Solid, bits & 8);
        EXPECT_EQ(Step().size(), (bits & 3) && (bits & 12) ? 4u : 0u) << bits;
        a.DestroyNow();
        b.DestroyNow();
        // Destroying a touching pair can write exits, which would count towards the next round.
        lines.clear();
    }
}

TEST_F(ContactsTest, ExitIsSentOnceHoweverAColliderGoesAwayEvenFromInsideAContact) {
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& object) { object.SetActive(false); }, [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) { object.DestroyNow(); },
        [](SceneObject& object) { object.Require<Collider>().SetEnabled(false); },
        [](SceneObject& object) { object.Require<Collider>().DestroyComponent(); }};
    SceneObject& mover = Add("M", Solidity::Trigger, true);
    for (const bool inside : {false, true}) {
        for (const auto& remove : ways) {
            SceneObject& coin = Add("C", Solidity::Trigger, false);
            // The hook is replaced in each round because it refers to that round's `remove`.
            mover.Require<Listener>().onEnter = [&](Collider& other) {
                if (inside) remove(other.Object());
            };
            // Two frames of 1/60 s last longer than one fixed step, so the contact has begun
            // before the coin is removed from outside.
            RunFrames(2);
            if (!inside) remove(coin);
            RunFrames(4);
            EXPECT_THAT(lines, testing::Contains("M+C").Times(1));
            EXPECT_THAT(lines, testing::Contains("M-C").Times(1));
            lines.clear();
            // Some of the ways leave the coin in the scene, switched off, and it must stay silent
            // there.
            EXPECT_THAT(Step(), ElementsAre());
        }
    }
}

TEST_F(ContactsTest, AMoverThatDestroysItselfInAContactTouchesNothingFurther) {
    SceneObject& bullet = Add("B", Solidity::Trigger, true);
    Add("X", Solidity::Solid, false);
    Add("Y", Solidity::Solid, false);
    bullet.Require<Listener>().onEnter = [&](Collider&) { bullet.DestroyNow(); };
    // X still hears its enter and exit although B is already gone, but Y, at the same place, hears
    // nothing.
    EXPECT_THAT(Step(), ElementsAre("B+X", "X+B", "X-B"));
}

}  // namespace
