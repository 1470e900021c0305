/*
 * Tests ReadLevelGroupText, which reads the level text format into a LevelGroup. The text starts
 * with "group" and sets keys as "key = value"; legend blocks map symbols to layer names, and each
 * level needs a map block, with blocks closed by "end". Successful reads are compared with the
 * defaults NewLevel gives. Failed reads must name the expected line and part of the message and
 * leave no group behind. Texts longer than a .pmg file can hold are refused, whether given in one
 * piece or in several.
 */
#include <gtest/gtest.h>

#include "level/model/level_completeness.h"
#include "tools/coopla-tool/level_text/level_text_reader.h"

namespace {

// A complete little level after whatever the case puts before it.
constexpr const char* kGoodLevel = "level\n"
                                   "map\n"
                                   "T--E\n"
                                   "end\n";
// The group legend defines T and E for every level. After it, kGoodLevel's row "T--E" makes a 4×1
// level of tap, two standard "-" pipes and exit.
constexpr const char* kGroupStart = "group\n"
                                    "legend\n"
                                    "T = tap:chickens\n"
                                    "E = exit\n"
                                    "end\n";

// A read failure is an EXPECT, not an ASSERT, so the error is printed. The pointer comes back
// empty and the caller's ASSERT_TRUE stops the test.
std::unique_ptr<LevelGroup> Read(const std::string& text)
{
    LevelText parsed;
    LevelTextError error;
    EXPECT_TRUE(ReadLevelGroupText(text, &parsed, &error)) << DescribeTextError(error);
    return std::move(parsed.group);
}

TEST(LevelTextReader, LeftOutKeysTakeTheDefaults)
{
    // Any key left out must match what NewLevel gives. The group defaults to the name "untitled"
    // and group word 1, and its only level becomes the current one.
    const std::unique_ptr<LevelGroup> group = Read(std::string(kGroupStart) + kGoodLevel);
    ASSERT_TRUE(group);
    Level fresh;
    ASSERT_EQ(NewLevel(fresh), RESULT_OK);
    const Level& level = *group->levels.front();
    EXPECT_EQ(level.width, 4u);
    EXPECT_EQ(level.height, 1u);
    EXPECT_EQ(level.name, fresh.name);
    EXPECT_EQ(level.parameters, fresh.parameters);
    EXPECT_EQ(level.spritePoolSize, fresh.spritePoolSize);
    EXPECT_EQ(level.initialBoardOffset, fresh.initialBoardOffset);
    EXPECT_EQ(group->name, std::optional<std::string>("untitled"));
    EXPECT_EQ(group->groupWord, 1u);
    EXPECT_EQ(CurrentLevel(*group), &level);
    EXPECT_TRUE(LevelIsComplete(level));
}

TEST(LevelTextReader, TextsContinueOnQuotedLinesAndNeedNoQuotes)
{
    // The name is trimmed of surrounding spaces. Quoted lines that follow a text key are appended
    // to it, and comment lines between the pieces are skipped. data reads hex pairs across pieces
    // in either case, ignoring spaces: "0A ff" + "10" gives 0A FF 10.
    const std::unique_ptr<LevelGroup> group = Read("group\n"
                                                   "  name = Plain words  \n"
                                                   "  text = \"one\\n\"\n"
                                                   "         \"two\"\n"
                                                   "  # a comment between the pieces\n"
                                                   "         \" three\"\n"
                                                   "  data = \"0A ff\"\n"
                                                   "         \"10\"\n"
                                                   "level\n"
                                                   "  keys = -1 2 -3 4\n"
                                                   "  map\n"
                                                   "    .\n"
                                                   "  end\n");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->name, std::optional<std::string>("Plain words"));
    EXPECT_EQ(group->text, std::optional<std::string>("one\ntwo three"));
    EXPECT_EQ(group->data, (std::vector<std::uint8_t>{0x0A, 0xFF, 0x10}));
    // keys takes exactly four signed numbers.
    EXPECT_EQ(group->levels.front()->keys, (std::array<std::int32_t, 4>{-1, 2, -3, 4}));
}

TEST(LevelTextReader, LevelSymbolsOverrideTheGroupsAndTheStandardOnes)
{
    // The level legend redefines "-" as pipe:L-R:3, which is type 2, and E as exit:red, which is
    // type 1. T still comes from the group legend, and "|" is the standard up-down pipe. rules =
    // unchecked lets the map keep that up-down pipe between left-right squares.
    const std::unique_ptr<LevelGroup> group = Read(std::string(kGroupStart) +
                                                   "level\n"
                                                   "rules = unchecked\n"
                                                   "legend\n"
                                                   "- = pipe:L-R:3\n"
                                                   "E = exit:red\n"
                                                   "end\n"
                                                   "map\n"
                                                   "T-|E\n"
                                                   "end\n");
    ASSERT_TRUE(group);
    const Level& level = *group->levels.front();
    EXPECT_EQ(level.Square(0, 0).layers[0].tile, kChickensTap);
    EXPECT_EQ(level.Square(1, 0).layers[0].type, 2u);
    EXPECT_EQ(level.Square(2, 0).layers[0].tile, kPipeUpDown);
    EXPECT_EQ(level.Square(3, 0).layers[0].type, 1u);
}

