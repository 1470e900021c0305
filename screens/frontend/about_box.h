// The about box: what this build of Coopla is and what it runs on.
#pragma once

#include <string>

// What the box reports, gathered from the game library and the settings.
struct AboutFacts {
    int compressionScheme = 0;
    int osType = 0;
    int driverId = 0; // four characters packed; 0 when there is no driver
    int gfxCapabilities = 0;
    int screenWidth = 0, screenHeight = 0, screenDepth = 0;
    bool windowed = true;
    int desktopWidth = 0, desktopHeight = 0, desktopDepth = 0;
    bool doubleBuffer = false, pageFlip = false, waitForRetrace = false, accurateFps = false;
    int overrideDepth = 0;
    bool overrideWithDesktop = false;
    int soundDriverId = 0, midiDriverId = 0;
    bool soundEffects = false, music = false;
    std::string settingsName;
};

AboutFacts GatherAboutFacts();
// The box's text, line by line into a buffer of 16384 characters: a line
// that does not fit whole is left out.
std::string AboutText(const AboutFacts& facts);
// The name of the library's os_type.
const char* zpGetOSTypeString(int osType);

// Shows the box on the normal instance and waits for "Cool".
void ShowAboutBox();
