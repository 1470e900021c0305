/*
 * Tests for ReadLevelGroup against files written by FixtureWriter. They cover old tile, type and
 * obstacle numbers converted to today's, defaults for fields old versions lack, and errors for bad
 * headers and for missing, cut or damaged files. Each test writes one file into a temporary
 * directory and reads it into the fixture's result. The result's group, version, compression
 * scheme and mended-square count are then checked. A failed read can still hand back a partial
 * group, and out-of-range square values are replaced with a warning rather than failing the read.
 */
#include <gtest/gtest.h>

#include "ground/errors/error_registry.h"
#include "level/pmg/pmg_file.h"
#include "tests/level/pmg/pmg_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class PmgRead : public testing::Test {
protected:
    // Registers the IO error codes before each test, and the cut-file test checks the text of one
    // of them.
    void SetUp() override { RegisterIoErrors(); }

    // Both helpers write to the same path, so each read sees only the last file written.
    ResultCode Read(const FixtureGroup& group)
    {
        FixtureWriter(group).Write(path);
        return ReadLevelGroup(path, &result);
    }
    ResultCode ReadFrom(const std::vector<unsigned char>& bytes)
    {
        WriteBytes(path, bytes);
        return ReadLevelGroup(path, &result);
    }

    TempDir dir;
    std::string path = dir.File("group.pmg");
    PmgReadResult result;
};

// One 1 by 1 level holding the given square, the smallest group any version can store.
FixtureGroup OneSquareGroup(std::uint16_t version, FixtureSquare square)
{
    FixtureGroup group;
    group.version = version;
    FixtureLevel level;
    level.squares = {square};
    group.levels = {level};
    return group;
}

struct ConversionCase {
    std::uint16_t version;
    std::uint8_t tile;
    std::uint8_t type;
    std::uint8_t obstacle;
    std::uint8_t underTile; // layer 1, for the old duck direction
    TileIndex expectedTile;
    TileType expectedType;
    ObstacleCode expectedObstacle;
};

class PmgConversion : public PmgRead, public testing::WithParamInterface<ConversionCase> {};

TEST_P(PmgConversion, TilesAndObstaclesReadInTodaysNumbering)
{
    const ConversionCase& c = GetParam();
    FixtureSquare square;
    square.tiles[0] = c.tile;
    square.types[0] = c.type;
    square.tiles[1] = c.underTile;
    square.obstacle = c.obstacle;
    // Only layer 0 and the obstacle are checked. Layer 1 is set for the cases where the tile
    // underneath changes an old duck code.
    ASSERT_EQ(Read(OneSquareGroup(c.version, square)), RESULT_OK);
    const LevelSquare& read = result.group->levels.at(0)->Square(0, 0);
    EXPECT_EQ(read.layers[0].tile, c.expectedTile);
    EXPECT_EQ(read.layers[0].type, c.expectedType);
    EXPECT_EQ(read.obstacle, c.expectedObstacle);
}

// Each case gives the version and the stored tile, type, obstacle and layer-1 tile, then the
// expected tile, type and obstacle.
INSTANTIATE_TEST_SUITE_P(
    Versions, PmgConversion,
    testing::Values(
        // version 6
        ConversionCase{6, 120, 0, 0, 0, 110, 0, 0}, ConversionCase{6, 110, 2, 0, 0, 120, 2, 0},
        ConversionCase{6, 114, 1, 0, 0, 116, 1, 0}, ConversionCase{6, 117, 0, 0, 0, 125, 0, 0},
        ConversionCase{6, 122, 1, 0, 0, 156, 1, 0}, ConversionCase{6, 125, 3, 0, 0, 133, 3, 0},
        ConversionCase{6, 130, 0, 0, 0, 138, 0, 0}, ConversionCase{6, 136, 2, 0, 0, 158, 2, 0},
        ConversionCase{6, 150, 1, 0, 0, 150, 1, 0}, ConversionCase{6, 1, 3, 20, 0, 1, 3, 30},
        ConversionCase{6, 1, 0, 12, 0, 1, 0, 12},
        // version 5: everything from 128 up moved by 4 first
        ConversionCase{5, 128, 1, 0, 0, 140, 1, 0}, ConversionCase{5, 130, 0, 0, 0, 142, 0, 0},
        ConversionCase{5, 2, 0, 10, 0, 2, 0, 18}, ConversionCase{5, 2, 0, 12, 0, 2, 0, 37},
        // version 4: tile 130 swaps its types
        ConversionCase{4, 130, 0, 0, 0, 142, 1, 0}, ConversionCase{4, 130, 3, 0, 0, 142, 0, 0},
        ConversionCase{4, 1, 0, 12, 0, 1, 0, 35}, ConversionCase{4, 7, 0, 12, 0, 7, 0, 33},
        ConversionCase{4, 8, 0, 12, 0, 8, 0, 32}, ConversionCase{4, 1, 0, 9, 0, 1, 0, 17},
        ConversionCase{4, 1, 0, 8, 0, 1, 0, 8},
        // version 3: taps, nests and incubators were elsewhere
        ConversionCase{3, 114, 2, 0, 0, 120, 0, 0}, ConversionCase{3, 117, 1, 0, 0, 120, 3, 0},
        ConversionCase{3, 119, 0, 0, 0, 121, 1, 0}, ConversionCase{3, 110, 2, 0, 0, 116, 2, 0},
        ConversionCase{3, 112, 1, 0, 0, 124, 1, 0}, ConversionCase{3, 124, 1, 0, 0, 110, 1, 0},
        ConversionCase{3, 126, 2, 0, 0, 158, 2, 0}, ConversionCase{3, 127, 3, 0, 0, 143, 0, 0},
        ConversionCase{3, 128, 1, 0, 0, 132, 1, 0}, ConversionCase{3, 122, 1, 0, 0, 156, 1, 0},
        ConversionCase{3, 0, 3, 0, 0, 0, 0, 0},
        // a duck on a bend over a straight pipe faces left: the topmost tile decides
        ConversionCase{3, 3, 0, 12, 0, 3, 0, 34}, ConversionCase{3, 0, 0, 12, 2, 0, 0, 37},
        // versions 0 to 2 store no types
        ConversionCase{2, 1, 0, 11, 0, 1, 0, 19}, ConversionCase{2, 111, 0, 0, 0, 117, 0, 0},
        ConversionCase{1, 121, 0, 0, 0, 121, 3, 0}, ConversionCase{0, 116, 0, 0, 0, 120, 2, 0}));

