/*
 * Finds the display name and sprite of an equipment category, or the sprite of a rank, by a linear
 * search through a short list. The first matching entry answers, so a duplicate further down has
 * no effect.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "accessory/equip_types.h"
#include "engine/graphics/paint/sprite.h"

namespace AccessorySystem {

struct EquipTypeSprite {
    EquipType equipType{};
    std::string name;
    Sprite sprite;
};

/// The name and icon of each tab. A category without an entry gives empty ones.
struct EquipTypeSpriteList {
    std::vector<EquipTypeSprite> equipTypeSprites;

    Sprite GetEquipTypeSprite(EquipType type) const { return Entry(type).sprite; }
    std::string GetEquipTypeString(EquipType type) const { return Entry(type).name; }

    // Returns a copy because a miss has no element to refer to. Both getters above read through
    // it, so a category's name and icon come from the same entry.
    EquipTypeSprite Entry(EquipType type) const {
        const auto found = std::ranges::find(equipTypeSprites, type, &EquipTypeSprite::equipType);
        return found == equipTypeSprites.end() ? EquipTypeSprite{} : *found;
    }
};

struct EquipItemRankSprite {
    EquipItemRank state{};
    Sprite sprite;
};

struct EquipItemRankSpriteList {
    std::vector<EquipItemRankSprite> stateSprites;

    Sprite GetRankSprite(EquipItemRank rank) const {
        const auto found = std::ranges::find(stateSprites, rank, &EquipItemRankSprite::state);
        // A rank without an entry gives a default sprite.
        return found == stateSprites.end() ? Sprite() : found->sprite;
    }
};

}  // namespace AccessorySystem
