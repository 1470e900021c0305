/*
 * Defines the program's global settings, the default audio values per sound slot and per tune, and
 * a reader that assigns the globals from a SettingsSource. SettingsReader::Run walks fourteen
 * sections in a fixed order. Each section method first sets sec_, then calls typed helpers that
 * pass sec_, a key and a default to the Read*Setting functions and store the result. Sound and
 * tune keys carry a three-digit index, while sprite offset and GUI colour keys are built from name
 * tables. LoadSettingsFrom runs the reader over a given source, and ResetSettingsToDefaults runs
 * it over an EmptySettingsSource.
 */
#include "ground/settings/settings.h"

#include <cstdio>

#include "ground/settings/settings_readers.h"
#include "ground/settings/settings_source.h"

namespace settings {

// Name of the settings set, read from the unnamed section.
std::string settingsname;

// Filled by Gameplay from GAMEPLAY. gravity and punchforcemagnitudeoneovermultiplier go through
// ReadHexSetting, and invertmousewheelspeedchangedir through ReadBoolSetting into an int32.
std::uint32_t timedelaycapture, timedelayrelease, timefight, timefightsuperfowl, timedefeatsuperfowl;
std::int32_t gravity, punchforcemagnitudeoneovermultiplier;
std::uint32_t illuminationcountdownstatusdisplayvalue;
std::int32_t invertmousewheelspeedchangedir;

// PROGRAM flags, each read through ReadBoolSetting and stored as int32.
std::int32_t useglobalexitkey, fastexit, enablefpsmeasurement, showdigitsashex, usevirtualpointerdevicebuttons;

// Filled by ConstructionSet from CONSTRUCTIONSET, together with the four AnimParams below.
std::int32_t invertmousewheelrotatedir, enablecsetbackups;
std::uint32_t carriedobjecttranslucency;
std::int32_t carriedobjecttranslucencyuseblendedcolours;
std::uint32_t numundolevels;
std::int32_t csetloaddialogshowbakfiles, donotprompttosaveunsavedwhengroupchangedslightly, savegroupbeforetest;
// Each is read as a two-number unsigned list: frames, then ticksPerFrame.
AnimParams apdcsetanimtestready, apdcsetanimtestunready, apdcsetanimtestchange2ready, apdcsetanimtestchange2unready;

// FRONTEND integers, read before the coordinates below in the same section.
std::int32_t frontendpolecentrex, frontendboardnumbertouseboardplay, frontendboardnumbertouseboardcsetsettings,
    frontendboardnumbertouseboardcreditsabout, frontendboardnumbertouseboardhelpquit,
    frontendboardnumbertouseboardlevelgroupsboard1, frontendboardnumbertouseboardlevelgroupsboard2,
    frontendboardnumbertouseboardlevelgroupsboard3, frontendboardnumbertouseboardlevelgroupsboard4,
    frontendboardyposstart, frontendboardspeed, frontendboardtimetowaitfornextboardtomoveup,
    frontendboardtimetowaitfornextboardtomovedown, frontendsuperfowlxdisttotravel,
    frontendsuperfowlchargesequencechargespeed;
// FRONTEND positions and offsets, each read as a two-number signed list x, y. Several defaults
// have a negative x.
IntCoord frontendboardmainpos, frontendboardvelmarlogopos, frontendboardplaypos, frontendboardcsetsettingspos,
    frontendboardcreditsaboutpos, frontendboardhelpquitpos, frontendboardmaincooplalogooffset,
    frontendboardplaybuttonplay, frontendboardcsetsettingsbuttoncset, frontendboardcsetsettingsbuttonsettings,
    frontendboardcreditsaboutbuttoncredits, frontendboardcreditsaboutbuttonabout, frontendboardhelpquitbuttonhelp,
    frontendboardhelpquitbuttonquit, frontendboardselectlevelpos, frontendboardbackpos,
    frontendboardlevelgroups1pos, frontendboardlevelgroups2pos, frontendboardlevelgroups3pos,
    frontendboardlevelgroups4pos, frontendboardselectlevelimgoffset, frontendboardbackbuttonbackpos,
    frontendboardlevelgroupsbuttongroup1, frontendboardlevelgroupsbuttongroup2, frontendboardlevelgroupsbuttongroup3,
    frontendboardlevelgroupsbuttongroup4, frontendboardlevelgroupsbuttongroup5,
    frontendboardlevelgroupsbuttongrouploadandplay, frontendboardcoverpos, frontendsuperchickenposend,
    frontendsuperduckposend;

// DISPLAY values. iswindowed is read by ReadIntSetting with default 2, not by ReadBoolSetting, so
// it can hold more than two states.
std::int32_t iswindowed, doublebuffer, pageflip, forcedisablemousescare, forcedisableacquire,
    attempttousehardwarecursor, windowedmodesizemultiplier;
std::uint32_t gfxcolourdepthtouse;
std::int32_t gfxoverridecolourdepthwithdesktopcolourdepth, levelbackgrounddraw;
std::uint32_t levelbackgroundinitialboardoffset, levelbackgroundnewboardoffset;
std::int32_t levelbackgroundshadowdraw, levelbackgroundshadowsolid;
std::uint32_t solidshadowcolour, translucentshadowtranslucency;
// Read as x, y with default {50, 20}.
IntCoord shadowoffset;

std::int32_t enablesoundeffects;
// One entry for each slot 0 .. kSoundSlotCount-1, read from the keys soundeffect000settings
// upward.
SoundSettings soundeffectsettings[kSoundSlotCount];
std::int32_t enablemusic, leveltuneoverride;
std::uint8_t pitchbendrange;
// One entry per tune, read from the keys tune000settings upward as twenty-number lists.
TuneSettings tunesettings[kTuneCount];

// IO. The scheme is read as a 16-bit word with default 1.
std::uint16_t compressionschemetouseforsaving;
// Read with a length limit of 80 and default "bak".
std::string backupfileextension;

// DEBUG flags, both defaulting to false.
std::int32_t showtileexitsinobjectselectionmenu, showtilepathsinobjectselectionmenu;

// GUI values: a tooltip switch and a display time with default 115.
std::int32_t enabletooltips;
std::uint32_t tooltiptimetodisplay;

// SPRITES animations, each a frames, ticksPerFrame pair.
AnimParams apdchickenwalk, apdduckwalk, apdsuperchickenrun, apdsuperduckrun, apdchickeneggroll, apdduckeggroll,
    apdfightcloud, apdbombexplosionwick, apdbombexplosion, apdchickenexplodedbeingblownup,
    apdchickenexplodedcovering, apdchickenexplodedwaitingtodisintegrate, apdchickenexplodeddisintegrating,
    apdduckexplodedbeingblownup, apdduckexplodedcovering, apdduckexplodedwaitingtodisintegrate,
    apdduckexplodeddisintegrating, apdchickeneggexplodedbeingblownup, apdchickeneggexplodedcovering,
    apdchickeneggexplodedwaitingtodisintegrate, apdchickeneggexplodeddisintegrating, apdduckeggexplodedbeingblownup,
    apdduckeggexplodedcovering, apdduckeggexplodedwaitingtodisintegrate, apdduckeggexplodeddisintegrating,
    apdextratimepickupchicken, apdextratimepickupduck, apdincreaseminimumselectablespeedpickup,
    apdkeypickupchicken, apdkeypickupduck, apdsuperpickup, apdradioactivepickup,
    apdchickenfeathersdefeatedbysuperfowl, apdduckfeathersdefeatedbysuperfowl, apdchickenfeathersexplosion,
    apdduckfeathersexplosion, apdchickeneggeggshellexplosion, apdduckeggeggshellexplosion;
std::uint32_t diagonalanimationthreshhold;
// Indexed [creature][direction]. The keys are "offset" + creature + "move" + direction, with the
// names taken from the tables in Sprites.
IntCoord spriteoffsets[kSpriteOffsetCreatureCount][kSpriteOffsetDirectionCount];

// COLOURINDICES named colours, read as signed integers.
std::int32_t black, white, green, red, blue, yellow, cyan, orange, purple, magenta, reddark, greendark, bluedark,
    redbright, pink, brown, brownlight, greymedium, greylight, greydark, greylightvery, greydarkvery, offwhite;
// Indexed [scheme][colour]. The keys join a scheme prefix and a colour suffix from the tables in
// ColourIndices.
std::int32_t guicolourschemes[kGuiSchemeCount][kGuiSchemeColourCount];
std::int32_t colourstatustextchickenstorelease, colourstatustextchickenstoreachtarget, colourstatustextchickencount,
    colourstatustextduckcount, colourstatustexteggcolour1count, colourstatustexteggcolour2count,
    colourstatustexteggcolour3count, colourstatustexteggcolour4count, colourstatustexteggcounttotal,
    colourtilecountertextchickenthingscount, colourtilecountertextduckthingscount, colourtilecountertextfowlcount,
    colourtilecountertexteggcount, colourtilecountertextnormalfowlcount, colourtilecountertextsupercount,
    colourtilecountertextradioactivecount, colourtilecountertextsuperandradioactivecount,
    colourtilecountertexteggcolour1count, colourtilecountertexteggcolour2count, colourtilecountertexteggcolour3count,
    colourtilecountertexteggcolour4count, colourtilecountertexteggcolourneutralcount, colourtilecountertextcounttotal,
    colourtileexittiletext, colourtileexittiletextflash, colourexitstategameexitcircle,
    colourexitstatefrontexitcircle;

// COLOURRANGES values, each read through ReadByteSetting into a byte.
std::uint8_t range_pipe_uncoloured, range_pipe_colour1, range_pipe_colour2, range_pipe_colour3, range_pipe_pci,
    range_pipe_oci, range_pipe_fci, range_pipe_pci_illuminated, range_pipe_oci_illuminated,
    range_pipe_fci_illuminated, range_pipe_noci_illuminated, range_pipe_fccp, range_pipe_occp,
    range_pipe_fccp_illuminated, range_pipe_occp_illuminated, range_pipecorner_cset_under,
    range_pipecorner_cset_over, range_incubator_colour_1, range_incubator_colour_2, range_incubator_colour_3,
    range_incubator_colour_4, range_incubator_colour_neutral, range_nest_colour_neutral, range_spacewarp1,
    range_spacewarp2, range_spacewarp3, range_spacewarp4, range_separator2_fowl_gate, range_separator2_egg_gate,
    range_separator2_chicken_gate, range_separator2_duck_gate, range_separator5_eggseparator_eggcolour1_gate,
    range_separator5_eggseparator_eggcolour2_gate, range_separator5_eggseparator_eggcolour3_gate,
    range_separator5_eggseparator_eggcolour4_gate, range_separator5_superradioactiveseparator_normal_gate,
    range_separator5_superradioactiveseparator_super_gate,
    range_separator5_superradioactiveseparator_radioactive_gate,
    range_separator5_superradioactiveseparator_superradioactive_gate, range_splitter_random,
    range_splitter_clockwise, range_splitter_anticlockwise, range_splitter_arrow, range_splitter_arrow_illuminated;

// SQUARES. The four curve divisors are read as hex.
std::int32_t curveinterplinelenghdivisor_orthgonalhalf, curveinterplinelenghdivisor_diagonalhalf,
    curveinterplinelenghdivisor_quater, curveinterplinelenghdivisor_threequaters;
std::uint32_t illuminationcountdowninterchange, animframecountdownincubatorfacedisappear;
std::uint8_t shakecountdownincubator;
std::uint32_t shakeintensityincubator;
std::int32_t sadincubatorfacesfordestroy;
IntCoord incubatorsquaretextcoord;
std::uint32_t incubatorsquarefullnessbarcoord1, incubatorsquarefullnessbarcoord2start;
std::int32_t displayincubatorfullnessindicatorvertically, incubatorusecolourschemecoloursforindicators;
std::uint32_t incubatorpixeldarknessfull, incubatorpixeldarknessempty, countersquarenumberx;
// The lengths 3, 4 and 5 match the default lists in Squares. UintList takes its count from the
// array type, so the two cannot disagree.
std::uint32_t countersquare3numbersnumberys[3], countersquare4numbersnumberys[4], countersquare5numbersnumberys[5];
std::uint32_t illuminationcountdownsplitter;
std::int32_t showsplitterarrowontopofsprites;
std::uint32_t illuminationcountdowndeadend, illuminationcountdownexittilesnumbers;
IntCoord exitsquaretextcoord, exitsquarenumkeyslockedtextcoord, exitsquarenumkeysunlockedtextcoord;

} // namespace settings