TEST_F(PmgRead, OldVersionsFillWhatTheyLackWithDefaults)
{
    // Each version from 0 to 6 writes two identical levels with the second one current. Fields the
    // version lacks must come back as the defaults shown. Version 0 stores no current index, so
    // the first level stays current.
    for (std::uint16_t version = 0; version <= 6; ++version) {
        SCOPED_TRACE(version);
        FixtureGroup group = OneSquareGroup(version, FixtureSquare{});
        group.levels.push_back(group.levels[0]);
        group.current = 1;
        // The result is reset each round so that nothing from the previous version's read affects
        // the checks.
        result = PmgReadResult{};
        ASSERT_EQ(Read(group), RESULT_OK);
        const LevelGroup& g = *result.group;
        EXPECT_EQ(result.version, version);
        EXPECT_EQ(g.name, version >= 1 ? "group" : "untitled");
        EXPECT_EQ(g.author, version >= 1 ? "someone" : "");
        EXPECT_EQ(g.text, "group text");
        EXPECT_EQ(g.password, "secret");
        EXPECT_EQ(g.finishedMessage, kDefaultGroupFinishedMessage);
        EXPECT_EQ(g.groupWord, version >= 3 ? 5u : 1u);
        EXPECT_EQ(g.dataLength, 0u);
        ASSERT_EQ(LevelCount(g), 2u);
        EXPECT_EQ(PositionOf(g, g.current), version >= 1 ? 1 : 0);
        const Level& level = *g.levels[0];
        EXPECT_EQ(level.author, version >= 1 ? "author" : "");
        EXPECT_EQ(level.finishedMessage, "");
        const auto p = level.parameters;
        EXPECT_EQ(p[ChickensAtStart], version >= 1 ? 11 : 10);
        EXPECT_EQ(p[ChickenReleaseDelay], version >= 5 ? 33 : 60);
        EXPECT_EQ(p[TimeLimit], version >= 1 ? 55 : 180);
        EXPECT_EQ(p[LevelSpeed], version >= 6 ? 66 : 60);
        EXPECT_EQ(p[TimeToLayEggSuperfowl], version >= 6 ? 111 : 10);
        EXPECT_EQ(level.spritePoolSize, version == 6 ? 2048u : 1024u);
        EXPECT_EQ(level.tune, 0);
        EXPECT_EQ(level.initialBoardOffset, 9);
        EXPECT_EQ(level.newBoardOffset, 5);
        EXPECT_EQ(level.startViewX, 0);
    }
}

TEST_F(PmgRead, CornersFromVersionOne)
{
    FixtureSquare square;
    // Only the low four bits of the corners byte are kept, so 0xF5 reads as 0x5.
    square.corners = 0xF5;
    ASSERT_EQ(Read(OneSquareGroup(1, square)), RESULT_OK);
    EXPECT_EQ(result.group->levels[0]->Square(0, 0).corners, 0x5u);
}