TEST(LevelTextReader, WiderCellsTakeTheirLengthFromTheLegend)
{
    // All legend symbols here are two characters, so each map cell is two characters wide.
    // Standard one-character symbols are doubled, as in "--" and "..". "Tc----Eg" is therefore 4
    // squares, and the leading spaces are not counted.
    const std::unique_ptr<LevelGroup> group = Read("group\n"
                                                   "level\n"
                                                   "legend\n"
                                                   "Tc = tap:chickens\n"
                                                   "Eg = exit\n"
                                                   "end\n"
                                                   "map\n"
                                                   "  Tc----Eg\n"
                                                   "  ........\n"
                                                   "end\n");
    ASSERT_TRUE(group);
    const Level& level = *group->levels.front();
    EXPECT_EQ(level.width, 4u);
    EXPECT_EQ(level.height, 2u);
    EXPECT_EQ(level.Square(1, 0).layers[0].tile, kPipeLeftRight);
    EXPECT_TRUE(LevelIsComplete(level));
}

// The text to read, the 1-based line the error must name, and a part of its message.
struct BadText {
    const char* text;
    int line;
    const char* message; // a part of the message
};

class LevelTextErrors : public testing::TestWithParam<BadText> {};

TEST_P(LevelTextErrors, NameTheLineAndWhatIsWrong)
{
    LevelText parsed;
    LevelTextError error;
    ASSERT_FALSE(ReadLevelGroupText(GetParam().text, &parsed, &error)) << GetParam().text;
    // A failed read must leave parsed.group empty.
    EXPECT_FALSE(parsed.group);
    EXPECT_EQ(error.line, GetParam().line) << error.message;
    EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
    // The description must begin with "line ".
    EXPECT_EQ(DescribeTextError(error).rfind("line ", 0), 0u);
}