// Builds one tune's default: loop from 0 to -1 and the tempo pair from the table. An index outside
// 0 .. kTuneCount-1 keeps the tempo and pitch bend values of TuneSettings{}.
TuneSettings DefaultTuneSettings(int tune)
{
    // Row n holds {tempoMin, tempoMax} for tune n, so tune 2 gets 36 and 175.
    static const std::uint32_t tempos[kTuneCount][2] = {{120, 120}, {70, 420}, {36, 175},
                                                         {65, 215}, {70, 180}, {110, 250}};
    TuneSettings t{};
    t.loopStart = 0;
    t.loopEnd = -1;
    if (tune >= 0 && tune < kTuneCount) {
        t.tempoMin = tempos[tune][0];
        t.tempoMax = tempos[tune][1];
    }
    return t;
}

// Returns {volume, frequency, spare}, the order in which Sound packs and unpacks them. Only the
// listed slots differ from {255, 1000, 1}.
SoundSettings DefaultSoundSettings(int slot)
{
    switch (slot) {
    case 10: return {255, 900, 1};
    case 11: return {119, 1000, 1};
    case 12: return {63, 1200, 5};
    case 13: return {59, 1300, 5};
    case 15: return {255, 1000, 5};
    case 16: return {111, 1000, 5};
    // Fall-through cases share one value: slots 17 and 18 both get {111, 900, 5}.
    case 17:
    case 18: return {111, 900, 5};
    case 19:
    case 20: return {255, 1000, 2};
    case 21: return {255, 1500, 2};
    case 23: return {255, 1100, 1};
    case 24: return {255, 900, 1};
    case 25:
    case 29:
    case 30:
    case 35:
    case 36:
    case 37:
    case 38:
    case 49: return {191, 1000, 1};
    case 26: return {127, 1075, 1};
    case 27: return {127, 925, 1};
    case 28:
    case 32: return {127, 1000, 1};
    case 33: return {255, 1050, 1};
    case 34: return {191, 950, 1};
    case 46: return {255, 950, 1};
    // Any slot not listed, including one out of range, takes this value.
    default: return {255, 1000, 1};
    }
}