TEST_F(PmgRead, NotAPmgFile)
{
    // A magic in the wrong case is rejected before any group is made.
    EXPECT_EQ(ReadFrom({'P', 'M', 0, 7}), ERR_PMG_INVALID);
    EXPECT_EQ(result.group, nullptr);
}

TEST_F(PmgRead, FutureVersion)
{
    // Version 8 is refused, but the version read is still reported in the result.
    EXPECT_EQ(ReadFrom({'p', 'M', 0, 8, 0, 0}), ERR_PMG_FUTURE_VERSION);
    EXPECT_EQ(result.version, 8);
    EXPECT_EQ(result.group, nullptr);
}

TEST_F(PmgRead, UnknownCompressionFailsBeforeAnyGroupExists)
{
    FixtureGroup group = OneSquareGroup(7, FixtureSquare{});
    // The writer stores scheme 2 unpacked. The reader rejects the scheme, reports it, and makes no
    // group.
    group.scheme = 2;
    EXPECT_EQ(Read(group), ERR_PMG_COMPRESSION);
    EXPECT_EQ(result.compressionScheme, 2);
    EXPECT_EQ(result.group, nullptr);
}

TEST_F(PmgRead, EmptyFileEndsEarly)
{
    // An empty file and a file with only one magic byte both end before the header is complete.
    EXPECT_EQ(ReadFrom({}), ERR_IO_EOF);
    EXPECT_EQ(ReadFrom({'p'}), ERR_IO_EOF);
    EXPECT_EQ(result.group, nullptr);
}

TEST_F(PmgRead, MissingFile)
{
    EXPECT_EQ(ReadLevelGroup(dir.File("nothing.pmg"), &result), ERR_IO_NOT_FOUND);
}

TEST_F(PmgRead, ACutFileHandsBackWhatWasRead)
{
    FixtureGroup group;
    for (const char* name : {"one", "two", "three"}) {
        FixtureLevel level;
        level.name = name;
        level.width = 20;
        level.height = 13;
        // Square 5, which is column 5 of row 0, is marked so that it can be found in the partly
        // read third level.
        level.squares.assign(260, FixtureSquare{});
        level.squares[5].tiles[0] = 1;
        group.levels.push_back(level);
    }
    FixtureWriter(group).Write(path);
    std::vector<unsigned char> bytes = ReadBytes(path);
    // In version 7 each square takes 4 tiles + 4 types + corners + obstacle = 10 bytes, so each
    // level's grid is 2600 bytes. Cutting 1000 bytes lands inside the third grid after its first
    // squares.
    bytes.resize(bytes.size() - 1000); // the middle of the third level's squares
    EXPECT_EQ(ReadFrom(bytes), ERR_IO_EOF);
    ASSERT_NE(result.group, nullptr);
    ASSERT_EQ(LevelCount(*result.group), 3u);
    const Level& third = *result.group->levels[2];
    EXPECT_EQ(third.name, "three");
    EXPECT_EQ(third.width, 20u);
    EXPECT_TRUE(third.HasGrid());
    EXPECT_EQ(third.Square(5, 0).layers[0].tile, 1);
    // The cut file never reached the current-index byte, so the first level is current.
    EXPECT_EQ(result.group->current, FirstLevel(*result.group));
    EXPECT_STREQ(ErrorText(ERR_IO_EOF), "End of file.");
}

struct DamageCase {
    const char* what;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t levelCount;
    std::uint8_t tile;
    std::uint8_t type;
    std::uint8_t obstacle;
    ResultCode expected;
};

class PmgDamage : public PmgRead, public testing::WithParamInterface<DamageCase> {};

// Damaged numbers fail cleanly instead of asking for absurd memory or
// leaving values the game would index with.
TEST_P(PmgDamage, FailsWithAPartialGroup)
{
    const DamageCase& c = GetParam();
    FixtureSquare square;
    square.tiles[0] = c.tile;
    square.types[0] = c.type;
    square.obstacle = c.obstacle;
    // In version 7 the level count goes in the header, and the single stored square stays while
    // width and height vary.
    FixtureGroup group = OneSquareGroup(7, square);
    group.levels[0].width = c.width;
    group.levels[0].height = c.height;
    group.levelCount = c.levelCount;
    EXPECT_EQ(Read(group), c.expected) << c.what;
    // Even on failure a group is returned, holding what was read before the damage.
    ASSERT_NE(result.group, nullptr);
}

