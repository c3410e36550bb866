#pragma once

#include <array>

namespace AccessorySystem {

/// A category of the catalogue, and a tab of the wardrobe.
enum class EquipType { AccessoryPack, CharacterSkin, Head, Body, Hand, Foot, Back };
/// A place on the body.
enum class EquipSlot { Head, Body, LeftHand, Foot, Back, RightHand };
enum class EquipItemUnlockType { Free, Gem, Reward, IAP };
enum class EquipItemRank { Common, Rare, Epic, Legendary };

inline constexpr std::array kEquipTypes{EquipType::AccessoryPack, EquipType::CharacterSkin, EquipType::Head,
                                        EquipType::Body,          EquipType::Hand,          EquipType::Foot,
                                        EquipType::Back};
inline constexpr std::array kEquipSlots{EquipSlot::Head, EquipSlot::Body, EquipSlot::LeftHand,
                                        EquipSlot::Foot, EquipSlot::Back, EquipSlot::RightHand};

/// Stands for "none" wherever an id is stored.
inline constexpr int kNoItem = -1;

}  // namespace AccessorySystem

/// The names are part of saved keys and analytics values. A number that is no value of its type gives "Unknown".
const char* ToString(AccessorySystem::EquipType type);
const char* ToString(AccessorySystem::EquipSlot slot);
const char* ToString(AccessorySystem::EquipItemUnlockType type);
