/*
 * Tests the names the level text format gives to tile layers, obstacles and corner flags, and the
 * quoting of free text. Each writer function is checked against its parser: every name must read
 * back as the value it was written from. Layers without a proper name must use the raw "tile:"
 * spelling, which still reads back. A parameterised suite lists accepted spellings, including
 * reversed pipe ends and 1-based type suffixes, and a list of strings that must be refused.
 */
#include <gtest/gtest.h>

#include <set>

#include "level/tiles/tile_catalogue.h"
#include "tools/coopla-tool/level_text/level_text_names.h"
#include "tools/coopla-tool/level_text/level_text_strings.h"

namespace {

// Every placeable tile and each of its types needs a name that avoids the raw "tile:" fallback. No
// two layers may share a name, and each name must parse back to its tile and type.
TEST(LevelTextNames, EveryTileTypeHasOwnNameThatReadsBack)
{
    std::set<std::string> seen;
    for (TileIndex t = 0; t < kPlaceableTileCount; ++t)
        for (TileType type = 0; type < TypeCount(t); ++type) {
            const std::string name = LayerName(TileLayer{t, type, 0});
            // rfind with position 0 can only match at the start, so this is a starts-with test.
            EXPECT_EQ(name.rfind("tile:", 0), std::string::npos) << "tile " << t << " type " << type << " has no name";
            EXPECT_TRUE(seen.insert(name).second) << name << " names two layers";
            const std::optional<TileLayer> back = ParseLayerName(name);
            ASSERT_TRUE(back) << name;
            EXPECT_EQ(back->tile, t) << name;
            EXPECT_EQ(back->type, type) << name;
        }
}

TEST(LevelTextNames, LayersWithoutNameAreWrittenRaw)
{
    // Each of these layers must be written in the raw "tile:" form and still parse back to the
    // same tile and type.
    for (const TileLayer layer : {TileLayer{kChickensTap, 2, 0}, TileLayer{kEmptyTile, 3, 0}, TileLayer{200, 0, 0},
                                  TileLayer{kSplitter, 3, 0}}) {
        const std::string name = LayerName(layer);
        EXPECT_EQ(name.rfind("tile:", 0), 0u) << name;
        const std::optional<TileLayer> back = ParseLayerName(name);
        ASSERT_TRUE(back) << name;
        EXPECT_EQ(back->tile, layer.tile);
        EXPECT_EQ(back->type, layer.type);
    }
}

// The name of an interchange says where its stem leads: "S>T+O".
TEST(LevelTextNames, InterchangeNamesDescribeTheirRoutes)
{
    // In "switch:L>R+UR", entering at the stem L leaves at R, and entering at UR leaves at L. When
    // there is no type suffix, end is npos, so the last substr takes the rest of the string.
    for (TileIndex t = kFirstInterchange; t <= kLastNoci; ++t) {
        const std::string name = LayerName(TileLayer{t, 0, 0});
        const std::size_t colon = name.find(':');
        const std::size_t arrow = name.find('>');
        const std::size_t plus = name.find('+');
        const std::size_t end = name.find(':', colon + 1);
        ASSERT_TRUE(colon != std::string::npos && arrow != std::string::npos && plus != std::string::npos) << name;
        const std::optional<Direction> stem = ParseDirectionCode(name.substr(colon + 1, arrow - colon - 1));
        const std::optional<Direction> target = ParseDirectionCode(name.substr(arrow + 1, plus - arrow - 1));
        const std::optional<Direction> other = ParseDirectionCode(name.substr(plus + 1, end - plus - 1));
        ASSERT_TRUE(stem && target && other) << name;
        EXPECT_EQ(Tiles().ExitOfEntry(t, *stem), *target) << name;
        EXPECT_EQ(Tiles().ExitOfEntry(t, *other), *stem) << name;
        // Noci tiles and switches share this range and differ only in their prefix.
        EXPECT_EQ(name.rfind(IsNoci(t) ? "noci:" : "switch:", 0), 0u) << name;
    }
}

// A spelling and the tile index and type it must parse to.
struct Spelling {
    const char* name;
    TileIndex tile;
    TileType type;
};

class LevelTextSpellings : public testing::TestWithParam<Spelling> {};

TEST_P(LevelTextSpellings, ReadAsTheLayerMeant)
{
    const std::optional<TileLayer> layer = ParseLayerName(GetParam().name);
    ASSERT_TRUE(layer) << GetParam().name;
    EXPECT_EQ(layer->tile, GetParam().tile);
    EXPECT_EQ(layer->type, GetParam().type);
}

// The type suffix counts from 1: "pipe:L-R:1" is type 0 and "pipe:U-D:4" is type 3. "pipe:R-L"
// reads the same as "pipe:L-R". "tile:110:2" is the raw form.
INSTANTIATE_TEST_SUITE_P(Accepted, LevelTextSpellings,
                         testing::Values(Spelling{"empty", 0, 0}, Spelling{"pipe:L-R", 1, 0}, Spelling{"pipe:R-L", 1, 0},
                                         Spelling{"pipe:L-R:1", 1, 0}, Spelling{"pipe:U-D:4", 2, 3},
                                         Spelling{"pipe:U-L", 3, 0}, Spelling{"blank-pipe:2", 29, 1},
                                         Spelling{"switch:L>R+UR", 46, 0}, Spelling{"switch:L>UR+R:fci", 47, 3},
                                         Spelling{"noci:L>R+UR", 78, 0}, Spelling{"noci:L>R+UR:occp", 78, 1},
                                         Spelling{"tap:chickens", 110, 0}, Spelling{"tap:duck-eggs", 111, 0},
                                         Spelling{"nest:R-L:blue", 112, 2}, Spelling{"nest:U-D:cycle-backward", 117, 2},
                                         Spelling{"incubator:DR-UL:yellow", 122, 3}, Spelling{"delay:DL-UR", 127, 0},
                                         Spelling{"spacewarp:R", 133, 0}, Spelling{"spacewarp:D:4", 135, 3},
                                         Spelling{"separator2:UL:2", 136, 1}, Spelling{"separator5:D", 151, 0},
                                         Spelling{"counter:D-U:3", 153, 2}, Spelling{"splitter", 156, 0},
                                         Spelling{"splitter:anticlockwise", 156, 2}, Spelling{"dead-end:1", 157, 0},
                                         Spelling{"exit", 158, 0}, Spelling{"exit:yellow", 158, 3},
                                         Spelling{"tile:110:2", 110, 2}));

TEST(LevelTextNames, RejectsWhatNamesNoLayer)
{
    // The refused strings include an empty name, a missing or repeated pipe end, pipe suffixes 0
    // and 5, a wrong separator or letter case, bad colours, an incomplete switch route, raw
    // indexes out of range or with too few, too many or negative fields, and obstacle or corner
    // names.
    for (const char* name : {"", "pipe", "pipe:L-L", "pipe:L-R:5", "pipe:L-R:0", "pipe:L_R", "Pipe:L-R", "nest:L-R",
                             "nest:L-R:purple", "switch:L>R", "switch:L>R+DR:fccp", "tap", "exit:pink", "tile:300:0",
                             "tile:1", "tile:1:2:3", "tile:-1:0", "bomb", "corners:UL"})
        EXPECT_FALSE(ParseLayerName(name)) << name;
}

TEST(LevelTextNames, EveryObstacleHasOwnNameThatReadsBack)
{
    std::set<std::string> seen;
    // Each obstacle code from 1 to kLastObstacle must have a unique name that reads back and is
    // not also read as a tile layer.
    for (ObstacleCode code = 1; code <= kLastObstacle; ++code) {
        const std::string name = ObstacleName(code);
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(ParseObstacleName(name), std::optional<ObstacleCode>(code)) << name;
        EXPECT_FALSE(ParseLayerName(name)) << name << " reads as a tile too";
    }
    EXPECT_EQ(ObstacleName(40), "obstacle:40");
    EXPECT_EQ(ParseObstacleName("obstacle:40"), std::optional<ObstacleCode>(40));
    // Arrow and duck codes are the first code of their kind plus a direction. The blue key is
    // kFirstKey + 2.
    EXPECT_EQ(ParseObstacleName("arrow:L"), std::optional<ObstacleCode>(kFirstArrow + DirLeft));
    EXPECT_EQ(ParseObstacleName("duck:UR"), std::optional<ObstacleCode>(kFirstDuck + DirUpRight));
    EXPECT_EQ(ParseObstacleName("key:blue"), std::optional<ObstacleCode>(kFirstKey + 2));
    for (const char* name : {"arrow", "arrow:X", "key:pink", "obstacle:256", "pipe:L-R"})
        EXPECT_FALSE(ParseObstacleName(name)) << name;
}

TEST(LevelTextNames, CornersReadBackForAllSixteenValues)
{
    // The values 0–15 cover every combination of the four corner bits; 6 is UR+DL. Parsing accepts
    // the parts in either order but refuses an empty list, a bare side, a repeated corner, a
    // trailing "+" and a misspelt prefix.
    for (CornerFlags corners = 0; corners < 16; ++corners)
        EXPECT_EQ(ParseCornersName(CornersName(corners)), std::optional<CornerFlags>(corners)) << corners;
    EXPECT_EQ(CornersName(0), "corners:none");
    EXPECT_EQ(CornersName(6), "corners:UR+DL");
    EXPECT_EQ(ParseCornersName("corners:DL+UR"), std::optional<CornerFlags>(6));
    for (const char* name : {"corners:", "corners:L", "corners:UL+UL", "corners:UL+", "corner:UL"})
        EXPECT_FALSE(ParseCornersName(name)) << name;
}

TEST(LevelTextStrings, EveryByteSurvivesQuoting)
{
    std::string text;
    // Builds a string holding each byte value 0–255 once.
    for (int byte = 0; byte < 256; ++byte) text += static_cast<char>(byte);
    const std::string quoted = QuoteText(text);
    // The quoted form may hold only printable ASCII, 0x20 to 0x7E.
    for (const char c : quoted) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "unprintable byte in " << quoted;
    const UnquoteResult back = UnquoteText(quoted);
    EXPECT_EQ(back.error, "");
    EXPECT_EQ(back.text, text);
    // consumed must equal the full quoted length, so the whole quoted text was read and nothing
    // was left over.
    EXPECT_EQ(back.consumed, quoted.size());
}

TEST(LevelTextStrings, MalformedTextsAreRefused)
{
    // These are: no opening quote, no closing quote, the unknown escape \q, \x with one digit or
    // with non-hex digits, and a backslash at the very end.
    for (const char* text : {"no quote", "\"open", "\"bad \\q escape\"", "\"\\x4\"", "\"\\xZZ\"", "\"ends in \\"})
        EXPECT_NE(UnquoteText(text).error, "") << text;
}

} // namespace