// Blocks left open are reported at the line that opened them. Repeated keys and symbols name the
// earlier line. Errors about a square are reported on its map row, with (x, y) and a layer counted
// from 1. current and data are reported at their key line, although "current names level 3, but
// the group has 1" needs the levels read first.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTextErrors,
    testing::Values(
        BadText{"", 1, "starts with 'group'"},
        BadText{"name = x\n", 1, "starts with 'group'"},
        BadText{"group\ngroup\n", 2, "comes once"},
        BadText{"group\nlevel\n", 2, "has no map"},
        BadText{"group\nlevel\nmap\nend\n", 3, "no rows"},
        BadText{"group\nlevel\nmap\n..\n", 3, "has no 'end'"},
        BadText{"group\nlegend\nT = tap:chickens\n", 2, "has no 'end'"},
        BadText{"group\nend\n", 2, "none is open"},
        BadText{"group\nmap\n", 2, "belongs to a level"},
        BadText{"group\nwhatever\n", 2, "expected 'key = value'"},
        BadText{"group\ncolour = red\n", 2, "unknown group key 'colour'"},
        BadText{"group\nlevel\nspeed = fast\nmap\n.\nend\n", 3, "speed takes a whole number from 0 to 65535"},
        BadText{"group\nlevel\nspeed = 70000\n", 3, "from 0 to 65535"},
        BadText{"group\nlevel\nkeys = 1 2 3\n", 3, "keys takes 4 numbers, not 3"},
        BadText{"group\nlevel\nname = a\nname = b\n", 4, "already given on line 3"},
        BadText{"group\nlevel\nrules = maybe\n", 3, "checked or unchecked"},
        BadText{"group\nlevel\nsize = 3\n", 3, "unknown level key 'size'"},
        BadText{"group\nname = \"open\n", 2, "no closing double quote"},
        BadText{"group\nname = \"a\" b\n", 2, "after the closing quote"},
        BadText{"group\n\"stray\"\n", 2, "no text key comes before it"},
        BadText{"group\ndata = \"0\"\nlevel\nmap\n.\nend\n", 2, "two hexadecimal digits"},
        BadText{"group\ndata = \"zz\"\nlevel\nmap\n.\nend\n", 2, "two hexadecimal digits"},
        BadText{"group\ncurrent = 3\nlevel\nmap\n.\nend\n", 2, "current names level 3, but the group has 1"},
        BadText{"group\nlegend\nT tap:chickens\nend\n", 3, "'SYMBOL = NAMES'"},
        BadText{"group\nlegend\nT = tap:hens\nend\n", 3, "unknown name 'tap:hens'"},
        BadText{"group\nlegend\nT = tap:chickens\nT = exit\nend\n", 4, "already defined on line 3"},
        BadText{"group\nlegend\nT = tap:chickens\nEE = exit\nend\n", 4, "equally long"},
        BadText{"group\nlegend\na = pipe:L-R pipe:U-D pipe:UL-DR pipe:UR-DL pipe:L-U\nend\n", 3, "at most four"},
        BadText{"group\nlegend\na = pipe:L-R bomb feed\nend\n", 3, "only one obstacle"},
        BadText{"group\nlegend\na =\nend\n", 3, "no square"},
        BadText{"group\nlevel\nmap\n...\n..\nend\n", 5, "the first row has 3"},
        BadText{"group\nlevel\nmap\n.q.\nend\n", 4, "the symbol 'q' is in neither"},
        BadText{"group\nlevel\nlegend\naa = empty\nend\nmap\naaa\nend\n", 7, "no whole number of 2-character"},
        BadText{"group\nlevel\nlegend\nT = tap:chickens\nend\nmap\n.T\nend\n", 7,
                "square (1, 0): layer 1: tap:chickens stands only in the first column"},
        BadText{"group\nlevel\nlegend\nE = exit\nend\nmap\nE.\nend\n", 7, "stands only in the last column (x = 1)"},
        BadText{"group\nlevel\nmap\n-.\nend\n", 4, "square (0, 0): layer 1: pipe:L-R has an opening that leads off"},
        BadText{"group\nlevel\nlegend\nb = pipe:L-U bomb\nend\nmap\n..\n.b\nend\n", 8, "bomb needs a straight pipe"},
        BadText{"group\nlevel\nlegend\nw = spacewarp:R:2\nend\nmap\nw.\nw.\nw.\nend\n", 7, "more than two"},
        BadText{"group\nlevel\nlegend\nc = tap:chickens pipe:L-R\nend\nmap\nc\nend\n", 7, "cannot share its square"},
        BadText{"group\nlevel\nlegend\nc = pipe:L-R:2 pipe:L-R\nend\nmap\n...\n.c.\n...\nend\n", 8,
                "cannot share its square"}));

// Checked rules refuse a tap outside the first column (see the error cases). Unchecked rules keep
// it.
TEST(LevelTextReader, UncheckedLevelsKeepWhatTheRulesRefuse)
{
    const std::unique_ptr<LevelGroup> group = Read("group\n"
                                                   "level\n"
                                                   "rules = unchecked\n"
                                                   "legend\n"
                                                   "T = tap:chickens\n"
                                                   "end\n"
                                                   "map\n"
                                                   ".T\n"
                                                   "end\n");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->levels.front()->Square(1, 0).layers[0].tile, kChickensTap);
}

TEST(LevelTextReader, ErrorColumnsPointAtTheSquare)
{
    LevelText parsed;
    LevelTextError error;
    // Columns count from 1 and include the indentation, so q, the fifth character of "  ..q.", is
    // column 5.
    ASSERT_FALSE(ReadLevelGroupText("group\nlevel\nmap\n  ..q.\nend\n", &parsed, &error));
    EXPECT_EQ(error.line, 4);
    EXPECT_EQ(error.column, 5);
    EXPECT_EQ(DescribeTextError(error).rfind("line 4, column 5: ", 0), 0u);
}

} // namespace

// A .pmg file holds texts of up to 32767 bytes: what is longer is refused
// here, so that check refuses what build could not write.
TEST(LevelTextLimits, TextsLongerThanAFileHoldsAreRefused)
{
    const std::string longest(32767, 'n');
    const std::string level = "level\nlegend\n  T = tap:chickens\n  E = exit:green\nend\nmap\n  TE\nend\n";
    LevelText parsed;
    LevelTextError error;
    EXPECT_TRUE(ReadLevelGroupText("group\nname = " + longest + "\n" + level, &parsed, &error))
        << DescribeTextError(error);
    EXPECT_FALSE(ReadLevelGroupText("group\nname = " + longest + "n\n" + level, &parsed, &error));
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("at most 32767 bytes"), std::string::npos) << error.message;
    // Pieces that pass one by one do not pass together.
    const std::string half = "\"" + std::string(20000, 'x') + "\"\n";
    EXPECT_FALSE(ReadLevelGroupText("group\n" + level + "text = " + half + half, &parsed, &error));
    EXPECT_EQ(error.line, 11);
}