// Zero sizes give ERR_SANITY, and sizes or counts past the limits give ERR_PMG_CORRUPT. A count of
// 2 with only one level stored runs out of bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, PmgDamage,
    testing::Values(DamageCase{"zero width", 0, 1, 1, 0, 0, 0, ERR_SANITY},
                    DamageCase{"zero height", 1, 0, 1, 0, 0, 0, ERR_SANITY},
                    DamageCase{"huge width", 0xFFFFFFFF, 1, 1, 0, 0, 0, ERR_PMG_CORRUPT},
                    DamageCase{"huge square count", 0x10000, 0x10000, 1, 0, 0, 0, ERR_PMG_CORRUPT},
                    DamageCase{"width just over the limit", 129, 1, 1, 0, 0, 0, ERR_PMG_CORRUPT},
                    DamageCase{"too many levels", 1, 1, 256, 0, 0, 0, ERR_PMG_CORRUPT},
                    DamageCase{"more levels than stored", 1, 1, 2, 1, 0, 0, ERR_IO_EOF}));

struct MendCase {
    const char* what;
    std::uint16_t version;
    FixtureSquare square;
    TileIndex tile;
    TileType type;
    ObstacleCode obstacle;
};

class PmgMend : public PmgRead, public testing::WithParamInterface<MendCase> {};

// A value out of range in a square is replaced and reading goes on to the
// end: the level after the damaged square is read whole.
TEST_P(PmgMend, ABadSquareIsEmptiedAndTheRestIsRead)
{
    const MendCase& c = GetParam();
    // Each level is 2 by 1: the damaged square, then a valid tile 5. The level is copied so that a
    // second level follows the damage.
    FixtureGroup group = OneSquareGroup(c.version, c.square);
    group.levels[0].width = 2;
    group.levels[0].squares.push_back(FixtureSquare{});
    group.levels[0].squares[1].tiles[0] = 5;
    group.levels.push_back(group.levels[0]);
    group.levels[1].name = "after";
    // Mending makes the read return WARN_SALVAGED rather than an error.
    EXPECT_EQ(Read(group), WARN_SALVAGED) << c.what;
    EXPECT_EQ(result.squaresMended, 2u); // the bad square in both levels
    ASSERT_EQ(LevelCount(*result.group), 2u);
    for (const std::unique_ptr<Level>& level : result.group->levels) {
        const LevelSquare& mended = level->Square(0, 0);
        EXPECT_EQ(mended.layers[0].tile, c.tile) << c.what;
        EXPECT_EQ(mended.layers[0].type, c.type) << c.what;
        EXPECT_EQ(mended.obstacle, c.obstacle) << c.what;
        EXPECT_EQ(level->Square(1, 0).layers[0].tile, 5);
    }
    EXPECT_EQ(result.group->levels[1]->name, "after");
}

FixtureSquare SquareOf(std::uint8_t tile, std::uint8_t type, std::uint8_t obstacle)
{
    FixtureSquare square;
    square.tiles[0] = tile;
    square.types[0] = type;
    square.obstacle = obstacle;
    return square;
}

// Only the faulty part is reset. A bad tile empties the tile and its type, a bad type zeroes just
// the type, and a bad obstacle zeroes just the obstacle.
INSTANTIATE_TEST_SUITE_P(
    Table, PmgMend,
    testing::Values(MendCase{"tile beyond the catalogue", 7, SquareOf(200, 2, 0), kEmptyTile, 0, 0},
                    MendCase{"exit-less picture as a tile", 7, SquareOf(160, 0, 0), kEmptyTile, 0, 0},
                    MendCase{"type beyond every tile's", 7, SquareOf(5, 4, 0), 5, 0, 0},
                    MendCase{"unknown obstacle", 7, SquareOf(1, 2, 38), 1, 2, 0},
                    // an old duck code beyond the conversion table
                    MendCase{"old duck beyond the table", 4, SquareOf(1, 0, 13), 1, 0, 0}));

TEST_F(PmgRead, ValuesInRangeAreNeverMended)
{
    // Tile 158, type 3, obstacle 37 and a tile in layer 3 are all in range, so none of them is
    // mended.
    FixtureGroup group = OneSquareGroup(7, SquareOf(158, 3, 37));
    group.levels[0].squares[0].tiles[3] = 1;
    ASSERT_EQ(Read(group), RESULT_OK);
    EXPECT_EQ(result.squaresMended, 0u);
    const LevelSquare& square = result.group->levels[0]->Square(0, 0);
    EXPECT_EQ(square.layers[0].tile, 158);
    EXPECT_EQ(square.layers[0].type, 3);
    EXPECT_EQ(square.layers[3].tile, 1);
    EXPECT_EQ(square.obstacle, 37);
}

TEST_F(PmgRead, ACurrentLevelPastTheEndLeavesTheFirst)
{
    FixtureGroup group = OneSquareGroup(7, FixtureSquare{});
    // Index 9 in a one-level group is ignored without an error, and the first level stays current.
    group.current = 9;
    ASSERT_EQ(Read(group), RESULT_OK);
    EXPECT_EQ(result.group->current, FirstLevel(*result.group));
}

} // namespace
