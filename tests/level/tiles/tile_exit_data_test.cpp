// The shipped exit data: what the game and the construction set rely on.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "level/tiles/tile_catalogue.h"

namespace {

const TileCatalogue& tiles = BuiltInTiles();

// Each set bit of an ExitMask is one opening, so the bit count is the number of openings.
int Openings(ExitMask mask) { return __builtin_popcount(mask); }

// Eight directions give 8 * 7 / 2 = 28 unordered pairs, so 28 two-opening pipes with distinct
// masks cover every pair exactly once.
TEST(TileExitData, OrdinaryPipesAreTheTwentyEightPairs)
{
    std::set<ExitMask> pairs;
    for (TileIndex j = kFirstPipe; j <= kLastPipe; ++j) {
        EXPECT_EQ(Openings(tiles.Exits(j)), 2) << j;
        pairs.insert(tiles.Exits(j));
    }
    EXPECT_EQ(pairs.size(), 28u);
    EXPECT_EQ(tiles.Exits(kPipeLeftRight), DirectionBit(DirLeft) | DirectionBit(DirRight));
    EXPECT_EQ(tiles.Exits(kPipeUpDown), DirectionBit(DirUp) | DirectionBit(DirDown));
    EXPECT_EQ(tiles.Exits(kPipeUpLeftDownRight), DirectionBit(DirUpLeft) | DirectionBit(DirDownRight));
    EXPECT_EQ(tiles.Exits(kPipeUpRightDownLeft), DirectionBit(DirUpRight) | DirectionBit(DirDownLeft));
}

// An object arriving at any opening finds the layer and a path to follow.
TEST(TileExitData, EveryOpeningLeadsSomewhere)
{
    // Routing may exist without an opening, as on the taps, so the two conditions are checked
    // separately. Any routed entry must also have a path.
    for (TileIndex t = 1; t < kPlaceableTileCount; ++t)
        for (Direction d = 0; d < kDirectionCount; ++d) {
            const Direction e = tiles.ExitOfEntry(t, d);
            if (tiles.Exits(t) & DirectionBit(d)) { EXPECT_TRUE(IsDirection(e)) << t << " entry " << d; }
            if (IsDirection(e)) { EXPECT_NE(tiles.PathOf(t, d), nullptr) << t << " entry " << d; }
        }
}

TEST(TileExitData, InterchangeStatesShareOpeningsButRouteDifferently)
{
    std::set<std::pair<ExitMask, std::array<Direction, 8>>> shapes;
    // Interchanges come in pairs t and t + 1 that share their openings but route differently; the
    // 24 distinct shapes show that no pair repeats another.
    for (TileIndex t = kFirstInterchange; t <= kLastPlainInterchange; t += 2) {
        EXPECT_EQ(tiles.Exits(t), tiles.Exits(t + 1)) << t;
        EXPECT_NE(tiles.Entry(t).exitOfEntry, tiles.Entry(t + 1).exitOfEntry) << t;
        shapes.insert({tiles.Exits(t), tiles.Entry(t).exitOfEntry});
    }
    EXPECT_EQ(shapes.size(), 24u);
}

TEST(TileExitData, NociTilesAreTheirInterchangeOverTheControlPipe)
{
    for (TileIndex t = kFirstNoci; t <= kLastNoci; ++t) {
        const TileIndex part = InterchangePartOf(t);
        const TileIndex pipe = ControlPipeOf(t);
        // The control pipe and the interchange never share an edge, so both stay reachable.
        EXPECT_EQ(tiles.Exits(part) & tiles.Exits(pipe), 0u) << t;
        EXPECT_EQ(tiles.Exits(t), tiles.Exits(part) | tiles.Exits(pipe)) << t;
        for (Direction d = 0; d < kDirectionCount; ++d) {
            const Direction expected =
                IsDirection(tiles.ExitOfEntry(part, d)) ? tiles.ExitOfEntry(part, d) : tiles.ExitOfEntry(pipe, d);
            EXPECT_EQ(tiles.ExitOfEntry(t, d), expected) << t << " entry " << d;
        }
    }
}

// Counterparts are found by searching; two identical tiles in one range
// would make the search ambiguous.
TEST(TileExitData, TilesAreDistinctWithinEachSearchRange)
{
    // Ranges are inclusive; indices outside them, such as 29, 110 and 111, belong to no search.
    // Within a range, each tile's openings and routing together must be unique, so the set size
    // must equal the range's tile count.
    const std::pair<TileIndex, TileIndex> ranges[] = {{1, 28},    {30, 109},  {112, 115}, {116, 119},
                                                      {120, 123}, {124, 127}, {128, 135}, {136, 143},
                                                      {144, 151}, {152, 155}};
    for (const auto& [first, last] : ranges) {
        std::set<std::pair<ExitMask, std::array<Direction, 8>>> seen;
        for (TileIndex t = first; t <= last; ++t) seen.insert({tiles.Exits(t), tiles.Entry(t).exitOfEntry});
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(last - first + 1)) << first;
    }
}

