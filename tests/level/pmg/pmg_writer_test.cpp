/*
 * Checks that level groups saved in the PMG format read back unchanged, once with scheme 0 and
 * once with scheme 1 as the test parameter. SampleGroup builds three levels that differ in size,
 * texts and parameters and hold a crossing, a key obstacle and a tap, and ExpectSameLevel compares
 * every field and grid square after a write and a read. Other tests pin the ten-byte header and
 * check that Allegro's chunk reader sees the same body. They also check that file and memory reads
 * re-encode to identical bytes and that the saving setting picks the scheme. Oversized texts, data
 * or level counts must fail with ERR_OVERFLOW without touching an existing file.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "ground/errors/error_registry.h"
#include "ground/settings/settings.h"
#include "level/model/level_corners.h"
#include "level/pmg/pmg_bytes.h"
#include "level/pmg/pmg_file.h"
#include "tests/level/level_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

// The salt makes the three levels differ: it gives widths of 7, 8 and 9, passwords of 0, 100 and
// 200 'p' characters, and parameters of 100 * p + salt. Keys of 800 and -800 and a sprite pool of
// 20000000 need more than a byte or sixteen bits, so truncation on write would show up.
std::unique_ptr<Level> SampleLevel(const char* name, int salt)
{
    auto level = std::make_unique<Level>(NewTestLevel(7 + salt, 5));
    level->name = name;
    level->author = "author";
    level->password = std::string(salt * 100, 'p');
    level->text = "line one\nline two";
    level->finishedMessage = "done";
    for (int p = 0; p < kLevelParameterCount; ++p) level->parameters[p] = static_cast<std::uint16_t>(100 * p + salt);
    level->keys = {1, -2, 800, -800};
    level->tune = 4;
    level->spritePoolSize = 20000000;
    level->startViewX = -32;
    level->startViewY = 96;
    level->initialBoardOffset = -3;
    level->newBoardOffset = 12;
    level->reserved = 0;
    // The two up-left/down-right squares (2,2) and (3,3) and the two up-right/down-left squares
    // (3,2) and (2,3) meet at one point; RoundTrips asserts that this gives square (2,2) nonzero
    // corners.
    Place(*level, 2, 2, kPipeUpLeftDownRight, 1);
    Place(*level, 3, 3, kPipeUpLeftDownRight, 2);
    Place(*level, 3, 2, kPipeUpRightDownLeft, 3);
    Place(*level, 2, 3, kPipeUpRightDownLeft);
    Place(*level, 1, 1, kPipeLeftRight);
    // The key obstacle sits on the left-right pipe at (1,1); the EXPECT fails the calling test if
    // SetObstacle refuses it.
    EXPECT_TRUE(SetObstacle(*level, 1, 1, kFirstKey + 3));
    Place(*level, 0, 2, kChickensTap);
    return level;
}

// groupWord 0x12345 does not fit in sixteen bits, and RoundTrips expects only 0x2345 back, stored
// as header bytes 0x23 and 0x45. The empty text and the 300-character finished message cover both
// ends of string length.
LevelGroup SampleGroup()
{
    LevelGroup group;
    group.name = "Group";
    group.author = "Someone";
    group.text = "";
    group.password = "Secret";
    group.finishedMessage = std::string(300, 'f');
    group.groupWord = 0x12345;
    group.data = {0, 1, 2, 255};
    group.dataLength = 4;
    // Only the third level is named "third", so a current pointer that lands on the wrong level
    // also shows up as a name mismatch.
    for (int i = 0; i < 3; ++i) AppendLevel(group, SampleLevel(i == 2 ? "third" : "level", i));
    group.current = LevelAt(group, 2);
    return group;
}

// Width and height are ASSERTed because a failed ASSERT returns from this function, so the loop
// never indexes b.grid past its size when the sizes differ. The index is streamed so a failure
// names the square.
void ExpectSameLevel(const Level& a, const Level& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.author, b.author);
    EXPECT_EQ(a.password, b.password);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.finishedMessage, b.finishedMessage);
    EXPECT_EQ(a.parameters, b.parameters);
    EXPECT_EQ(a.keys, b.keys);
    EXPECT_EQ(a.tune, b.tune);
    EXPECT_EQ(a.spritePoolSize, b.spritePoolSize);
    EXPECT_EQ(a.startViewX, b.startViewX);
    EXPECT_EQ(a.startViewY, b.startViewY);
    EXPECT_EQ(a.initialBoardOffset, b.initialBoardOffset);
    EXPECT_EQ(a.newBoardOffset, b.newBoardOffset);
    EXPECT_EQ(a.reserved, b.reserved);
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (std::size_t i = 0; i < a.grid.size(); ++i) {
        EXPECT_EQ(a.grid[i].layers, b.grid[i].layers) << i;
        EXPECT_EQ(a.grid[i].corners, b.grid[i].corners) << i;
        EXPECT_EQ(a.grid[i].obstacle, b.grid[i].obstacle) << i;
    }
}

// gtest builds a new fixture for each test, so each test gets its own TempDir. TearDown restores
// the settings that TheSettingChoosesTheScheme changes.
class PmgWrite : public testing::TestWithParam<std::uint16_t> {
protected:
    void SetUp() override { RegisterIoErrors(); }
    void TearDown() override { ResetSettingsToDefaults(); }
    TempDir dir;
    // path is initialised from dir, which works only because dir is declared first and so is
    // constructed first.
    std::string path = dir.File("group.pmg");
};

TEST_P(PmgWrite, RoundTrips)
{
    const LevelGroup group = SampleGroup();
    ASSERT_NE(group.levels[0]->Square(2, 2).corners, 0u) << "the sample has a crossing";
    // Expected header layout: 'p' 'M', the pair 0 7, the scheme as a big-endian word, the level
    // count 3 as a big-endian word, then the low sixteen bits of groupWord, 0x23 0x45.
    ASSERT_EQ(WriteLevelGroupWithScheme(path, group, GetParam()), RESULT_OK);
    const auto bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 10u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 10),
              (std::vector<unsigned char>{'p', 'M', 0, 7, 0, static_cast<unsigned char>(GetParam()), 0, 3, 0x23, 0x45}));

    PmgReadResult result;
    ASSERT_EQ(ReadLevelGroup(path, &result), RESULT_OK);
    const LevelGroup& read = *result.group;
    EXPECT_EQ(result.compressionScheme, GetParam());
    EXPECT_EQ(read.name, group.name);
    EXPECT_EQ(read.author, group.author);
    EXPECT_EQ(read.text, group.text);
    EXPECT_EQ(read.password, group.password);
    EXPECT_EQ(read.finishedMessage, group.finishedMessage);
    // Only the low sixteen bits of 0x12345 survive the header.
    EXPECT_EQ(read.groupWord, 0x2345u);
    EXPECT_EQ(read.data, group.data);
    EXPECT_EQ(read.dataLength, 4u);
    ASSERT_EQ(LevelCount(read), 3u);
    // current is saved as a position and must map back to index 2 in the group that was read.
    EXPECT_EQ(PositionOf(read, read.current), 2);
    for (int i = 0; i < 3; ++i) ExpectSameLevel(*read.levels[i], *group.levels[i]);
}

// The file is made in memory; the library's own chunk reader must still read
// it as if the library had written it.
TEST_P(PmgWrite, TheLibrarysChunkReaderReadsWhatIsWritten)
{
    const LevelGroup group = SampleGroup();
    std::string plain;
    // The plain scheme-0 encoding is the reference for the chunk body, whatever scheme the file
    // itself uses.
    ASSERT_EQ(EncodeLevelGroup(group, 0, &plain), RESULT_OK);
    ASSERT_EQ(WriteLevelGroupWithScheme(path, group, GetParam()), RESULT_OK);
    PACKFILE* file = pack_fopen(path.c_str(), F_READ);
    ASSERT_NE(file, nullptr);
    char header[10];
    ASSERT_EQ(pack_fread(header, sizeof header, file), 10);
    // The packing flag is set only for scheme 1, matching how the file was written.
    PACKFILE* chunk = pack_fopen_chunk(file, GetParam() == 1);
    ASSERT_NE(chunk, nullptr);
    std::string body;
    for (int c; (c = pack_getc(chunk)) != EOF;) body.push_back(static_cast<char>(c));
    // pack_fclose_chunk returns the parent file, which is then closed as well.
    pack_fclose(pack_fclose_chunk(chunk));
    // The plain file is the header, the chunk's two sizes, then the body.
    EXPECT_EQ(body, plain.substr(18));
}

// Both groups are re-encoded and must equal each other and the written bytes. This holds only if
// reading loses nothing and encoding is deterministic.
TEST_P(PmgWrite, ReadsTheSameFromMemoryAsFromTheFile)
{
    ASSERT_EQ(WriteLevelGroupWithScheme(path, SampleGroup(), GetParam()), RESULT_OK);
    const auto bytes = ReadBytes(path);
    PmgReadResult fromFile, fromMemory;
    ASSERT_EQ(ReadLevelGroup(path, &fromFile), RESULT_OK);
    ASSERT_EQ(ReadLevelGroupBytes(bytes.data(), bytes.size(), &fromMemory), RESULT_OK);
    std::string again, other;
    ASSERT_EQ(EncodeLevelGroup(*fromFile.group, GetParam(), &again), RESULT_OK);
    ASSERT_EQ(EncodeLevelGroup(*fromMemory.group, GetParam(), &other), RESULT_OK);
    EXPECT_EQ(again, other);
    EXPECT_EQ(again, std::string(bytes.begin(), bytes.end()));
}

// Every TEST_P above runs once with scheme 0 and once with scheme 1.
INSTANTIATE_TEST_SUITE_P(Schemes, PmgWrite, testing::Values(0, 1));

// The repeated 'p' passwords and the 300 'f' characters give scheme 1 something to pack, so its
// file must come out smaller than scheme 0's.
TEST_F(PmgWrite, PackingShrinksARepetitiveGroup)
{
    LevelGroup group = SampleGroup();
    ASSERT_EQ(WriteLevelGroupWithScheme(path, group, 0), RESULT_OK);
    const auto plain = ReadBytes(path).size();
    ASSERT_EQ(WriteLevelGroupWithScheme(path, group, 1), RESULT_OK);
    EXPECT_LT(ReadBytes(path).size(), plain);
}

TEST_F(PmgWrite, TheSettingChoosesTheScheme)
{
    const LevelGroup group = SampleGroup();
    // Byte 5 is the low byte of the scheme word, so setting 5 writing 0 shows that an unknown
    // scheme falls back to 0.
    for (const auto& [setting, written] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{5, 0}}) {
        settings::compressionschemetouseforsaving = static_cast<std::uint16_t>(setting);
        ASSERT_EQ(WriteLevelGroup(path, group), RESULT_OK);
        EXPECT_EQ(ReadBytes(path).at(5), written) << setting;
    }
}

TEST_F(PmgWrite, TextsLongerThanAFileHoldsOverflow)
{
    LevelGroup group = SampleGroup();
    // A text of 0x8000 characters is too long to write; it is then cleared so that the second
    // failure comes only from 0x8000 bytes of group data.
    group.levels[1]->text = std::string(0x8000, 'x');
    EXPECT_EQ(WriteLevelGroupWithScheme(path, group, 0), ERR_OVERFLOW);
    group.levels[1]->text = "";
    group.data.assign(0x8000, 1);
    EXPECT_EQ(WriteLevelGroupWithScheme(path, group, 0), ERR_OVERFLOW);
}

TEST_F(PmgWrite, MoreLevelsThanACurrentPositionCanNameOverflow)
{
    LevelGroup group;
    // With 256 levels, the write must fail with ERR_OVERFLOW; after one level is removed, 255
    // levels with current on the last one are accepted.
    for (int i = 0; i < 256; ++i) AppendLevel(group, std::make_unique<Level>(NewTestLevel(1, 1)));
    EXPECT_EQ(WriteLevelGroupWithScheme(path, group, 1), ERR_OVERFLOW);
    group.levels.pop_back();
    // current is set to the last remaining level, position 254, which the read must report back.
    group.current = group.levels.back().get();
    ASSERT_EQ(WriteLevelGroupWithScheme(path, group, 1), RESULT_OK);
    PmgReadResult result;
    ASSERT_EQ(ReadLevelGroup(path, &result), RESULT_OK);
    EXPECT_EQ(PositionOf(*result.group, result.group->current), 254);
}

TEST_F(PmgWrite, AnUnwritablePathFails)
{
    // A path in a missing directory gives some negative result code; /dev/full accepts the open
    // but fails the write with ENOSPC, which must map to ERR_IO_DEVICE_FULL.
    EXPECT_LT(WriteLevelGroupWithScheme(dir.File("missing/dir/group.pmg"), SampleGroup(), 0), 0);
    EXPECT_EQ(WriteLevelGroupWithScheme("/dev/full", SampleGroup(), 1), ERR_IO_DEVICE_FULL);
}

// A group that cannot be written fails before the file it would replace is
// touched.
TEST_F(PmgWrite, AGroupThatCannotBeWrittenLeavesTheOldFile)
{
    ASSERT_EQ(WriteLevelGroupWithScheme(path, SampleGroup(), 1), RESULT_OK);
    const auto before = ReadBytes(path);
    LevelGroup group = SampleGroup();
    // A name of 0x8000 characters overflows, so this second write must fail.
    group.name = std::string(0x8000, 'n');
    EXPECT_EQ(WriteLevelGroupWithScheme(path, group, 1), ERR_OVERFLOW);
    EXPECT_EQ(ReadBytes(path), before);
    // Exactly one entry in the directory means the failed write left no extra file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

} // namespace
