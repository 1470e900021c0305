/*
 * Exercises the settings loader: each test puts texts into an in-memory source keyed by section
 * and key, loads that source into the globals of the settings namespace and checks them. The cases
 * pin down the reading rules: base prefixes, wrapping to the variable's width, defaults kept for
 * empty or out-of-range pageflip texts, lists that fill fields in order, strings cut to a length,
 * and keys that name a record slot or a creature and direction. The fixture resets every setting
 * before and after each test, so no value leaks from one test into the next.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "ground/settings/settings.h"
#include "ground/settings/settings_readers.h"
#include "ground/settings/settings_source.h"

namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override { ResetSettingsToDefaults(); }
    void TearDown() override { ResetSettingsToDefaults(); }

    void Load() { LoadSettingsFrom(source); }

    MapSettingsSource source;
};

TEST_F(SettingsTest, DefaultsWithoutAFile)
{
    using namespace settings;
    EXPECT_EQ(settingsname, "Coopla hardcoded default settings");
    EXPECT_EQ(timefight, 90u);
    EXPECT_EQ(gravity, 0x3400);
    EXPECT_EQ(pageflip, -1);
    EXPECT_EQ(forcedisableacquire, -1);
    EXPECT_EQ(doublebuffer, 0);
    EXPECT_EQ(iswindowed, 2);
    EXPECT_EQ(frontendboardplaypos.x, -96);
    EXPECT_EQ(frontendboardplaypos.y, 115);
    EXPECT_EQ(apdchickenwalk.frames, 12u);
    EXPECT_EQ(apdchickenwalk.ticksPerFrame, 4u);
    EXPECT_EQ(spriteoffsets[OffsetChicken][OffsetLU].x, 6);
    EXPECT_EQ(spriteoffsets[OffsetDuck][OffsetR].x, 7);
    EXPECT_EQ(spriteoffsets[OffsetSuperduck][OffsetD].x, 5);
    EXPECT_EQ(spriteoffsets[OffsetDuckEgg][OffsetD].y, 3);
    EXPECT_EQ(guicolourschemes[GuiSchemeErrorGame][TitleBar], 164);
    EXPECT_EQ(guicolourschemes[GuiSchemeFrontend][TooltipBackground], 35);
    EXPECT_EQ(range_splitter_arrow_illuminated, 160);
    EXPECT_EQ(curveinterplinelenghdivisor_quater, 0x16D00);
    EXPECT_EQ(countersquare5numbersnumberys[4], 25u);
    EXPECT_EQ(backupfileextension, "bak");
    EXPECT_EQ(compressionschemetouseforsaving, 1);
    EXPECT_EQ(soundeffectsettings[21].frequency, 1500);
    EXPECT_EQ(soundeffectsettings[49].volume, 191);
    EXPECT_EQ(soundeffectsettings[0].spare, 1);
    EXPECT_EQ(tunesettings[1].tempoMax, 420u);
    EXPECT_EQ(tunesettings[2].loopEnd, -1);
}

// One row per setting text and what the variable then holds.
struct ScalarCase {
    const char* section;
    const char* key;
    const char* text;
    long long expected;
};

// Lets googletest show a case as key="text" in parameter names and failure messages.
void PrintTo(const ScalarCase& c, std::ostream* os) { *os << c.key << "=\"" << c.text << "\""; }

// Maps a key name to its global, widened to long long so that signed and unsigned settings compare
// against the one expected column. A key without a branch here fails the test and returns 0.
long long ValueOf(const char* key)
{
    using namespace settings;
    const std::string k = key;
    if (k == "pageflip") return pageflip;
    if (k == "gravity") return gravity;
    if (k == "numundolevels") return numundolevels;
    if (k == "shakecountdownincubator") return shakecountdownincubator;
    if (k == "compressionschemetouseforsaving") return compressionschemetouseforsaving;
    if (k == "timefight") return timefight;
    if (k == "leveltuneoverride") return leveltuneoverride;
    if (k == "pitchbendrange") return pitchbendrange;
    ADD_FAILURE() << "no accessor for " << key;
    return 0;
}

class ScalarSettingTest : public SettingsTest, public testing::WithParamInterface<ScalarCase> {};

TEST_P(ScalarSettingTest, ReadsTheText)
{
    const ScalarCase& c = GetParam();
    source.Set(c.section, c.key, c.text);
    Load();
    EXPECT_EQ(ValueOf(c.key), c.expected) << c.key << " = " << c.text;
}

// gravity reads plain digits as hexadecimal, so "4000" and "0x4000" agree, while numundolevels
// follows C prefixes, with "010" read as octal 8. Values wrap to their variable: 300 gives 44 (300
// − 256), 65537 gives 1 (65537 − 65536), and -1 in the unsigned timefight gives 0xFFFFFFFF. For
// pageflip, the out-of-range 5 and the empty text both keep the default -1.
INSTANTIATE_TEST_SUITE_P(
    Table, ScalarSettingTest,
    testing::Values(ScalarCase{"DISPLAY", "pageflip", "0", 0}, ScalarCase{"DISPLAY", "pageflip", "5", -1},
                    ScalarCase{"DISPLAY", "pageflip", "", -1},       // empty value: default
                    ScalarCase{"DISPLAY", "pageflip", "yes", 0},     // not a number: 0
                    ScalarCase{"GAMEPLAY", "gravity", "4000", 0x4000},
                    ScalarCase{"GAMEPLAY", "gravity", "0x4000", 0x4000},
                    ScalarCase{"GAMEPLAY", "gravity", "7FFFFFFF", 0x7FFFFFFF},
                    ScalarCase{"GAMEPLAY", "gravity", "123456789", -1}, // overflows
                    ScalarCase{"GAMEPLAY", "gravity", "-10000", -0x10000},
                    ScalarCase{"CONSTRUCTIONSET", "numundolevels", "0x40", 64},
                    ScalarCase{"CONSTRUCTIONSET", "numundolevels", "010", 8},
                    ScalarCase{"CONSTRUCTIONSET", "numundolevels", "  17  ", 17},
                    ScalarCase{"SQUARES", "shakecountdownincubator", "300", 44},
                    ScalarCase{"IO", "compressionschemetouseforsaving", "65537", 1},
                    ScalarCase{"GAMEPLAY", "timefight", "-1", 0xFFFFFFFFll},
                    ScalarCase{"AUDIO", "leveltuneoverride", "3", 3},
                    ScalarCase{"AUDIO", "pitchbendrange", "12", 12},
                    // A key in the wrong section is not seen.
                    ScalarCase{"GAMEPLAY", "pageflip", "0", -1}));

// A coordinate is a two-number list. "-90" sets only x, so y keeps its default 115. Parsing stops
// at the first token that is not a number, so "abc 5" leaves both defaults. Each number takes its
// own sign and 0x prefix, as "0x10 -0x2" gives 16 and -2.
TEST_F(SettingsTest, CoordinateFollowsTheListRule)
{
    source.Set("FRONTEND", "frontendboardplaypos", "-90");
    source.Set("FRONTEND", "frontendboardmainpos", "abc 5");
    source.Set("FRONTEND", "frontendboardbackpos", "0x10 -0x2");
    Load();
    EXPECT_EQ(settings::frontendboardplaypos.x, -90);
    EXPECT_EQ(settings::frontendboardplaypos.y, 115);
    EXPECT_EQ(settings::frontendboardmainpos.x, -153);
    EXPECT_EQ(settings::frontendboardmainpos.y, 10);
    EXPECT_EQ(settings::frontendboardbackpos.x, 16);
    EXPECT_EQ(settings::frontendboardbackpos.y, -2);
}

// Reading stops at "x", so the 6 after it is dropped and only the first entry of the three-entry
// list changes.
TEST_F(SettingsTest, NumericListKeepsDefaultsAfterTheLastNumber)
{
    source.Set("SQUARES", "countersquare5numbersnumberys", "2 8");
    source.Set("SQUARES", "countersquare3numbersnumberys", "4 x 6");
    Load();
    const std::uint32_t five[5] = {2, 8, 13, 19, 25};
    const std::uint32_t three[3] = {4, 13, 25};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(settings::countersquare5numbersnumberys[i], five[i]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(settings::countersquare3numbersnumberys[i], three[i]);
}

// A record's fields read as one list: loopStart, loopEnd, tempoMin, tempoMax, then the sixteen
// pitchBendRate entries. So in tune 5 the fourth number lands in tempoMax and the fifth to
// twentieth numbers land in pitchBendRate[0] to [15].
TEST_F(SettingsTest, TuneRecordIsOneListAcrossItsFields)
{
    source.Set("AUDIO", "tune001settings", "0 -1 80");
    source.Set("AUDIO", "tune005settings", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21");
    Load();
    const TuneSettings& t1 = settings::tunesettings[1];
    EXPECT_EQ(t1.loopStart, 0);
    EXPECT_EQ(t1.loopEnd, -1);
    EXPECT_EQ(t1.tempoMin, 80u);
    EXPECT_EQ(t1.tempoMax, 420u);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(t1.pitchBendRate[c], 0);
    const TuneSettings& t5 = settings::tunesettings[5];
    EXPECT_EQ(t5.tempoMax, 4u);
    EXPECT_EQ(t5.pitchBendRate[0], 5);
    EXPECT_EQ(t5.pitchBendRate[15], 20);
}

// The three digits in the key pick slot 21. Its one number sets only volume, and the neighbouring
// slot keeps its default.
TEST_F(SettingsTest, SoundRecordOverridesOneSlot)
{
    source.Set("AUDIO", "soundeffect021settings", "100");
    Load();
    EXPECT_EQ(settings::soundeffectsettings[21].volume, 100);
    EXPECT_EQ(settings::soundeffectsettings[21].frequency, 1500);
    EXPECT_EQ(settings::soundeffectsettings[20].volume, 255);
}

TEST_F(SettingsTest, StringsAreCutToTheirBuffers)
{
    source.Set("", "settingsname", std::string(300, 'n'));
    source.Set("IO", "backupfileextension", std::string(100, 'b'));
    Load();
    EXPECT_EQ(settings::settingsname.size(), 255u);
    EXPECT_EQ(settings::backupfileextension.size(), 79u);
}

// After "offset" the key spells the creature, then the direction. "duckegg" with "moved" picks
// OffsetDuckEgg and OffsetD, and "superchicken" with "movelu" picks OffsetSuperchicken and
// OffsetLU. A single number sets x, and y keeps its default 5.
TEST_F(SettingsTest, SpriteOffsetKeysCarryCreatureAndDirection)
{
    source.Set("SPRITES", "offsetduckeggmoved", "9 8");
    source.Set("SPRITES", "offsetsuperchickenmovelu", "1");
    Load();
    EXPECT_EQ(settings::spriteoffsets[OffsetDuckEgg][OffsetD].x, 9);
    EXPECT_EQ(settings::spriteoffsets[OffsetDuckEgg][OffsetD].y, 8);
    EXPECT_EQ(settings::spriteoffsets[OffsetSuperchicken][OffsetLU].x, 1);
    EXPECT_EQ(settings::spriteoffsets[OffsetSuperchicken][OffsetLU].y, 5);
}

TEST_F(SettingsTest, ReadsTheGameLibrarysConfigurationFormat)
{
    // The same texts through the library's reader, as the program reads them.
    const char ini[] = "settingsname = Mine\n[DISPLAY]\npageflip = 0\n[GAMEPLAY]\ngravity = 0x4000\n"
                       "[FRONTEND]\nfrontendboardplaypos = -90\n";
    // The size leaves out the closing zero. Lines before the first section header form the unnamed
    // section, where settingsname is looked up.
    set_config_data(ini, sizeof ini - 1);
    AllegroSettingsSource allegroSource;
    LoadSettingsFrom(allegroSource);
    EXPECT_EQ(settings::settingsname, "Mine");
    EXPECT_EQ(settings::pageflip, 0);
    EXPECT_EQ(settings::gravity, 0x4000);
    EXPECT_EQ(settings::frontendboardplaypos.x, -90);
    EXPECT_EQ(settings::frontendboardplaypos.y, 115);
    // Clears the library's configuration data so later tests do not read this text.
    set_config_data("", 0);
}

} // namespace