namespace {

// Reads every setting in the fixed order of the settings file's sections.
class SettingsReader {
public:
    // Holds only a reference, so the source must outlive the reader. LoadSettingsFrom creates and
    // runs the reader within a single expression.
    explicit SettingsReader(SettingsSource& source) : src_(source) {}

    void Run();

private:
    // Every helper reads under the current sec_, so a section method must set sec_ before its
    // first call. Each helper writes its result straight into the referenced global.
    void Uint(const char* key, std::uint32_t& v, std::uint32_t def) { v = ReadUintSetting(src_, sec_, key, def); }
    void Int(const char* key, std::int32_t& v, std::int32_t def) { v = ReadIntSetting(src_, sec_, key, def); }
    void Byte(const char* key, std::uint8_t& v, std::uint8_t def) { v = ReadByteSetting(src_, sec_, key, def); }
    void Bool(const char* key, std::int32_t& v, bool def) { v = ReadBoolSetting(src_, sec_, key, def); }
    void Hex(const char* key, std::int32_t& v, std::int32_t def) { v = ReadHexSetting(src_, sec_, key, def); }
    // Packs the default into a two-element list, reads two signed numbers and unpacks them as x,
    // y.
    void Coord(const char* key, IntCoord& v, IntCoord def)
    {
        std::int32_t defaults[2] = {def.x, def.y}, out[2];
        ReadSignedListSetting(src_, sec_, key, 2, defaults, out);
        v = {out[0], out[1]};
    }
    // Same as Coord, but unsigned and unpacked as frames, ticksPerFrame.
    void Anim(const char* key, AnimParams& v, AnimParams def)
    {
        std::uint32_t defaults[2] = {def.frames, def.ticksPerFrame}, out[2];
        ReadUnsignedListSetting(src_, sec_, key, 2, defaults, out);
        v = {out[0], out[1]};
    }
    // N comes from the array type, so the count passed always equals the length of both the
    // default and the target.
    template <std::size_t N> void UintList(const char* key, std::uint32_t (&v)[N], const std::uint32_t (&def)[N])
    {
        ReadUnsignedListSetting(src_, sec_, key, N, def, v);
    }

    // Read one slot or tune by index under whatever sec_ holds. Only Audio calls them, after
    // setting sec_ to AUDIO.
    void Tune(int n);
    void Sound(int n);

    void Unnamed();
    void Gameplay();
    void Program();
    void ConstructionSet();
    void Frontend();
    void Display();
    void Audio();
    void Io();
    void Debug();
    void Gui();
    void Sprites();
    void ColourIndices();
    void ColourRanges();
    void Squares();

