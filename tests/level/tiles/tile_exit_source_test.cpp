/*
 * Checks the parser for the tile exit text. Line builds one record line: the index, the
 * eight-character EXIT string, eight EXT values, then FLHC, FLVC and ROTC, and a trailing comment
 * that becomes the record's name. AllLines starts with a comment line and a blank line, then lists
 * every placeable tile in order. Tests check parsing of good text, the problem message naming the
 * faulty line, and reading the same text from a file.
 */
#include <gtest/gtest.h>

#include "level/tiles/tile_exit_source.h"
#include "tests/support/temp_dir.h"

namespace {

std::string Line(int index, const char* exit = "00110000")
{
    // EXT4 is 5 and EXT5 is 4, so one entry is routed each way; the counts are 2, 2 and 8.
    return std::to_string(index) + " " + exit + "  -1 -1 -1 -1 5 4 -1 -1  2 2 8  # tile " + std::to_string(index) + "\n";
}

std::string AllLines()
{
    std::string text = "# a comment\n\n";
    for (int i = 0; i < kPlaceableTileCount; ++i) text += Line(i);
    return text;
}

TEST(TileExitSource, ReadsOneRecordPerTile)
{
    std::vector<TileExitRecord> records;
    std::string problem;
    ASSERT_EQ(ParseTileExitSource(AllLines(), &records, &problem), RESULT_OK) << problem;
    // The leading comment and blank line yield no records, so 159 records come from the 159 tile
    // lines.
    ASSERT_EQ(records.size(), 159u);
    EXPECT_EQ(records[42].name, "tile 42");
    EXPECT_EQ(records[42].properties.exit, "00110000");
    // EXT values stay text in the record; Build converts them later.
    EXPECT_EQ(records[42].properties.ext[4], "5");
    EXPECT_EQ(records[42].properties.rotc, "8");
}

TEST(TileExitSource, TellsWhichLineIsWrong)
{
    struct Case {
        std::string text;
        const char* problem;
    } cases[] = {
        {Line(0) + Line(2), "line 2: tile index out of order"},
        {Line(0, "0011000"), "line 1: EXIT must be eight 0/1 characters"},
        {"0 00110000 -1 -1\n", "line 1: expected index, EXIT, EXT0..EXT7, FLHC, FLVC and ROTC"},
        {"0 00110000  -1 -1 -1 -1 9 4 -1 -1  2 2 8\n", "line 1: an EXT value must be -1 or a Direction 0..7"},
        {"0 00110000  -1 -1 -1 -1 x 4 -1 -1  2 2 8\n", "line 1: a number is malformed"},
        {Line(0), "1 tiles listed, 159 expected"},
    };
    for (const Case& c : cases) {
        std::vector<TileExitRecord> records;
        std::string problem;
        EXPECT_EQ(ParseTileExitSource(c.text, &records, &problem), ERR_SANITY);
        EXPECT_EQ(problem, c.problem);
    }
}

TEST(TileExitSource, ReadsAFile)
{
    TempDir dir;
    const std::string path = dir.File("exits.txt");
    const std::string text = AllLines();
    WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
    std::vector<TileExitRecord> records;
    std::string problem;
    EXPECT_EQ(ReadTileExitSource(path, &records, &problem), RESULT_OK);
    EXPECT_EQ(records.size(), 159u);
    // A missing file must give ERR_IO_NOT_FOUND, not a parse error.
    EXPECT_EQ(ReadTileExitSource(dir.File("none.txt"), &records, &problem), ERR_IO_NOT_FOUND);
}

} // namespace