TEST(TileExitData, TapsAndExitOpenOnlyIntoTheLevel)
{
    EXPECT_EQ(tiles.Exits(kChickensTap), DirectionBit(DirRight));
    EXPECT_EQ(tiles.Exits(kDucksEggsTap), DirectionBit(DirDown));
    EXPECT_EQ(tiles.Exits(kExit), DirectionBit(DirLeft));
    // Taps release their objects from beyond the level's edge.
    EXPECT_EQ(tiles.ExitOfEntry(kChickensTap, DirLeft), DirRight);
    EXPECT_EQ(tiles.ExitOfEntry(kDucksEggsTap, DirUp), DirDown);
    EXPECT_NE(tiles.PathOf(kChickensTap, DirLeft), nullptr);
    EXPECT_NE(tiles.PathOf(kDucksEggsTap, DirUp), nullptr);
}

TEST(TileExitData, EightOrientationTilesFaceTheirIndexModuloEight)
{
    for (Direction k = 0; k < kDirectionCount; ++k) {
        // Tile kFirstSpacewarp + k opens only towards k.
        EXPECT_EQ(tiles.Exits(kFirstSpacewarp + k), DirectionBit(k));
        // The twin sends its object out through the opening, from the centre.
        EXPECT_EQ(tiles.ExitOfEntry(kFirstSpacewarp + k, Opposite(k)), k);
        // Separators with 3 and 6 openings always include the input k. Entering at Opposite(d)
        // leaves through d, which is a path from the far side straight through the centre.
        for (TileIndex first : {kFirstSeparator2, kFirstSeparator5}) {
            const TileIndex t = first + k;
            EXPECT_TRUE(tiles.Exits(t) & DirectionBit(k)) << t;
            // Objects leave through any opening from the centre, and through the input.
            for (Direction d = 0; d < kDirectionCount; ++d)
                if (tiles.Exits(t) & DirectionBit(d)) { EXPECT_EQ(tiles.ExitOfEntry(t, Opposite(d)), d) << t; }
        }
        EXPECT_EQ(Openings(tiles.Exits(kFirstSeparator2 + k)), 3);
        EXPECT_EQ(Openings(tiles.Exits(kFirstSeparator5 + k)), 6);
    }
}

TEST(TileExitData, FourOrientationTilesAreTheFourStraightLines)
{
    const TileIndex lines[] = {kPipeLeftRight, kPipeUpDown, kPipeUpLeftDownRight, kPipeUpRightDownLeft};
    // Each of these five families has four tiles in the same order as the four straight pipes,
    // with the same openings and routing.
    for (TileIndex first : {kFirstColouredNest, kFirstUncolouredNest, kFirstIncubator, kFirstDelay, kFirstCounter})
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(tiles.Exits(first + k), tiles.Exits(lines[k])) << first + k;
            EXPECT_EQ(tiles.Entry(first + k).exitOfEntry, tiles.Entry(lines[k]).exitOfEntry) << first + k;
        }
}

} // namespace
