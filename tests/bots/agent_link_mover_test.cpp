/*
 * Checks how a bot is carried over a navigation link: which method is used, how long it takes, how
 * high it goes and where it faces. Cross bakes two islands joined by a single link, sends an agent
 * from one to the other and gathers what the mover's start and end events report, along with the
 * positions on the way. The tests compare that record with figures worked out from the link's ends
 * and the agent's speed.
 */
#include "bots/agent_link_mover.h"

#include "engine/navigation/nav_surface.h"
#include "support/engine_test.h"

namespace {

using Navro::AI::AgentLinkMover;
using Method = Navro::AI::OffMeshLinkMoveMethod;

class AgentLinkMoverTest : public EngineTest {
protected:
    // The -1 stands until the end event fires, so a crossing that never ended cannot pass for one
    // that took no time.
    struct Crossing {
        std::optional<Method> method;
        float seconds = -1;
        std::vector<Vec3> places;
        Vec3 facing{0};

        float Highest() const { return std::ranges::max(places, {}, &Vec3::y).y; }
    };

    /// Sends an agent over a link from the origin, whose area asks for that method, or has no entry.
    Crossing Cross(std::optional<Method> method, Vec3 end, float speed = 4) {
        Restart();
        NavSurface& surface = AddObject().Add<NavSurface>();
        const Shape island = Shape::Box({2, 1, 2}, {0, -0.5f, 0});
        surface.Bake(
            {.solids = {PlacedShape::Of(island, {}), PlacedShape::Of(island, end)}, .bounds = {Vec3(-15), Vec3(15)}});
        // The mover's table lists area 7 alone. A link of area 8 finds no entry there, and the
        // first test expects Parabola for it.
        surface.Object().Add<NavLink>({.endPoint = end, .area = method ? 7 : 8});
        surface.ConnectLinks();

        SceneObject& bot = AddObject("Bot");
        NavAgent& agent = bot.Add<NavAgent>({.speed = speed});
        auto& mover = bot.Add<AgentLinkMover>({.navMeshLinkTraversalTypes = {{method.value_or(Method::Teleport), 7}}});
        Crossing crossing;
        float started = 0;
        mover.onLinkStart.Connect(bot, [&](Method used) {
            crossing.method = used;
            started = Time::Now();
        });
        mover.onLinkEnd.Connect(bot, [&](Method) {
            crossing.seconds = Time::Now() - started;
            crossing.facing = bot.Forward();
        });
        EXPECT_TRUE(agent.SetDestination(end));
        mover.Respawn();
        // The condition doubles as the sampler: it notes the bot's position each time it is asked,
        // until the agent has no path left.
        RunUntil([&] {
            crossing.places.push_back(bot.Position());
            return !agent.HasPath();
        });
        EXPECT_LT(glm::distance(bot.Position(), end), 0.25f);
        return crossing;
    }
};

TEST_F(AgentLinkMoverTest, EachMethodTakesItsTimeAndItsHeight) {
    struct Case {
        std::optional<Method> method;
        float seconds;
        float peak;
    };
    // Ten metres at a speed of 4 make the 2.5 seconds of Curve and NormalSpeed. Parabola takes its
    // own second whatever the speed, and peaks at 2.
    for (const Case& test : {Case{std::nullopt, 1, 2},
                             {Method::Curve, 2.5f, 0},
                             {Method::NormalSpeed, 2.5f, 0},
                             {Method::Teleport, 0, 0}}) {
        const Crossing crossing = Cross(test.method, {0, 0, 10});
        EXPECT_EQ(crossing.method, test.method.value_or(Method::Parabola));
        EXPECT_NEAR(crossing.seconds, test.seconds, 0.05f);
        // Lets the highest place lie from 0.01 below the peak to 0.21 above it, so 1.99 to 2.21
        // for Parabola.
        EXPECT_NEAR(crossing.Highest(), test.peak + 0.1f, 0.11f);
    }
}

TEST_F(AgentLinkMoverTest, ALadderIsClimbedAboveItsLowerEndFacingItsUpperEnd) {
    for (const float rise : {5.0f, -5.0f}) {
        const Crossing crossing = Cross(Method::Ladder, {0, rise, 3});
        EXPECT_NEAR(crossing.facing.z, rise > 0 ? 1 : -1, 0.001f);
        int onLadder = 0;
        for (const Vec3& place : crossing.places) {
            // Keeps the middle four metres of the climb, heights 0.5 to 4.5 for a rise of 5, and
            // so leaves out the stepping on and off. The ladder stands at the lower end: z is 0
            // going up and 3 going down.
            if (std::abs(place.y - rise / 2) > 2) continue;
            EXPECT_NEAR(place.z, rise > 0 ? 0 : 3, 0.01f);
            ++onLadder;
        }
        EXPECT_NEAR(onLadder, 60, 2);
    }
}

// No time can be worked out from a length and a speed of 0, so the end has to come in the same
// instant as the start.
TEST_F(AgentLinkMoverTest, ACrossingAtNoSpeedCompletesAtOnce) {
    for (const Method method : {Method::Parabola, Method::Curve, Method::NormalSpeed}) {
        EXPECT_EQ(Cross(method, {0, 0, 10}, 0).seconds, 0);
    }
}

}  // namespace
