// Every tunable of the game is a process-wide variable named after its key in
// coopla.ini. LoadSettings fills them once at start-up; a key the file lacks
// keeps its built-in default. The file is never written.
#pragma once

#include <cstdint>
#include <string>

#include "ground/errors/result.h"

// Only a reference to SettingsSource appears here, in LoadSettingsFrom, so a declaration is enough
// and the reader interface stays out of every file that includes this header.
class SettingsSource;

// Two numbers from a list setting.
struct IntCoord {
    // Both members are signed 32-bit, so a list setting read into one can give negative numbers,
    // as offsets often need.
    std::int32_t x;
    std::int32_t y;
};

// Animation description: frame count and ticks per frame, in the order the
// file gives them.
struct AnimParams {
    // frames and ticksPerFrame together give the length of one pass through the animation: 8
    // frames at 3 ticks each last 24 ticks.
    std::uint32_t frames;
    // Unsigned, so a negative value cannot be stored here.
    std::uint32_t ticksPerFrame;
};

// One record per tune; tunesettings holds kTuneCount of them, and DefaultTuneSettings returns one
// by value.
struct TuneSettings {
    // The loop bounds are signed while the tempo limits below are unsigned; a value taken from the
    // file has to fit its member's type.
    std::int32_t loopStart;
    std::int32_t loopEnd;
    std::uint32_t tempoMin;
    std::uint32_t tempoMax;
    // Exactly sixteen entries; code that fills or walks this array must stop at index 15.
    std::int32_t pitchBendRate[16];
};

// One record per sound slot; soundeffectsettings holds kSoundSlotCount of them, and
// DefaultSoundSettings returns one by value.
struct SoundSettings {
    std::int32_t volume;
    std::int32_t frequency;
    // Kept as a third signed member, so each record takes three 32-bit numbers.
    std::int32_t spare;
};

// Sizes tunesettings, so valid tune indices run from 0 to 5.
constexpr int kTuneCount = 6;
// Sizes soundeffectsettings, so valid slot indices run from 0 to 51.
constexpr int kSoundSlotCount = 52;

// Sprite offset keys: "offset" + creature + "move" + direction suffix.
enum SpriteOffsetCreature { OffsetChicken, OffsetDuck, OffsetSuperchicken, OffsetSuperduck, OffsetChickenEgg,
                            // kSpriteOffsetCreatureCount must stay last: it is the first dimension
                            // of spriteoffsets, and any creature added before it grows that array.
                            OffsetDuckEgg, kSpriteOffsetCreatureCount };
// Four diagonal directions come first, then the four straight ones; with six creatures,
// spriteoffsets holds 6 × 8 = 48 offsets.
enum SpriteOffsetDirection { OffsetLU, OffsetLD, OffsetRU, OffsetRD, OffsetL, OffsetR, OffsetU, OffsetD,
                             kSpriteOffsetDirectionCount };

// GUI colour scheme keys: prefix + suffix.
enum GuiSchemeId { GuiSchemeGame, GuiSchemeErrorGame, GuiSchemeFrontend, GuiSchemeErrorFrontend, kGuiSchemeCount };
// Eleven colours per scheme; with four schemes, guicolourschemes holds 4 × 11 = 44 colour indices,
// and kGuiSchemeColourCount must stay last to keep that size right.
enum GuiSchemeColour { ControlsMedium, ControlsLight, ControlsDark, ControlsLightVery, ControlsDarkVery,
                       DialogBodyText, TitleBar, TitleBarText, TooltipBackground, TooltipBorder, TooltipText,
                       kGuiSchemeColourCount };

