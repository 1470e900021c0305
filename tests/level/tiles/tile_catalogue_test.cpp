/*
 * Checks TileCatalogue::Build and the built-in catalogue. ShippedProperties parses the built-in
 * exit source into TileProperties; tests damage copies of them and expect Build to return
 * ERR_SANITY, or to succeed and fill in the missing data. The rest use BuiltInTiles to check that
 * Counterpart's mirror and turn mappings agree with each tile's flip and rotation counts and with
 * its mapped openings. They also check the fixed counterparts, reads outside the table and
 * FindPipe.
 */
#include <gtest/gtest.h>

#include "level/tiles/tile_catalogue.h"
#include "level/tiles/tile_exit_source.h"

namespace {

std::vector<TileProperties> ShippedProperties()
{
    std::vector<TileExitRecord> records;
    std::string problem;
    // The parser's problem text is streamed so a failing parse says why. The properties are still
    // returned, possibly empty.
    EXPECT_EQ(ParseTileExitSource(BuiltInTileExitSource(), &records, &problem), RESULT_OK) << problem;
    return PropertiesOf(records);
}

// Only the result code matters here, so the built catalogue is dropped.
ResultCode BuildFrom(const std::vector<TileProperties>& properties)
{
    std::unique_ptr<TileCatalogue> catalogue;
    return TileCatalogue::Build(properties, &catalogue);
}

TEST(TileCatalogue, ShippedExitDataBuilds) { EXPECT_EQ(BuildFrom(ShippedProperties()), RESULT_OK); }

TEST(TileCatalogue, MalformedExitTextFailsTheLoad)
{
    // Seven characters, eight with a '2', nine, and none are all rejected; each case starts from a
    // fresh copy so it carries only that one fault.
    for (const char* exit : {"0011000", "00110002", "001100000", ""}) {
        auto properties = ShippedProperties();
        properties[5].exit = exit;
        EXPECT_EQ(BuildFrom(properties), ERR_SANITY) << exit;
    }
}

TEST(TileCatalogue, ExitOfEntryTextsAreDecimalDirections)
{
    auto properties = ShippedProperties();
    // Tile 157 (dead-end) opens everywhere; rewrite two of its entries.
    properties[157].ext[3] = "-1";
    properties[157].ext[4] = "7";
    std::unique_ptr<TileCatalogue> catalogue;
    // EXT texts are decimal: "-1" becomes NoDirection with no path, and "7" becomes direction 7.
    ASSERT_EQ(TileCatalogue::Build(properties, &catalogue), RESULT_OK);
    EXPECT_EQ(catalogue->ExitOfEntry(157, 3), NoDirection);
    EXPECT_EQ(catalogue->ExitOfEntry(157, 4), 7);
    EXPECT_EQ(catalogue->PathOf(157, 3), nullptr);

    // An exit that is no Direction would be used as an index later.
    properties[157].ext[4] = "9";
    EXPECT_EQ(BuildFrom(properties), ERR_SANITY);
}

TEST(TileCatalogue, OrdinaryPipesMustBeTwoWayAndTheStraightOnesFixed)
{
    auto swapped = ShippedProperties();
    // Swapping tiles 1 and 3 keeps every pipe two-way, so the failure can only come from the
    // straight pipes sitting at the wrong indices.
    std::swap(swapped[1], swapped[3]);
    EXPECT_EQ(BuildFrom(swapped), ERR_SANITY);

    auto oneWay = ShippedProperties();
    // Removing only the left entry of tile 3 leaves its other end routed, which makes the pipe
    // one-way.
    oneWay[3].ext[DirLeft] = "-1";
    EXPECT_EQ(BuildFrom(oneWay), ERR_SANITY);
}

TEST(TileCatalogue, NociTilesTakeTheExitsOfTheirInterchangePart)
{
    auto properties = ShippedProperties();
    // Leave only the control pipe's exits on a NOCI tile, as an artist might.
    for (auto& ext : properties[78].ext) ext = "-1";
    // The up and down entries route to each other, so tile 78 keeps only its control pipe.
    properties[78].ext[DirUp] = "7";
    properties[78].ext[DirDown] = "6";
    std::unique_ptr<TileCatalogue> catalogue;
    ASSERT_EQ(TileCatalogue::Build(properties, &catalogue), RESULT_OK);
    // Wherever tile 46, the interchange part of tile 78, routes an entry, the built tile 78 must
    // route it the same way; the control pipe's up-to-down routing must also remain.
    for (Direction d = 0; d < kDirectionCount; ++d) {
        if (IsDirection(catalogue->ExitOfEntry(46, d))) {
            EXPECT_EQ(catalogue->ExitOfEntry(78, d), catalogue->ExitOfEntry(46, d)) << d;
        }
    }
    EXPECT_EQ(catalogue->ExitOfEntry(78, DirUp), DirDown);
}

TEST(TileCatalogue, MirroringTwiceAndTurningEightTimesGiveTheTileBack)
{
    const TileCatalogue& tiles = BuiltInTiles();
    for (TileIndex t = 0; t < kPlaceableTileCount; ++t) {
        const TileTransform& tr = tiles.Transform(t);
        // Counterpart is applied twice with the same mapping; a mirror done twice must give the
        // original tile.
        const auto twice = [&](TileMapping m) { return tiles.Counterpart(tiles.Counterpart(t, m), m); };
        if (tr.horizontalFlipCount >= 2) { EXPECT_EQ(twice(TileMapping::MirrorLeftRight), t); }
        if (tr.verticalFlipCount >= 2) { EXPECT_EQ(twice(TileMapping::MirrorTopBottom), t); }
        // The test requires eight TurnClockwise steps, and then four QuarterLeft steps, each to
        // bring the tile back to t.
        if (tr.rotationCount >= 4) {
            TileIndex turned = t;
            for (int i = 0; i < 8; ++i) turned = tiles.Counterpart(turned, TileMapping::TurnClockwise);
            EXPECT_EQ(turned, t) << t;
            for (int i = 0; i < 4; ++i) turned = tiles.Counterpart(turned, TileMapping::QuarterLeft);
            EXPECT_EQ(turned, t) << t;
        }
    }
}

TEST(TileCatalogue, EveryPermittedBlockOperationHasItsCounterpart)
{
    const TileCatalogue& tiles = BuiltInTiles();
    for (TileIndex t = 0; t < kPlaceableTileCount; ++t) {
        const TileTransform& tr = tiles.Transform(t);
        // Flip counts of at least 2 and rotation counts of at least 4 mark an operation as
        // permitted, and every permitted one must find a real tile.
        if (tr.horizontalFlipCount >= 2) { EXPECT_NE(tiles.Counterpart(t, TileMapping::MirrorLeftRight), NoTile) << t; }
        if (tr.verticalFlipCount >= 2) { EXPECT_NE(tiles.Counterpart(t, TileMapping::MirrorTopBottom), NoTile) << t; }
        if (tr.rotationCount >= 4) {
            EXPECT_NE(tiles.Counterpart(t, TileMapping::QuarterLeft), NoTile) << t;
            EXPECT_NE(tiles.Counterpart(t, TileMapping::QuarterRight), NoTile) << t;
        }
    }
}

TEST(TileCatalogue, ACounterpartHasTheMappedOpenings)
{
    const TileCatalogue& tiles = BuiltInTiles();
    for (TileMapping m : {TileMapping::MirrorLeftRight, TileMapping::MirrorTopBottom, TileMapping::TurnClockwise,
                          TileMapping::QuarterLeft})
        for (TileIndex t = 1; t < kPlaceableTileCount; ++t) {
            const TileIndex c = tiles.Counterpart(t, m);
            // The empty tile 0, tiles that map to themselves or to nothing, and the reserved pipe
            // are skipped. The reserved pipe maps to the empty tile, whose exits are not the
            // mapped ones.
            if (c == NoTile || c == t || t == kReservedPipe) continue;
            EXPECT_EQ(tiles.Exits(c), MapExitMask(DirectionMapOf(m), tiles.Exits(t))) << t;
        }
}

TEST(TileCatalogue, FixedCounterparts)
{
    const TileCatalogue& tiles = BuiltInTiles();
    const TileMapping all[] = {TileMapping::MirrorLeftRight, TileMapping::MirrorTopBottom,
                               TileMapping::TurnAnticlockwise, TileMapping::TurnClockwise};
    for (TileMapping m : all) {
        EXPECT_EQ(tiles.Counterpart(kEmptyTile, m), kEmptyTile);
        // The reserved pipe maps to the empty tile under every mapping; taps, splitter, dead end
        // and exit map to themselves.
        EXPECT_EQ(tiles.Counterpart(kReservedPipe, m), kEmptyTile);
        for (TileIndex own : {kChickensTap, kDucksEggsTap, kSplitter, kDeadEnd, kExit})
            EXPECT_EQ(tiles.Counterpart(own, m), own) << own;
    }
}

TEST(TileCatalogue, TapsAndExitsCannotBeTurnedOrFlippedSideways)
{
    const TileCatalogue& tiles = BuiltInTiles();
    for (TileIndex t : {kChickensTap, kDucksEggsTap, kExit}) {
        // Taps and exit must stay facing the level edge, so their horizontal flip count is below 2
        // and their rotation count below 4. Only the taps also forbid vertical flips.
        EXPECT_LT(tiles.Transform(t).horizontalFlipCount, 2) << t;
        EXPECT_LT(tiles.Transform(t).rotationCount, 4) << t;
    }
    EXPECT_LT(tiles.Transform(kChickensTap).verticalFlipCount, 2);
    EXPECT_LT(tiles.Transform(kDucksEggsTap).verticalFlipCount, 2);
}

TEST(TileCatalogue, IndicesOutsideTheTableReadAsNothing)
{
    const TileCatalogue& tiles = BuiltInTiles();
    // Negative, past-the-end and NoTile indices must read as no exits, no routing and no
    // counterpart rather than index the table.
    for (TileIndex t : {-1, 173, 255, NoTile}) {
        EXPECT_EQ(tiles.Exits(t), 0u);
        EXPECT_EQ(tiles.ExitOfEntry(t, DirLeft), NoDirection);
        EXPECT_EQ(tiles.Counterpart(t, TileMapping::MirrorLeftRight), NoTile);
    }
    EXPECT_EQ(tiles.ExitOfEntry(1, NoDirection), NoDirection);
    // IndexOf maps a reference returned by Entry back to its index.
    EXPECT_EQ(tiles.IndexOf(tiles.Entry(42)), 42);
}

TEST(TileCatalogue, FindPipeByOpenings)
{
    const TileCatalogue& tiles = BuiltInTiles();
    // FindPipe matches the exact pair of opening bits.
    EXPECT_EQ(tiles.FindPipe(DirectionBit(DirLeft) | DirectionBit(DirRight)), kPipeLeftRight);
    EXPECT_EQ(tiles.FindPipe(DirectionBit(DirUpRight) | DirectionBit(DirDownLeft)), kPipeUpRightDownLeft);
    // A single opening, or a mask that is not any ordinary pipe's pair, finds no tile.
    EXPECT_EQ(tiles.FindPipe(DirectionBit(DirLeft)), NoTile);
    EXPECT_EQ(tiles.FindPipe(0x13), NoTile);
}

} // namespace
