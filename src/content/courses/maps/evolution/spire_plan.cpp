/*
 * Computes once where the islands of the climb lie, from a table of rises, sizes and gaps per
 * tier, and answers lookups from that layout. Bearing and height accumulate from island to island,
 * so changing one entry moves all the later ones.
 */
#include "content/courses/maps/evolution/spire_plan.h"

#include <algorithm>
#include <vector>

namespace Spire {

namespace {

constexpr float kTerraceRadius = 5.5f;
constexpr float kSummitRadius = 9;

struct Tier {
    std::vector<float> rises;
    float radius;
    float gap;
    int cups;
};

// With the heights of jump_tiers.json, a flight of 1 to 6 jumps at full power rises 4, 9.5, 17.5, 28.5, 43.5 and 62.5
// m.
const std::array<Tier, kTiers>& Tiers() {
    static const std::array<Tier, kTiers> kTable{{
        {{1.2f, 1.4f, 1.6f, 2.2f, 2.7f, 2.9f}, 2.5f, 1.1f, 1},
        {{4.8f, 5.4f, 6, 6.8f}, 3.1f, 2.2f, 4},
        {{11, 12, 13}, 3.7f, 2.8f, 12},
        {{20.5f, 21.5f, 22}, 4.3f, 3.2f, 30},
        {{33, 34}, 5, 3.6f, 75},
        {{49, 49}, 5.5f, 4, 0},
    }};
    return kTable;
}

std::vector<Island> LayOut() {
    std::vector<Island> islands;
    float bearing = 0;
    float height = 0;
    for (int index = 0; index < kTiers; ++index) {
        const Tier& tier = Tiers()[index];
        for (const float& rise : tier.rises) {
            // Compared by address, as the last tier holds 49 twice and a comparison by value would
            // make both its islands terraces. The loop variable must stay a reference for this.
            const bool isTerrace = &rise == &tier.rises.back();
            const float radius = !isTerrace ? tier.radius : index + 1 < kTiers ? kTerraceRadius : kSummitRadius;
            if (!islands.empty()) {
                const float chord = islands.back().radius + tier.gap + radius;
                // Turns the distance between centres into an angle on the orbit. Radii of 2.5 with
                // a gap of 1.1 give a chord of 6.1, hence 2 * asin(6.1 / 30), about 23.5 degrees.
                bearing += 2 * glm::degrees(std::asin(chord / (2 * kOrbitRadius)));
            }
            height += rise;
            islands.push_back({OnOrbit(bearing, kOrbitRadius, height), radius, bearing, index, isTerrace});
        }
    }
    return islands;
}

}  // namespace

Vec3 OnOrbit(float bearing, float radius, float height) {
    return kAxis + Euler(0, -bearing, 0) * -kForward * radius + kUp * height;
}

std::span<const Island> Islands() {
    static const std::vector<Island> kIslands = LayOut();
    return kIslands;
}

const Island& TerraceOf(int tier) {
    // The tier must be 0 to 5, since the result is dereferenced without a check for the end.
    return *std::ranges::find_if(Islands(),
                                 [tier](const Island& island) { return island.isTerrace && island.tier == tier; });
}

int CupsOf(int tier) { return Tiers().at(tier).cups; }

}  // namespace Spire