    SettingsSource& src_;
    // The current section name. Every section method sets it itself, so no read depends on the
    // previous section.
    const char* sec_ = "";
};

// The sections are read in the fixed order of the settings file. Each one assigns sec_ before
// reading.
void SettingsReader::Run()
{
    Unnamed();
    Gameplay();
    Program();
    ConstructionSet();
    Frontend();
    Display();
    Audio();
    Io();
    Debug();
    Gui();
    Sprites();
    ColourIndices();
    ColourRanges();
    Squares();
}

void SettingsReader::Unnamed()
{
    sec_ = "";
    // The unnamed section is the empty string. 256 is passed as the length limit.
    settings::settingsname = ReadStringSetting(src_, sec_, "settingsname", 256, "Coopla hardcoded default settings");
}

void SettingsReader::Gameplay()
{
    using namespace settings;
    sec_ = "GAMEPLAY";
    Uint("timedelaycapture", timedelaycapture, 30);
    Uint("timedelayrelease", timedelayrelease, 30);
    Uint("timefight", timefight, 90);
    Uint("timefightsuperfowl", timefightsuperfowl, 30);
    Uint("timedefeatsuperfowl", timedefeatsuperfowl, 6);
    // Hex defaults: 0x3400 is 13312 and 0x2E00 is 11776.
    Hex("gravity", gravity, 0x3400);
    Hex("punchforcemagnitudeoneovermultiplier", punchforcemagnitudeoneovermultiplier, 0x2E00);
    Uint("illuminationcountdownstatusdisplayvalue", illuminationcountdownstatusdisplayvalue, 10);
    Bool("invertmousewheelspeedchangedir", invertmousewheelspeedchangedir, false);
}

void SettingsReader::Program()
{
    using namespace settings;
    sec_ = "PROGRAM";
    Bool("useglobalexitkey", useglobalexitkey, false);
    Bool("fastexit", fastexit, false);
    Bool("enablefpsmeasurement", enablefpsmeasurement, false);
    Bool("showdigitsashex", showdigitsashex, false);
    Bool("usevirtualpointerdevicebuttons", usevirtualpointerdevicebuttons, false);
}

void SettingsReader::ConstructionSet()
{
    using namespace settings;
    sec_ = "CONSTRUCTIONSET";
    Bool("invertmousewheelrotatedir", invertmousewheelrotatedir, false);
    Bool("enablecsetbackups", enablecsetbackups, true);
    Uint("carriedobjecttranslucency", carriedobjecttranslucency, 224);
    Bool("carriedobjecttranslucencyuseblendedcolours", carriedobjecttranslucencyuseblendedcolours, true);
    Uint("numundolevels", numundolevels, 128);
    Bool("csetloaddialogshowbakfiles", csetloaddialogshowbakfiles, false);
    Bool("donotprompttosaveunsavedwhengroupchangedslightly", donotprompttosaveunsavedwhengroupchangedslightly, true);
    Bool("savegroupbeforetest", savegroupbeforetest, false);
    // Anim defaults are {frames, ticksPerFrame}; "ready" uses 4 frames of 4 ticks, "unready" 4
    // frames of 8.
    Anim("apdcsetanimtestready", apdcsetanimtestready, {4, 4});
    Anim("apdcsetanimtestunready", apdcsetanimtestunready, {4, 8});
    Anim("apdcsetanimtestchange2ready", apdcsetanimtestchange2ready, {2, 4});
    Anim("apdcsetanimtestchange2unready", apdcsetanimtestchange2unready, {2, 8});
}

void SettingsReader::Frontend()
{
    using namespace settings;
    sec_ = "FRONTEND";
    Int("frontendpolecentrex", frontendpolecentrex, 337);
    // The defaults for the four main menu boards are 1 to 4 in order, while the four level group
    // boards default to 2, 1, 3, 4.
    Int("frontendboardnumbertouseboardplay", frontendboardnumbertouseboardplay, 1);
    Int("frontendboardnumbertouseboardcsetsettings", frontendboardnumbertouseboardcsetsettings, 2);
    Int("frontendboardnumbertouseboardcreditsabout", frontendboardnumbertouseboardcreditsabout, 3);
    Int("frontendboardnumbertouseboardhelpquit", frontendboardnumbertouseboardhelpquit, 4);
    Int("frontendboardnumbertouseboardlevelgroupsboard1", frontendboardnumbertouseboardlevelgroupsboard1, 2);
    Int("frontendboardnumbertouseboardlevelgroupsboard2", frontendboardnumbertouseboardlevelgroupsboard2, 1);
    Int("frontendboardnumbertouseboardlevelgroupsboard3", frontendboardnumbertouseboardlevelgroupsboard3, 3);
    Int("frontendboardnumbertouseboardlevelgroupsboard4", frontendboardnumbertouseboardlevelgroupsboard4, 4);
    Int("frontendboardyposstart", frontendboardyposstart, 425);
    Int("frontendboardspeed", frontendboardspeed, 16);
    Int("frontendboardtimetowaitfornextboardtomoveup", frontendboardtimetowaitfornextboardtomoveup, 9);
    Int("frontendboardtimetowaitfornextboardtomovedown", frontendboardtimetowaitfornextboardtomovedown, 6);
    Int("frontendsuperfowlxdisttotravel", frontendsuperfowlxdisttotravel, 337);
    Int("frontendsuperfowlchargesequencechargespeed", frontendsuperfowlchargesequencechargespeed, 16);

    // Coordinate defaults are {x, y}. The board positions below use negative x defaults between
    // -61 and -154.
    Coord("frontendboardmainpos", frontendboardmainpos, {-153, 10});
    Coord("frontendboardvelmarlogopos", frontendboardvelmarlogopos, {-117, 78});
    Coord("frontendboardplaypos", frontendboardplaypos, {-96, 115});
    Coord("frontendboardcsetsettingspos", frontendboardcsetsettingspos, {-110, 161});
    Coord("frontendboardcreditsaboutpos", frontendboardcreditsaboutpos, {-97, 204});
    Coord("frontendboardhelpquitpos", frontendboardhelpquitpos, {-104, 254});
    Coord("frontendboardmaincooplalogooffset", frontendboardmaincooplalogooffset, {11, 2});
    Coord("frontendboardplaybuttonplay", frontendboardplaybuttonplay, {48, 3});
    Coord("frontendboardcsetsettingsbuttoncset", frontendboardcsetsettingsbuttoncset, {6, 4});
    Coord("frontendboardcsetsettingsbuttonsettings", frontendboardcsetsettingsbuttonsettings, {125, 5});
    Coord("frontendboardcreditsaboutbuttoncredits", frontendboardcreditsaboutbuttoncredits, {14, 10});
    Coord("frontendboardcreditsaboutbuttonabout", frontendboardcreditsaboutbuttonabout, {119, 10});
    Coord("frontendboardhelpquitbuttonhelp", frontendboardhelpquitbuttonhelp, {18, 5});
    Coord("frontendboardhelpquitbuttonquit", frontendboardhelpquitbuttonquit, {119, 4});
    Coord("frontendboardselectlevelpos", frontendboardselectlevelpos, {-154, 10});
    Coord("frontendboardbackpos", frontendboardbackpos, {-61, 73});
    Coord("frontendboardlevelgroups1pos", frontendboardlevelgroups1pos, {-107, 111});
    Coord("frontendboardlevelgroups2pos", frontendboardlevelgroups2pos, {-97, 155});
    Coord("frontendboardlevelgroups3pos", frontendboardlevelgroups3pos, {-97, 202});
    Coord("frontendboardlevelgroups4pos", frontendboardlevelgroups4pos, {-104, 253});
    Coord("frontendboardselectlevelimgoffset", frontendboardselectlevelimgoffset, {24, 9});
    Coord("frontendboardbackbuttonbackpos", frontendboardbackbuttonbackpos, {27, 3});
    Coord("frontendboardlevelgroupsbuttongroup1", frontendboardlevelgroupsbuttongroup1, {16, 10});
    Coord("frontendboardlevelgroupsbuttongroup2", frontendboardlevelgroupsbuttongroup2, {121, 1});
    Coord("frontendboardlevelgroupsbuttongroup3", frontendboardlevelgroupsbuttongroup3, {8, 4});
    Coord("frontendboardlevelgroupsbuttongroup4", frontendboardlevelgroupsbuttongroup4, {85, 2});
    Coord("frontendboardlevelgroupsbuttongroup5", frontendboardlevelgroupsbuttongroup5, {3, 8});
    Coord("frontendboardlevelgroupsbuttongrouploadandplay", frontendboardlevelgroupsbuttongrouploadandplay, {31, 0});
    Coord("frontendboardcoverpos", frontendboardcoverpos, {184, 421});
    Coord("frontendsuperchickenposend", frontendsuperchickenposend, {333, 285});
    Coord("frontendsuperduckposend", frontendsuperduckposend, {170, 304});
}

void SettingsReader::Display()
{
    using namespace settings;
    sec_ = "DISPLAY";
    // An Int with default 2 rather than a Bool, so values beyond 0 and 1 pass through unchanged.
    Int("iswindowed", iswindowed, 2);
    Bool("doublebuffer", doublebuffer, false);
    Bool("pageflip", pageflip, true);
    Bool("forcedisablemousescare", forcedisablemousescare, false);
    Bool("forcedisableacquire", forcedisableacquire, true);
    Bool("attempttousehardwarecursor", attempttousehardwarecursor, false);
    Int("windowedmodesizemultiplier", windowedmodesizemultiplier, 1);
    Uint("gfxcolourdepthtouse", gfxcolourdepthtouse, 0);
    Bool("gfxoverridecolourdepthwithdesktopcolourdepth", gfxoverridecolourdepthwithdesktopcolourdepth, false);
    Bool("levelbackgrounddraw", levelbackgrounddraw, true);
    Uint("levelbackgroundinitialboardoffset", levelbackgroundinitialboardoffset, 9);
    Uint("levelbackgroundnewboardoffset", levelbackgroundnewboardoffset, 5);
    Bool("levelbackgroundshadowdraw", levelbackgroundshadowdraw, true);
    Bool("levelbackgroundshadowsolid", levelbackgroundshadowsolid, false);
    Uint("solidshadowcolour", solidshadowcolour, 77);
    Uint("translucentshadowtranslucency", translucentshadowtranslucency, 128);
    Coord("shadowoffset", shadowoffset, {50, 20});
}

// Reads tune n's list of twenty numbers: loopStart, loopEnd, tempoMin, tempoMax, then sixteen
// pitchBendRate values, one per index c.
void SettingsReader::Tune(int n)
{
    char key[32];
    // n = 4 gives the key "tune004settings". The buffer of 32 easily holds a three-digit index.
    std::snprintf(key, sizeof key, "tune%03usettings", static_cast<unsigned>(n));
    const TuneSettings def = DefaultTuneSettings(n);
    // One list of 20 numbers: 2 signed, 2 unsigned, 16 signed.
    constexpr std::size_t kCount = 20;
    bool elementSigned[kCount];
    std::int64_t values[kCount];
    // Only indices 2 and 3, the two tempos, are parsed as unsigned.
    for (std::size_t i = 0; i < kCount; ++i) elementSigned[i] = !(i == 2 || i == 3);
    values[0] = def.loopStart;
    values[1] = def.loopEnd;
    values[2] = def.tempoMin;
    values[3] = def.tempoMax;
    for (int c = 0; c < 16; ++c) values[4 + c] = def.pitchBendRate[c];
    // values goes in holding the defaults and is read back afterwards. elementSigned tells
    // ParseListText which entries are unsigned.
    ParseListText(src_.Get(sec_, key), kCount, elementSigned, values);
    TuneSettings& t = settings::tunesettings[n];
    // Each int64 is narrowed to its field type: int32 for the loop points and pitch bends, uint32
    // for the tempos.
    t.loopStart = static_cast<std::int32_t>(values[0]);
    t.loopEnd = static_cast<std::int32_t>(values[1]);
    t.tempoMin = static_cast<std::uint32_t>(values[2]);
    t.tempoMax = static_cast<std::uint32_t>(values[3]);
    for (int c = 0; c < 16; ++c) t.pitchBendRate[c] = static_cast<std::int32_t>(values[4 + c]);
}

void SettingsReader::Sound(int n)
{
    char key[32];
    // n = 7 gives the key "soundeffect007settings".
    std::snprintf(key, sizeof key, "soundeffect%03usettings", static_cast<unsigned>(n));
    const SoundSettings def = DefaultSoundSettings(n);
    // All three numbers, spare included, are read as signed.
    std::int32_t defaults[3] = {def.volume, def.frequency, def.spare}, out[3];
    ReadSignedListSetting(src_, sec_, key, 3, defaults, out);
    // Stored in the same volume, frequency, spare order that the defaults used.
    settings::soundeffectsettings[n] = {out[0], out[1], out[2]};
}

void SettingsReader::Audio()
{
    using namespace settings;
    sec_ = "AUDIO";
    Bool("enablesoundeffects", enablesoundeffects, true);
    // Sound and Tune rely on sec_ still being AUDIO at this point. The order is:
    // enablesoundeffects, the sound slots, the music settings, then the tunes.
    for (int n = 0; n < kSoundSlotCount; ++n) Sound(n);
    Bool("enablemusic", enablemusic, true);
    Int("leveltuneoverride", leveltuneoverride, -1);
    Byte("pitchbendrange", pitchbendrange, 2);
    for (int n = 0; n < kTuneCount; ++n) Tune(n);
}

void SettingsReader::Io()
{
    using namespace settings;
    sec_ = "IO";
    // ReadWordSetting is called directly, since no 16-bit helper exists in SettingsReader.
    compressionschemetouseforsaving = ReadWordSetting(src_, sec_, "compressionschemetouseforsaving", 1);
    backupfileextension = ReadStringSetting(src_, sec_, "backupfileextension", 80, "bak");
}

void SettingsReader::Debug()
{
    using namespace settings;
    sec_ = "DEBUG";
    Bool("showtileexitsinobjectselectionmenu", showtileexitsinobjectselectionmenu, false);
    Bool("showtilepathsinobjectselectionmenu", showtilepathsinobjectselectionmenu, false);
}

void SettingsReader::Gui()
{
    using namespace settings;
    sec_ = "GUI";
    Bool("enabletooltips", enabletooltips, true);
    Uint("tooltiptimetodisplay", tooltiptimetodisplay, 115);
}

void SettingsReader::Sprites()
{
    using namespace settings;
    sec_ = "SPRITES";
    Anim("apdchickenwalk", apdchickenwalk, {12, 4});
    Anim("apdduckwalk", apdduckwalk, {12, 4});
    Anim("apdsuperchickenrun", apdsuperchickenrun, {4, 18});
    Anim("apdsuperduckrun", apdsuperduckrun, {4, 18});
    Anim("apdchickeneggroll", apdchickeneggroll, {12, 8});
    Anim("apdduckeggroll", apdduckeggroll, {12, 8});
    Anim("apdfightcloud", apdfightcloud, {8, 4});
    Anim("apdbombexplosionwick", apdbombexplosionwick, {16, 1});
    Anim("apdbombexplosion", apdbombexplosion, {8, 3});
    Anim("apdchickenexplodedbeingblownup", apdchickenexplodedbeingblownup, {1, 18});
    Anim("apdchickenexplodedcovering", apdchickenexplodedcovering, {2, 2});
    Anim("apdchickenexplodedwaitingtodisintegrate", apdchickenexplodedwaitingtodisintegrate, {1, 16});
    Anim("apdchickenexplodeddisintegrating", apdchickenexplodeddisintegrating, {10, 4});
    Anim("apdduckexplodedbeingblownup", apdduckexplodedbeingblownup, {1, 18});
    Anim("apdduckexplodedcovering", apdduckexplodedcovering, {2, 2});
    Anim("apdduckexplodedwaitingtodisintegrate", apdduckexplodedwaitingtodisintegrate, {1, 16});
    Anim("apdduckexplodeddisintegrating", apdduckexplodeddisintegrating, {10, 4});
    Anim("apdchickeneggexplodedbeingblownup", apdchickeneggexplodedbeingblownup, {1, 18});
    Anim("apdchickeneggexplodedcovering", apdchickeneggexplodedcovering, {1, 4});
    Anim("apdchickeneggexplodedwaitingtodisintegrate", apdchickeneggexplodedwaitingtodisintegrate, {1, 16});
    Anim("apdchickeneggexplodeddisintegrating", apdchickeneggexplodeddisintegrating, {5, 4});
    Anim("apdduckeggexplodedbeingblownup", apdduckeggexplodedbeingblownup, {1, 18});
    Anim("apdduckeggexplodedcovering", apdduckeggexplodedcovering, {1, 4});
    Anim("apdduckeggexplodedwaitingtodisintegrate", apdduckeggexplodedwaitingtodisintegrate, {1, 16});
    Anim("apdduckeggexplodeddisintegrating", apdduckeggexplodeddisintegrating, {5, 4});
    Anim("apdextratimepickupchicken", apdextratimepickupchicken, {12, 2});
    Anim("apdextratimepickupduck", apdextratimepickupduck, {8, 2});
    Anim("apdincreaseminimumselectablespeedpickup", apdincreaseminimumselectablespeedpickup, {16, 2});
    Anim("apdkeypickupchicken", apdkeypickupchicken, {11, 2});
    Anim("apdkeypickupduck", apdkeypickupduck, {10, 2});
    Anim("apdsuperpickup", apdsuperpickup, {12, 2});
    Anim("apdradioactivepickup", apdradioactivepickup, {14, 3});
    Anim("apdchickenfeathersdefeatedbysuperfowl", apdchickenfeathersdefeatedbysuperfowl, {24, 4});
    Anim("apdduckfeathersdefeatedbysuperfowl", apdduckfeathersdefeatedbysuperfowl, {24, 4});
    Anim("apdchickenfeathersexplosion", apdchickenfeathersexplosion, {10, 2});
    Anim("apdduckfeathersexplosion", apdduckfeathersexplosion, {10, 2});
    Anim("apdchickeneggeggshellexplosion", apdchickeneggeggshellexplosion, {10, 2});
    Anim("apdduckeggeggshellexplosion", apdduckeggeggshellexplosion, {10, 2});
    // A plain unsigned read with default 12, read before the offset loop.
    Uint("diagonalanimationthreshhold", diagonalanimationthreshhold, 12);

    // Entry c names row c of spriteoffsets, so this order must match the first index.
    static const char* const creatures[kSpriteOffsetCreatureCount] = {"chicken",      "duck",       "superchicken",
                                                                      "superduck",    "chickenegg", "duckegg"};
    // Entry d names column d of spriteoffsets: the four diagonals first, then l, r, u, d.
    static const char* const suffixes[kSpriteOffsetDirectionCount] = {"lu", "ld", "ru", "rd", "l", "r", "u", "d"};
    for (int c = 0; c < kSpriteOffsetCreatureCount; ++c) {
        // Both egg rows take {4, 3} for all eight directions.
        const bool egg = c == OffsetChickenEgg || c == OffsetDuckEgg;
        for (int d = 0; d < kSpriteOffsetDirectionCount; ++d) {
            IntCoord def;
            // For the other creatures, the comparisons with OffsetRD and OffsetR split d into
            // three runs that default to {6, 5}, {7, 5} and {5, 5}.
            if (egg)
                def = {4, 3};
            else if (d <= OffsetRD)
                def = {6, 5};
            else if (d <= OffsetR)
                def = {7, 5};
            else
                def = {5, 5};
            char key[48];
            // c = 2, d = 4 gives "offsetsuperchickenmovel". The longest key,
            // "offsetsuperchickenmovelu", is 24 characters, well inside 48.
            std::snprintf(key, sizeof key, "offset%smove%s", creatures[c], suffixes[d]);
            Coord(key, spriteoffsets[c][d], def);
        }
    }
}

void SettingsReader::ColourIndices()
{
    using namespace settings;
    sec_ = "COLOURINDICES";
    // Plain signed reads; nothing here checks the values against any colour count.
    Int("black", black, 4);
    Int("white", white, 1);
    Int("green", green, 5);
    Int("red", red, 2);
    Int("blue", blue, 6);
    Int("yellow", yellow, 7);
    Int("cyan", cyan, 3);
    Int("orange", orange, 8);
    Int("purple", purple, 37);
    Int("magenta", magenta, 36);
    Int("reddark", reddark, 22);
    Int("greendark", greendark, 45);
    Int("bluedark", bluedark, 54);
    Int("redbright", redbright, 10);
    Int("pink", pink, 33);
    Int("brown", brown, 75);
    Int("brownlight", brownlight, 73);
    Int("greymedium", greymedium, 134);
    Int("greylight", greylight, 131);
    Int("greydark", greydark, 137);
    Int("greylightvery", greylightvery, 129);
    Int("greydarkvery", greydarkvery, 139);
    Int("offwhite", offwhite, 162);

    static const char* const prefixes[kGuiSchemeCount] = {"guigamecolour", "guierrorgamecolour",
                                                          "guifrontendcolour", "guierrorfrontendcolour"};
    static const char* const suffixes[kGuiSchemeColourCount] = {
        "controlsmedium", "controlslight", "controlsdark", "controlslightvery", "controlsdarkvery", "dialogbodytext",
        "titlebar",       "titlebartext",  "tooltipbackground", "tooltipborder", "tooltiptext"};
    // Row s gives the defaults for prefixes[s], column c those for suffixes[c]. Row 0 starts with
    // 134, 131, 137, 129, 139, the same values as the greymedium, greylight, greydark,
    // greylightvery and greydarkvery defaults above.
    static const std::int32_t defaults[kGuiSchemeCount][kGuiSchemeColourCount] = {
        {134, 131, 137, 129, 139, 4, 6, 1, 162, 4, 4},
        {20, 19, 21, 18, 22, 7, 164, 4, 7, 20, 20},
        {10, 32, 37, 33, 11, 1, 30, 25, 35, 1, 1},
        {2, 13, 11, 9, 22, 6, 6, 1, 31, 14, 14},
    };
    for (int s = 0; s < kGuiSchemeCount; ++s)
        for (int c = 0; c < kGuiSchemeColourCount; ++c) {
            char key[64];
            // s = 1, c = 6 gives "guierrorgamecolourtitlebar" with default 164. The longest key,
            // prefix 22 characters plus suffix 17, fits in 64.
            std::snprintf(key, sizeof key, "%s%s", prefixes[s], suffixes[c]);
            Int(key, guicolourschemes[s][c], defaults[s][c]);
        }

    // Per-count text colours. Several repeat the egg colour defaults 97, 17, 49 and 57 used for
    // both the status and tile counters.
    Int("colourstatustextchickenstorelease", colourstatustextchickenstorelease, 72);
    Int("colourstatustextchickenstoreachtarget", colourstatustextchickenstoreachtarget, 72);
    Int("colourstatustextchickencount", colourstatustextchickencount, 33);
    Int("colourstatustextduckcount", colourstatustextduckcount, 37);
    Int("colourstatustexteggcolour1count", colourstatustexteggcolour1count, 97);
    Int("colourstatustexteggcolour2count", colourstatustexteggcolour2count, 17);
    Int("colourstatustexteggcolour3count", colourstatustexteggcolour3count, 49);
    Int("colourstatustexteggcolour4count", colourstatustexteggcolour4count, 57);
    Int("colourstatustexteggcounttotal", colourstatustexteggcounttotal, 153);
    Int("colourtilecountertextchickenthingscount", colourtilecountertextchickenthingscount, 33);
    Int("colourtilecountertextduckthingscount", colourtilecountertextduckthingscount, 37);
    Int("colourtilecountertextfowlcount", colourtilecountertextfowlcount, 73);
    Int("colourtilecountertexteggcount", colourtilecountertexteggcount, 153);
    Int("colourtilecountertextnormalfowlcount", colourtilecountertextnormalfowlcount, 74);
    Int("colourtilecountertextsupercount", colourtilecountertextsupercount, 10);
    Int("colourtilecountertextradioactivecount", colourtilecountertextradioactivecount, 60);
    Int("colourtilecountertextsuperandradioactivecount", colourtilecountertextsuperandradioactivecount, 170);
    Int("colourtilecountertexteggcolour1count", colourtilecountertexteggcolour1count, 97);
    Int("colourtilecountertexteggcolour2count", colourtilecountertexteggcolour2count, 17);
    Int("colourtilecountertexteggcolour3count", colourtilecountertexteggcolour3count, 49);
    Int("colourtilecountertexteggcolour4count", colourtilecountertexteggcolour4count, 57);
    Int("colourtilecountertexteggcolourneutralcount", colourtilecountertexteggcolourneutralcount, 153);
    Int("colourtilecountertextcounttotal", colourtilecountertextcounttotal, 1);
    Int("colourtileexittiletext", colourtileexittiletext, 1);
    Int("colourtileexittiletextflash", colourtileexittiletextflash, 10);
    Int("colourexitstategameexitcircle", colourexitstategameexitcircle, 45);
    Int("colourexitstatefrontexitcircle", colourexitstatefrontexitcircle, 45);
}

void SettingsReader::ColourRanges()
{
    using namespace settings;
    sec_ = "COLOURRANGES";
    // Byte reads. Every default in this section is a multiple of 8, such as 88 or 176.
    Byte("range_pipe_uncoloured", range_pipe_uncoloured, 88);
    Byte("range_pipe_colour1", range_pipe_colour1, 176);
    Byte("range_pipe_colour2", range_pipe_colour2, 184);
    Byte("range_pipe_colour3", range_pipe_colour3, 192);
    Byte("range_pipe_pci", range_pipe_pci, 96);
    Byte("range_pipe_oci", range_pipe_oci, 24);
    Byte("range_pipe_fci", range_pipe_fci, 16);
    Byte("range_pipe_pci_illuminated", range_pipe_pci_illuminated, 208);
    Byte("range_pipe_oci_illuminated", range_pipe_oci_illuminated, 216);
    Byte("range_pipe_fci_illuminated", range_pipe_fci_illuminated, 200);
    Byte("range_pipe_noci_illuminated", range_pipe_noci_illuminated, 112);
    Byte("range_pipe_fccp", range_pipe_fccp, 16);
    Byte("range_pipe_occp", range_pipe_occp, 24);
    Byte("range_pipe_fccp_illuminated", range_pipe_fccp_illuminated, 200);
    Byte("range_pipe_occp_illuminated", range_pipe_occp_illuminated, 216);
    Byte("range_pipecorner_cset_under", range_pipecorner_cset_under, 136);
    Byte("range_pipecorner_cset_over", range_pipecorner_cset_over, 128);
    Byte("range_incubator_colour_1", range_incubator_colour_1, 96);
    Byte("range_incubator_colour_2", range_incubator_colour_2, 16);
    Byte("range_incubator_colour_3", range_incubator_colour_3, 48);
    Byte("range_incubator_colour_4", range_incubator_colour_4, 56);
    Byte("range_incubator_colour_neutral", range_incubator_colour_neutral, 152);
    Byte("range_nest_colour_neutral", range_nest_colour_neutral, 64);
    Byte("range_spacewarp1", range_spacewarp1, 104);
    Byte("range_spacewarp2", range_spacewarp2, 168);
    Byte("range_spacewarp3", range_spacewarp3, 144);
    Byte("range_spacewarp4", range_spacewarp4, 120);
    Byte("range_separator2_fowl_gate", range_separator2_fowl_gate, 72);
    Byte("range_separator2_egg_gate", range_separator2_egg_gate, 152);
    Byte("range_separator2_chicken_gate", range_separator2_chicken_gate, 80);
    Byte("range_separator2_duck_gate", range_separator2_duck_gate, 32);
    Byte("range_separator5_eggseparator_eggcolour1_gate", range_separator5_eggseparator_eggcolour1_gate, 96);
    Byte("range_separator5_eggseparator_eggcolour2_gate", range_separator5_eggseparator_eggcolour2_gate, 16);
    Byte("range_separator5_eggseparator_eggcolour3_gate", range_separator5_eggseparator_eggcolour3_gate, 48);
    Byte("range_separator5_eggseparator_eggcolour4_gate", range_separator5_eggseparator_eggcolour4_gate, 56);
    Byte("range_separator5_superradioactiveseparator_normal_gate",
         range_separator5_superradioactiveseparator_normal_gate, 72);
    Byte("range_separator5_superradioactiveseparator_super_gate", range_separator5_superradioactiveseparator_super_gate,
         80);
    Byte("range_separator5_superradioactiveseparator_radioactive_gate",
         range_separator5_superradioactiveseparator_radioactive_gate, 56);
    Byte("range_separator5_superradioactiveseparator_superradioactive_gate",
         range_separator5_superradioactiveseparator_superradioactive_gate, 168);
    Byte("range_splitter_random", range_splitter_random, 32);
    Byte("range_splitter_clockwise", range_splitter_clockwise, 64);
    Byte("range_splitter_anticlockwise", range_splitter_anticlockwise, 56);
    Byte("range_splitter_arrow", range_splitter_arrow, 56);
    Byte("range_splitter_arrow_illuminated", range_splitter_arrow_illuminated, 160);
}

void SettingsReader::Squares()
{
    using namespace settings;
    sec_ = "SQUARES";
    // Hex defaults: 0x28000 is 163840, 0x1C000 is 114688, 0x16D00 is 93440 and 0x22000 is 139264.
    Hex("curveinterplinelenghdivisor_orthgonalhalf", curveinterplinelenghdivisor_orthgonalhalf, 0x28000);
    Hex("curveinterplinelenghdivisor_diagonalhalf", curveinterplinelenghdivisor_diagonalhalf, 0x1C000);
    Hex("curveinterplinelenghdivisor_quater", curveinterplinelenghdivisor_quater, 0x16D00);
    Hex("curveinterplinelenghdivisor_threequaters", curveinterplinelenghdivisor_threequaters, 0x22000);
    Uint("illuminationcountdowninterchange", illuminationcountdowninterchange, 8);
    Uint("animframecountdownincubatorfacedisappear", animframecountdownincubatorfacedisappear, 2);
    // A byte read, default 35; the other countdowns here are Uint.
    Byte("shakecountdownincubator", shakecountdownincubator, 35);
    Uint("shakeintensityincubator", shakeintensityincubator, 2);
    Bool("sadincubatorfacesfordestroy", sadincubatorfacesfordestroy, false);
    Coord("incubatorsquaretextcoord", incubatorsquaretextcoord, {20, 1});
    Uint("incubatorsquarefullnessbarcoord1", incubatorsquarefullnessbarcoord1, 27);
    Uint("incubatorsquarefullnessbarcoord2start", incubatorsquarefullnessbarcoord2start, 8);
    Bool("displayincubatorfullnessindicatorvertically", displayincubatorfullnessindicatorvertically, true);
    Bool("incubatorusecolourschemecoloursforindicators", incubatorusecolourschemecoloursforindicators, true);
    Uint("incubatorpixeldarknessfull", incubatorpixeldarknessfull, 1);
    Uint("incubatorpixeldarknessempty", incubatorpixeldarknessempty, 7);
    Uint("countersquarenumberx", countersquarenumberx, 4);
    // Each default list starts at 1 and ends at 25, with 3, 4 or 5 entries.
    UintList("countersquare3numbersnumberys", countersquare3numbersnumberys, {1, 13, 25});
    UintList("countersquare4numbersnumberys", countersquare4numbersnumberys, {1, 13, 19, 25});
    UintList("countersquare5numbersnumberys", countersquare5numbersnumberys, {1, 7, 13, 19, 25});
    Uint("illuminationcountdownsplitter", illuminationcountdownsplitter, 12);
    Bool("showsplitterarrowontopofsprites", showsplitterarrowontopofsprites, true);
    Uint("illuminationcountdowndeadend", illuminationcountdowndeadend, 15);
    Uint("illuminationcountdownexittilesnumbers", illuminationcountdownexittilesnumbers, 5);
    Coord("exitsquaretextcoord", exitsquaretextcoord, {11, 4});
    Coord("exitsquarenumkeyslockedtextcoord", exitsquarenumkeyslockedtextcoord, {14, 20});
    Coord("exitsquarenumkeysunlockedtextcoord", exitsquarenumkeysunlockedtextcoord, {16, 22});
}

} // namespace

// Always returns RESULT_OK; no step of the reader reports a failure here.
ResultCode LoadSettingsFrom(SettingsSource& source)
{
    // The temporary reader lives to the end of the full expression, which covers the whole of
    // Run().
    SettingsReader(source).Run();
    return RESULT_OK;
}

void ResetSettingsToDefaults()
{
    // Reuses the full reader rather than a separate table, so the defaults exist only in the
    // reader's calls above.
    EmptySettingsSource none;
    LoadSettingsFrom(none);
}
