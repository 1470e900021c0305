// The kind of a game object: four bits that are its properties and also pick
// its animation set. For eggs the two low bits are the colour instead of the
// superfowl and radioactive bits.
#pragma once

#include <cstdint>

using ObjectKind = std::uint8_t;

constexpr ObjectKind kKindSuperBit = 0x1;
constexpr ObjectKind kKindRadioactiveBit = 0x2;
constexpr ObjectKind kKindEggBit = 0x4;
constexpr ObjectKind kKindDuckBit = 0x8;

constexpr ObjectKind kChicken = 0;
constexpr ObjectKind kSuperChicken = 1;
constexpr ObjectKind kRadioactiveChicken = 2;
constexpr ObjectKind kRadioactiveSuperChicken = 3;
constexpr ObjectKind kFirstChickenEgg = 4; // 4..7: green, red, blue, yellow
constexpr ObjectKind kDuck = 8;
constexpr ObjectKind kSuperDuck = 9;
constexpr ObjectKind kRadioactiveDuck = 10;
constexpr ObjectKind kRadioactiveSuperDuck = 11;
constexpr ObjectKind kDuckEgg = 12;
constexpr int kObjectKindCount = 13;
// Marks a free pool slot.
constexpr ObjectKind kNoKind = 0xFF;

using EggColour = std::uint32_t; // 0 green, 1 red, 2 blue, 3 yellow
constexpr int kEggColourCount = 4;

constexpr bool IsValidKind(ObjectKind k) { return k < kObjectKindCount; }
constexpr bool IsEgg(ObjectKind k) { return (k & kKindEggBit) != 0; }
constexpr bool IsFowl(ObjectKind k) { return !IsEgg(k); }
constexpr bool IsDuckSpecies(ObjectKind k) { return (k & kKindDuckBit) != 0; }
constexpr bool IsChickenSpecies(ObjectKind k) { return !IsDuckSpecies(k); }
constexpr bool IsSuperfowl(ObjectKind k) { return IsFowl(k) && (k & kKindSuperBit) != 0; }
constexpr bool IsRadioactive(ObjectKind k) { return IsFowl(k) && (k & kKindRadioactiveBit) != 0; }
constexpr EggColour ColourOfEgg(ObjectKind k) { return k & 0x3u; }
constexpr ObjectKind ChickenEggOf(EggColour c) { return static_cast<ObjectKind>(kFirstChickenEgg + (c & 0x3u)); }

// The counter block of an object: its species.
enum CounterSide { ChickenSide = 0, DuckSide = 1 };
constexpr CounterSide SideOf(ObjectKind k) { return IsDuckSpecies(k) ? DuckSide : ChickenSide; }
