#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"

namespace assetgen {

// Objects of cpglobal.dat by position; the game takes them over by index.
enum GlobalObject {
    kGlobalPalette = 0,
    kGlobalSecondFont = 1,
    kGlobalMainFont = 2,
    kGlobalNumberFont = 3,
    kGlobalBoards = 4,
    kGlobalObjectCount
};

// Printable ASCII, the characters every font covers.
constexpr std::uint32_t kFirstPrintable = 32;
constexpr std::uint32_t kLastPrintable = 126;

// First of the seven background board shades; the shadow copies follow at +8.
constexpr std::uint8_t kBoardShadeIndex = 240;

// Pixel size the main font is rasterised at: 13 pixels tall with DejaVu Sans.
constexpr int kMainFontPixelSize = 10;

struct GlobalSources {
    std::filesystem::path assetsDir;      // the repository's assets/
    std::filesystem::path mainFontFile;   // DejaVuSans.ttf
};

std::vector<DatafileObject> buildGlobalDatafile(const GlobalSources& sources);

}  // namespace assetgen
