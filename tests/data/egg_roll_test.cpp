/*
 * Draws many eggs from small tables and compares how often RollEgg gives each pet with the
 * expected share, including tables with unknown pets, zero weights or nothing at all.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/pets/gacha_data.h"
#include "data/pets/pet_list_asset.h"

TEST(EggRollTest, GivesKnownPetsInProportionToTheirWeights) {
    constexpr int kNothing = -1;
    constexpr int kUnknown = 99;
    constexpr int kDraws = 20'000;
    PetListAsset pets({{.id = 0}, {.id = 1}, {.id = 2}});
    pets.Init();
    const struct {
        std::vector<EggShopItem> items;
        std::map<int, double> shares;
    } cases[] = {
        {{{0, 70}, {1, 20}, {2, 2.5f, 7.5f}}, {{0, 0.7}, {1, 0.2}, {2, 0.1}}},
        // Eight rolls in a row land on the unknown pet 0.9^8 of the time; the first known one is then given.
        {{{0, 0}, {kUnknown, 90}, {1, 10}}, {{0, 0.4305}, {1, 0.5695}}},
        {{{0, 0}, {1, 0}}, {{kNothing, 1}}},
        {{{kUnknown, 100}, {0, 0}}, {{0, 1}}},
        {{{kUnknown, 100}}, {{kNothing, 1}}},
        {{}, {{kNothing, 1}}},
    };
    // A fixed seed gives the same draws in each run, so the 0.01 tolerance cannot fail by chance
    // now and then.
    RandomGenerator random(7);
    for (const auto& [items, shares] : cases) {
        std::map<int, double> drawn;
        for (int draw = 0; draw < kDraws; ++draw) {
            const EggShopItem* item = RollEgg(items, &pets, random);
            drawn[item ? item->id : kNothing] += 1.0 / kDraws;
        }
        // Compared before the loop below, because drawn[id] inserts ids that are missing.
        EXPECT_EQ(drawn.size(), shares.size());
        for (const auto& [id, share] : shares) EXPECT_NEAR(drawn[id], share, 0.01) << id;
    }
}
