// The about box's text, line by line.
#include <allegro.h>
#include <gtest/gtest.h>

#include "screens/frontend/about_box.h"

namespace {

// Fixed inputs for the about text. The capability bits 0x1A are expected to print as hex "1A".
AboutFacts Facts()
{
    AboutFacts f;
    f.compressionScheme = 1;
    f.osType = OSTYPE_LINUX;
    f.driverId = AL_ID('X', 'W', 'I', 'N');
    f.gfxCapabilities = 0x1A;
    f.screenWidth = 1280, f.screenHeight = 960, f.screenDepth = 8;
    f.windowed = true;
    f.desktopWidth = 1920, f.desktopHeight = 1080, f.desktopDepth = 24;
    f.doubleBuffer = true;
    f.settingsName = "Coopla hardcoded default settings";
    return f;
}

TEST(AboutBox, SaysWhatThisBuildIsAndWhatItRunsOn)
{
    const std::string text = AboutText(Facts());
    // An rfind at position 0 checks that the whole leading block matches exactly. That block
    // includes the build lines and the internal 640x480 mode, which no field of AboutFacts sets.
    EXPECT_EQ(text.rfind("Coopla 0.3.0.0\nLINUX version. Static-build\nBuilt using GCC 4.5.2\n"
                         "PMG file version: 7 (Using compression (scheme #1) for saving)\n"
                         "Number of level-tunes: 5\n\nAllegro version: 4.2.3 Unix\nPMASK version: 4\n\n"
                         "Running under Linux\n\nAllegro Display-driver-ID: XWIN\nAllegro GFX_caps: 1A\n"
                         "Coopla display mode: 1280x960 8bpp (windowed).\n"
                         "Desktop display mode: 1920x1080 24bpp.\nInternal graphics: 640x480 8bpp.\n\n"
                         " ` Double buffering: ON\n ` Page-flipping: OFF\n",
                         0),
              0u);
    // No fact sets a sound or MIDI driver, yet both lines must still appear, reading auto.
    EXPECT_NE(text.find("\nAllegro Sound-driver-ID: auto\nAllegro MIDI-driver-ID: auto\n"), std::string::npos);
    EXPECT_NE(text.find(" ` INI settings name: Coopla hardcoded default settings\n"), std::string::npos);
}

TEST(AboutBox, NoCompressionAndTheFullScreenAreSaidSo)
{
    AboutFacts f = Facts();
    // Scheme 0 switches the wording to "no compression", and a non-windowed mode reads
    // "fullscreen".
    f.compressionScheme = 0;
    f.windowed = false;
    const std::string text = AboutText(f);
    EXPECT_NE(text.find("(Using no compression (scheme #0) for saving)"), std::string::npos);
    EXPECT_NE(text.find("8bpp (fullscreen).\n'Desktop' display mode"), std::string::npos);
}

TEST(AboutBox, TheOsTypesHaveTheirNames)
{
    EXPECT_STREQ(zpGetOSTypeString(0), "unknown, or regular MSDOS");
    EXPECT_STREQ(zpGetOSTypeString(OSTYPE_WINVISTA), "Windows Vista (or above)");
    // An OS type with no name of its own gets a reminder text rather than an empty string.
    EXPECT_STREQ(zpGetOSTypeString(12345), "OS type needs to be added to zpGetOSTypeString()");
}

TEST(AboutBox, ALineThatDoesNotFitTheBufferIsLeftOut)
{
    AboutFacts f = Facts();
    // A 17000-character name cannot fit the 16384-byte text. Only its line is dropped, and the
    // lines after it still appear.
    f.settingsName = std::string(17000, 'n');
    const std::string text = AboutText(f);
    EXPECT_LT(text.size(), 16384u);
    EXPECT_EQ(text.find("INI settings name"), std::string::npos);
    EXPECT_NE(text.find("More about Coopla"), std::string::npos);
}

} // namespace
