// What a TileIndex is, by range. The ranges are fixed: level files, the game
// and the construction set all rely on them.
#pragma once

#include <cstdint>

using TileIndex = std::int32_t;
using TileType = std::uint32_t;
using ColourScheme = std::int32_t;

constexpr TileIndex NoTile = 0x7FFF;
constexpr TileIndex kEmptyTile = 0;
constexpr TileIndex kPipeLeftRight = 1;
constexpr TileIndex kPipeUpDown = 2;
constexpr TileIndex kPipeUpLeftDownRight = 7;
constexpr TileIndex kPipeUpRightDownLeft = 8;
constexpr TileIndex kFirstPipe = 1;
constexpr TileIndex kLastPipe = 28;
constexpr TileIndex kReservedPipe = 29;
constexpr TileIndex kFirstInterchange = 30;
constexpr TileIndex kLastPlainInterchange = 77;
constexpr TileIndex kFirstNoci = 78;
constexpr TileIndex kLastNoci = 109;
constexpr TileIndex kChickensTap = 110;
constexpr TileIndex kDucksEggsTap = 111;
constexpr TileIndex kFirstColouredNest = 112;
constexpr TileIndex kFirstUncolouredNest = 116;
constexpr TileIndex kFirstIncubator = 120;
constexpr TileIndex kFirstDelay = 124;
constexpr TileIndex kFirstSpacewarp = 128;
constexpr TileIndex kFirstSeparator2 = 136;
constexpr TileIndex kFirstSeparator5 = 144;
constexpr TileIndex kFirstCounter = 152;
constexpr TileIndex kSplitter = 156;
constexpr TileIndex kDeadEnd = 157;
constexpr TileIndex kExit = 158;
constexpr TileIndex kPlaceableTileCount = 159;
constexpr TileIndex kTileCount = 173;

constexpr bool InRange(TileIndex t, TileIndex first, TileIndex last) { return t >= first && t <= last; }

constexpr bool IsPlaceableTile(TileIndex t) { return InRange(t, 0, kPlaceableTileCount - 1); }
constexpr bool IsOrdinaryPipe(TileIndex t) { return InRange(t, kFirstPipe, kLastPipe); }
constexpr bool IsStraightPipe(TileIndex t)
{
    return t == kPipeLeftRight || t == kPipeUpDown || t == kPipeUpLeftDownRight || t == kPipeUpRightDownLeft;
}
constexpr bool IsInterchangeFamily(TileIndex t) { return InRange(t, kFirstInterchange, kLastNoci); }
constexpr bool IsNoci(TileIndex t) { return InRange(t, kFirstNoci, kLastNoci); }
constexpr bool IsSpecialTile(TileIndex t) { return InRange(t, kChickensTap, kExit); }
constexpr bool MonopolisesSquare(TileIndex t) { return t > kLastPipe; }
constexpr bool IsTap(TileIndex t) { return t == kChickensTap || t == kDucksEggsTap; }
constexpr bool IsColouredNest(TileIndex t) { return InRange(t, kFirstColouredNest, kFirstColouredNest + 3); }
constexpr bool IsUncolouredNest(TileIndex t) { return InRange(t, kFirstUncolouredNest, kFirstUncolouredNest + 3); }
constexpr bool IsIncubator(TileIndex t) { return InRange(t, kFirstIncubator, kFirstIncubator + 3); }
constexpr bool IsDelay(TileIndex t) { return InRange(t, kFirstDelay, kFirstDelay + 3); }
constexpr bool IsSpacewarp(TileIndex t) { return InRange(t, kFirstSpacewarp, kFirstSpacewarp + 7); }
constexpr bool IsSeparator2(TileIndex t) { return InRange(t, kFirstSeparator2, kFirstSeparator2 + 7); }
constexpr bool IsSeparator5(TileIndex t) { return InRange(t, kFirstSeparator5, kFirstSeparator5 + 7); }
constexpr bool IsSeparator(TileIndex t) { return IsSeparator2(t) || IsSeparator5(t); }
constexpr bool IsCounter(TileIndex t) { return InRange(t, kFirstCounter, kFirstCounter + 3); }

// How many tile types a tile has, and the one the construction set cycles to.
TileType TypeCount(TileIndex t);
TileType NextType(TileIndex t, TileType type);
// A mirror flip swaps a separator's walls and a splitter's turning sense.
// Returns true when the type changed meaning (even if its value stayed).
bool FlipType(TileIndex t, TileType* type);

// The colour-remap row a layer is drawn with.
ColourScheme ColourSchemeOf(TileIndex t, TileType type);

// The straight pipe under a nearby-object-controlled interchange, else NoTile.
TileIndex ControlPipeOf(TileIndex t);
// The plain interchange drawn over that pipe (t - 32); NoTile outside 78..109.
TileIndex InterchangePartOf(TileIndex t);
// The other state of an interchange; false (and *t unchanged) for any other tile.
bool SwitchInterchangeTile(TileIndex* t);