namespace settings {

// unnamed section
extern std::string settingsname;

// GAMEPLAY
extern std::uint32_t timedelaycapture, timedelayrelease, timefight, timefightsuperfowl, timedefeatsuperfowl;
// Signed, unlike the unsigned times declared just above, so a negative value can be stored as
// given.
extern std::int32_t gravity, punchforcemagnitudeoneovermultiplier;
// Unsigned, so it cannot hold a negative count.
extern std::uint32_t illuminationcountdownstatusdisplayvalue;
// Flags here are 32-bit integers rather than bool, so they can hold the -1 that ReadBoolSetting
// gives for true as well as 0 for false.
extern std::int32_t invertmousewheelspeedchangedir;

// PROGRAM
extern std::int32_t useglobalexitkey, fastexit, enablefpsmeasurement, showdigitsashex,
    usevirtualpointerdevicebuttons;

// CONSTRUCTIONSET
extern std::int32_t invertmousewheelrotatedir, enablecsetbackups;
// An unsigned amount; zero is allowed by the type.
extern std::uint32_t carriedobjecttranslucency;
extern std::int32_t carriedobjecttranslucencyuseblendedcolours;
// Unsigned; zero is a legal value of the type, so code using it must cope with an undo history of
// no levels.
extern std::uint32_t numundolevels;
// The same int32 flag form as the other switches in this section.
extern std::int32_t csetloaddialogshowbakfiles, donotprompttosaveunsavedwhengroupchangedslightly,
    savegroupbeforetest;
// Each pairs a frame count with ticks per frame, in the order AnimParams gives.
extern AnimParams apdcsetanimtestready, apdcsetanimtestunready, apdcsetanimtestchange2ready,
    apdcsetanimtestchange2unready;

// FRONTEND
extern std::int32_t frontendpolecentrex, frontendboardnumbertouseboardplay,
    frontendboardnumbertouseboardcsetsettings, frontendboardnumbertouseboardcreditsabout,
    frontendboardnumbertouseboardhelpquit, frontendboardnumbertouseboardlevelgroupsboard1,
    frontendboardnumbertouseboardlevelgroupsboard2, frontendboardnumbertouseboardlevelgroupsboard3,
    frontendboardnumbertouseboardlevelgroupsboard4, frontendboardyposstart, frontendboardspeed,
    frontendboardtimetowaitfornextboardtomoveup, frontendboardtimetowaitfornextboardtomovedown,
    frontendsuperfowlxdisttotravel, frontendsuperfowlchargesequencechargespeed;
// Each coordinate pair is signed, so a position or offset may lie left of or above its origin.
extern IntCoord frontendboardmainpos, frontendboardvelmarlogopos, frontendboardplaypos,
    frontendboardcsetsettingspos, frontendboardcreditsaboutpos, frontendboardhelpquitpos,
    frontendboardmaincooplalogooffset, frontendboardplaybuttonplay, frontendboardcsetsettingsbuttoncset,
    frontendboardcsetsettingsbuttonsettings, frontendboardcreditsaboutbuttoncredits,
    frontendboardcreditsaboutbuttonabout, frontendboardhelpquitbuttonhelp, frontendboardhelpquitbuttonquit,
    frontendboardselectlevelpos, frontendboardbackpos, frontendboardlevelgroups1pos, frontendboardlevelgroups2pos,
    frontendboardlevelgroups3pos, frontendboardlevelgroups4pos, frontendboardselectlevelimgoffset,
    frontendboardbackbuttonbackpos, frontendboardlevelgroupsbuttongroup1, frontendboardlevelgroupsbuttongroup2,
    frontendboardlevelgroupsbuttongroup3, frontendboardlevelgroupsbuttongroup4,
    frontendboardlevelgroupsbuttongroup5, frontendboardlevelgroupsbuttongrouploadandplay, frontendboardcoverpos,
    frontendsuperchickenposend, frontendsuperduckposend;

// DISPLAY
extern std::int32_t iswindowed, doublebuffer, pageflip, forcedisablemousescare, forcedisableacquire,
    attempttousehardwarecursor, windowedmodesizemultiplier;
// Unsigned; the flag below decides whether this value is used or replaced by the desktop's depth.
extern std::uint32_t gfxcolourdepthtouse;
extern std::int32_t gfxoverridecolourdepthwithdesktopcolourdepth, levelbackgrounddraw;
// Both offsets are unsigned, so they cannot move the background in the negative direction.
extern std::uint32_t levelbackgroundinitialboardoffset, levelbackgroundnewboardoffset;
extern std::int32_t levelbackgroundshadowdraw, levelbackgroundshadowsolid;
// A colour and a translucency amount, both unsigned.
extern std::uint32_t solidshadowcolour, translucentshadowtranslucency;
// Signed, so the shadow can be offset in either direction on each axis.
extern IntCoord shadowoffset;

// AUDIO
extern std::int32_t enablesoundeffects;
// The slot number in the key is printed with three digits, so 7 appears as
// "soundeffect007settings".
extern SoundSettings soundeffectsettings[kSoundSlotCount]; // "soundeffect%03usettings"
// Int32 flags in the same -1 / 0 form as the others.
extern std::int32_t enablemusic, leveltuneoverride;
// Only 0 to 255 fit; if read through ReadByteSetting, a file value of 300 keeps its low byte and
// becomes 44.
extern std::uint8_t pitchbendrange;
// Keys print the tune number with three digits, so 5 appears as "tune005settings".
extern TuneSettings tunesettings[kTuneCount]; // "tune%03usettings"

// IO
extern std::uint16_t compressionschemetouseforsaving;
// A string, so its length is whatever the reader leaves; ReadStringSetting cuts text to one less
// than its buffer size.
extern std::string backupfileextension;

// DEBUG
extern std::int32_t showtileexitsinobjectselectionmenu, showtilepathsinobjectselectionmenu;

// GUI
extern std::int32_t enabletooltips;
// Unsigned, so a delay of zero is the smallest value.
extern std::uint32_t tooltiptimetodisplay;

// SPRITES
extern AnimParams apdchickenwalk, apdduckwalk, apdsuperchickenrun, apdsuperduckrun, apdchickeneggroll,
    apdduckeggroll, apdfightcloud, apdbombexplosionwick, apdbombexplosion, apdchickenexplodedbeingblownup,
    apdchickenexplodedcovering, apdchickenexplodedwaitingtodisintegrate, apdchickenexplodeddisintegrating,
    apdduckexplodedbeingblownup, apdduckexplodedcovering, apdduckexplodedwaitingtodisintegrate,
    apdduckexplodeddisintegrating, apdchickeneggexplodedbeingblownup, apdchickeneggexplodedcovering,
    apdchickeneggexplodedwaitingtodisintegrate, apdchickeneggexplodeddisintegrating,
    apdduckeggexplodedbeingblownup, apdduckeggexplodedcovering, apdduckeggexplodedwaitingtodisintegrate,
    apdduckeggexplodeddisintegrating, apdextratimepickupchicken, apdextratimepickupduck,
    apdincreaseminimumselectablespeedpickup, apdkeypickupchicken, apdkeypickupduck, apdsuperpickup,
    apdradioactivepickup, apdchickenfeathersdefeatedbysuperfowl, apdduckfeathersdefeatedbysuperfowl,
    apdchickenfeathersexplosion, apdduckfeathersexplosion, apdchickeneggeggshellexplosion,
    apdduckeggeggshellexplosion;
// Unsigned; the misspelt name is the variable's real name and must be used as written.
extern std::uint32_t diagonalanimationthreshhold;
// "offset" + creature + "move" + lu/ld/ru/rd/l/r/u/d
extern IntCoord spriteoffsets[kSpriteOffsetCreatureCount][kSpriteOffsetDirectionCount];

// COLOURINDICES
extern std::int32_t black, white, green, red, blue, yellow, cyan, orange, purple, magenta, reddark, greendark,
    bluedark, redbright, pink, brown, brownlight, greymedium, greylight, greydark, greylightvery, greydarkvery,
    offwhite;
// prefixes guigamecolour, guierrorgamecolour, guifrontendcolour, guierrorfrontendcolour
extern std::int32_t guicolourschemes[kGuiSchemeCount][kGuiSchemeColourCount];
// Palette indices in the same signed form as the named colours in COLOURINDICES above.
extern std::int32_t colourstatustextchickenstorelease, colourstatustextchickenstoreachtarget,
    colourstatustextchickencount, colourstatustextduckcount, colourstatustexteggcolour1count,
    colourstatustexteggcolour2count, colourstatustexteggcolour3count, colourstatustexteggcolour4count,
    colourstatustexteggcounttotal, colourtilecountertextchickenthingscount, colourtilecountertextduckthingscount,
    colourtilecountertextfowlcount, colourtilecountertexteggcount, colourtilecountertextnormalfowlcount,
    colourtilecountertextsupercount, colourtilecountertextradioactivecount,
    colourtilecountertextsuperandradioactivecount, colourtilecountertexteggcolour1count,
    colourtilecountertexteggcolour2count, colourtilecountertexteggcolour3count,
    colourtilecountertexteggcolour4count, colourtilecountertexteggcolourneutralcount,
    colourtilecountertextcounttotal, colourtileexittiletext, colourtileexittiletextflash,
    colourexitstategameexitcircle, colourexitstatefrontexitcircle;

// COLOURRANGES: first index of a block of 8 palette entries
extern std::uint8_t range_pipe_uncoloured, range_pipe_colour1, range_pipe_colour2, range_pipe_colour3,
    range_pipe_pci, range_pipe_oci, range_pipe_fci, range_pipe_pci_illuminated, range_pipe_oci_illuminated,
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

// SQUARES
extern std::int32_t curveinterplinelenghdivisor_orthgonalhalf, curveinterplinelenghdivisor_diagonalhalf,
    curveinterplinelenghdivisor_quater, curveinterplinelenghdivisor_threequaters;
// Both countdowns are unsigned 32-bit values, while the shake countdown below fits in one byte.
extern std::uint32_t illuminationcountdowninterchange, animframecountdownincubatorfacedisappear;
// A byte, so the countdown can be at most 255.
extern std::uint8_t shakecountdownincubator;
extern std::uint32_t shakeintensityincubator;
// Int32 flag in the usual -1 / 0 form.
extern std::int32_t sadincubatorfacesfordestroy;
// Signed text position within the incubator square.
extern IntCoord incubatorsquaretextcoord;
// Unsigned single coordinates rather than IntCoord pairs.
extern std::uint32_t incubatorsquarefullnessbarcoord1, incubatorsquarefullnessbarcoord2start;
extern std::int32_t displayincubatorfullnessindicatorvertically, incubatorusecolourschemecoloursforindicators;
// Darkness for a full and an empty incubator, plus one shared x for counter-square numbers.
extern std::uint32_t incubatorpixeldarknessfull, incubatorpixeldarknessempty, countersquarenumberx;
// Each array holds as many entries as the digit in its name: three, four and five y values.
extern std::uint32_t countersquare3numbersnumberys[3], countersquare4numbersnumberys[4],
    countersquare5numbersnumberys[5];
extern std::uint32_t illuminationcountdownsplitter;
// Int32 flag in the usual -1 / 0 form.
extern std::int32_t showsplitterarrowontopofsprites;
extern std::uint32_t illuminationcountdowndeadend, illuminationcountdownexittilesnumbers;
// Three signed text positions within the exit square.
extern IntCoord exitsquaretextcoord, exitsquarenumkeyslockedtextcoord, exitsquarenumkeysunlockedtextcoord;

} // namespace settings

// Reads every setting from source in the fixed order; always succeeds.
ResultCode LoadSettingsFrom(SettingsSource& source);
// Reads coopla.ini in directory (the executable's). A missing file gives the
// built-in settings; a file that cannot be read or is not clean text gives
// them too, with a one-line warning naming the file, and RESULT_NOT_PERFORMED.
ResultCode LoadSettings(const std::string& directory);
// The same for the text of a settings file; fileName is for the warning.
ResultCode LoadSettingsText(const std::string& text, const std::string& fileName);
// Puts every setting back to its built-in value.
void ResetSettingsToDefaults();
// The built-in parameters of the audio records, also used by the audio code.
TuneSettings DefaultTuneSettings(int tune);
// Returned by value, so a caller can change its copy without touching soundeffectsettings.
SoundSettings DefaultSoundSettings(int slot);
