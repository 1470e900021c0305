#include <gtest/gtest.h>

#include "tests/tools/group_comparison.h"
#include "level/model/level_editing.h"
#include "level/pmg/pmg_file.h"
#include "tools/coopla-tool/level_text/level_text_reader.h"
#include "tools/coopla-tool/level_text/level_text_writer.h"
#include "tests/support/temp_dir.h"

namespace {

std::unique_ptr<LevelGroup> ReadBack(const std::string& text)
{
    LevelText parsed;
    LevelTextError error;
    EXPECT_TRUE(ReadLevelGroupText(text, &parsed, &error)) << DescribeTextError(error) << "\n" << text;
    return std::move(parsed.group);
}

std::unique_ptr<Level> PlayableLevel()
{
    auto level = std::make_unique<Level>();
    EXPECT_EQ(NewLevel(*level), RESULT_OK);
    EXPECT_NE(PlaceObject(*level, 0, 1, kChickensTap, 0), kNoLayer);
    for (int x = 1; x < 19; ++x) EXPECT_NE(PlaceObject(*level, x, 1, kPipeLeftRight, x % 4), kNoLayer);
    EXPECT_NE(PlaceObject(*level, 19, 1, kExit, 2), kNoLayer);
    EXPECT_NE(PlaceObject(*level, 5, 1, ObjectOfObstacle(kBomb), 0), kNoLayer);
    return level;
}

// Two diagonal pipes crossing where four squares meet, with the corner flags
// the construction set gives them: whichever was laid last lies on top.
void LayCrossing(Level& level, int x, int y, bool slashOnTop)
{
    const auto diagonal = [&](TileIndex tile, int ax, int ay, int bx, int by) {
        EXPECT_NE(PlaceObject(level, ax, ay, tile, 0), kNoLayer);
        EXPECT_NE(PlaceObject(level, bx, by, tile, 0), kNoLayer);
    };
    if (slashOnTop) {
        diagonal(kPipeUpLeftDownRight, x, y, x + 1, y + 1);
        diagonal(kPipeUpRightDownLeft, x + 1, y, x, y + 1);
    } else {
        diagonal(kPipeUpRightDownLeft, x + 1, y, x, y + 1);
        diagonal(kPipeUpLeftDownRight, x, y, x + 1, y + 1);
    }
}

// Everything a file can hold, including what the construction set would
// never make.
std::unique_ptr<LevelGroup> UnusualGroup()
{
    auto group = std::make_unique<LevelGroup>();
    EXPECT_EQ(NewGroup(*group), RESULT_OK);
    group->levels.clear();
    group->name = "Quotes \" and \\ backslashes";
    // Every byte its length says, a NUL among them.
    constexpr char kOddBytes[] = "bytes \x01\x7F\xFF\0 and a tab\t";
    group->author = std::string(kOddBytes, sizeof kOddBytes - 1);
    group->text = "three\nlines\n";
    group->password = "Secret";
    group->finishedMessage = "";
    group->groupWord = 0x12345;
    group->data = {0, 1, 0x7F, 0x80, 0xFF};
    group->dataLength = 5;

    EXPECT_EQ(AppendLevel(*group, PlayableLevel()), RESULT_OK);

    auto odd = std::make_unique<Level>();
    EXPECT_EQ(NewLevel(*odd), RESULT_OK);
    odd->name = "";
    odd->text = "\n";
    odd->parameters = {0, 65535, 1, 2, 3, 4, 5, 6, 7, 8};
    odd->keys = {-800, 800, INT32_MIN, INT32_MAX};
    odd->tune = 255;
    odd->spritePoolSize = 0xFFFFFFFF;
    odd->startViewX = -32;
    odd->startViewY = 12345;
    odd->initialBoardOffset = -128;
    odd->newBoardOffset = 127;
    odd->reserved = 200;
    LayCrossing(*odd, 2, 2, true);
    LayCrossing(*odd, 6, 2, false);
    LevelSquare& rules = odd->Square(3, 6);
    rules.layers[0] = {kChickensTap, 3, 0};     // a tap away from the edge, with a type it lacks
    odd->Square(4, 6).layers[2] = {kPipeUpDown, 1, 0}; // below an empty layer
    odd->Square(4, 6).obstacle = kFirstEggColour;    // an egg colour on a pipe
    odd->Square(5, 6).obstacle = 40;                 // no such obstacle
    odd->Square(6, 6).corners = 0x9;                 // flags with no crossing behind them
    odd->Square(7, 6).layers[0] = {kEmptyTile, 2, 0};
    odd->Square(8, 6).layers = {TileLayer{1, 0, 0}, TileLayer{2, 0, 0}, TileLayer{7, 0, 0}, TileLayer{8, 0, 0}};
    EXPECT_EQ(AppendLevel(*group, std::move(odd)), RESULT_OK);

    auto tiny = std::make_unique<Level>();
    EXPECT_EQ(NewLevel(*tiny), RESULT_OK);
    EXPECT_EQ(CreateGrid(*tiny, 1, 1), RESULT_OK);
    EXPECT_EQ(AppendLevel(*group, std::move(tiny)), RESULT_OK);

    group->current = group->levels[1].get();
    return group;
}

// So many different squares that one character per square is not enough.
std::unique_ptr<LevelGroup> CrowdedGroup()
{
    auto group = std::make_unique<LevelGroup>();
    EXPECT_EQ(NewGroup(*group), RESULT_OK);
    Level& level = *group->levels.front();
    EXPECT_EQ(CreateGrid(level, kMaxLevelSide, kMaxLevelSide), RESULT_OK);
    for (std::size_t i = 0; i < level.grid.size(); ++i) {
        LevelSquare& square = level.grid[i];
        square.layers[0] = {static_cast<TileIndex>(i % kPlaceableTileCount), static_cast<TileType>(i / 159 % 4), 0};
        square.obstacle = static_cast<ObstacleCode>(i / 636 % 38);
    }
    return group;
}

TEST(LevelTextRoundTrip, UnusualGroupReadsBackTheSame)
{
    const std::unique_ptr<LevelGroup> group = UnusualGroup();
    const std::string text = WriteLevelGroupText(*group, std::nullopt);
    const std::unique_ptr<LevelGroup> back = ReadBack(text);
    ASSERT_TRUE(back);
    EXPECT_SAME_GROUP(*group, *back);
    EXPECT_NE(text.find("rules              = unchecked"), std::string::npos) << text;
}

TEST(LevelTextRoundTrip, CrowdedLevelUsesWiderCellsAndReadsBack)
{
    const std::unique_ptr<LevelGroup> group = CrowdedGroup();
    const std::string text = WriteLevelGroupText(*group, std::nullopt);
    const std::unique_ptr<LevelGroup> back = ReadBack(text);
    ASSERT_TRUE(back);
    EXPECT_SAME_GROUP(*group, *back);
    const std::size_t map = text.find("  map\n");
    ASSERT_NE(map, std::string::npos);
    const std::size_t row = map + 6;
    EXPECT_GT(text.find('\n', row) - row, 4 + kMaxLevelSide) << "expected more than one character per square";
}

TEST(LevelTextRoundTrip, NewGroupReadsBackTheSame)
{
    LevelGroup group;
    ASSERT_EQ(NewGroup(group), RESULT_OK);
    const std::unique_ptr<LevelGroup> back = ReadBack(WriteLevelGroupText(group, std::nullopt));
    ASSERT_TRUE(back);
    EXPECT_SAME_GROUP(group, *back);
}

class CrossingRoundTrip : public testing::TestWithParam<bool> {};

// The text leaves out the corners of a crossing whose up-left/down-right pipe
// lies on top, and writes them for the other kind.
TEST_P(CrossingRoundTrip, CornersFollowTheText)
{
    LevelGroup group;
    ASSERT_EQ(NewGroup(group), RESULT_OK);
    LayCrossing(*group.levels.front(), 2, 2, GetParam());
    const std::string text = WriteLevelGroupText(group, std::nullopt);
    EXPECT_EQ(text.find("corners:") != std::string::npos, GetParam()) << text;
    const std::unique_ptr<LevelGroup> back = ReadBack(text);
    ASSERT_TRUE(back);
    EXPECT_SAME_GROUP(group, *back);
}

INSTANTIATE_TEST_SUITE_P(EitherPipeOnTop, CrossingRoundTrip, testing::Bool());

// A diagonal pipe laid through a corner point covers its neighbours' corners;
// a hand-written map without corners gets the same bits as laying it.
TEST(LevelTextCorners, ADiagonalWithoutCrossingNeedsNoCornersInTheText)
{
    LevelGroup group;
    ASSERT_EQ(NewGroup(group), RESULT_OK);
    Level& level = *group.levels.front();
    ASSERT_NE(PlaceObject(level, 2, 2, kPipeUpLeftDownRight, 0), kNoLayer);
    ASSERT_NE(PlaceObject(level, 3, 3, kPipeUpLeftDownRight, 0), kNoLayer);
    ASSERT_NE(level.Square(3, 2).corners, 0u);
    ASSERT_NE(level.Square(2, 3).corners, 0u);

    const std::string text = WriteLevelGroupText(group, std::nullopt);
    EXPECT_EQ(text.find("corners:"), std::string::npos) << text;
    const std::unique_ptr<LevelGroup> back = ReadBack(text);
    ASSERT_TRUE(back);
    EXPECT_SAME_GROUP(group, *back);
}

// What a file cannot hold: the reader gives empty layers type 0 and refuses
// obstacles beyond 37.
void MakeStorable(LevelGroup& group)
{
    for (const std::unique_ptr<Level>& level : group.levels)
        for (LevelSquare& square : level->grid) {
            for (TileLayer& layer : square.layers)
                if (layer.tile == kEmptyTile) layer.type = 0;
            if (square.obstacle > kLastObstacle) square.obstacle = kNoObstacle;
        }
}

class PmgRoundTrip : public testing::TestWithParam<std::uint16_t> {};

// A file dumped and built again is the same file, byte for byte.
TEST_P(PmgRoundTrip, DumpThenBuildGivesTheSameBytes)
{
    TempDir dir;
    const std::unique_ptr<LevelGroup> group = UnusualGroup();
    MakeStorable(*group);
    const std::string original = dir.File("original.pmg");
    ASSERT_EQ(WriteLevelGroupWithScheme(original, *group, GetParam()), RESULT_OK);

    PmgReadResult read;
    ASSERT_EQ(ReadLevelGroup(original, &read), RESULT_OK);
    const std::string text = WriteLevelGroupText(*read.group, read.compressionScheme);
    LevelText parsed;
    LevelTextError error;
    ASSERT_TRUE(ReadLevelGroupText(text, &parsed, &error)) << DescribeTextError(error);
    ASSERT_EQ(parsed.compression, std::optional<std::uint16_t>(GetParam()));
    const std::string rebuilt = dir.File("rebuilt.pmg");
    ASSERT_EQ(WriteLevelGroupWithScheme(rebuilt, *parsed.group, *parsed.compression), RESULT_OK);
    EXPECT_EQ(ReadBytes(rebuilt), ReadBytes(original));
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, PmgRoundTrip, testing::Values(0, 1));

} // namespace
