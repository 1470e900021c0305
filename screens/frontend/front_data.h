// The front end's datafile, cpfront.dat: its objects by position, the check
// that it holds what the screens read, and the pictures taken from it.
#pragma once

#include <cstddef>
#include <string>

#include "ground/errors/result.h"

struct BITMAP;
struct DATAFILE;
struct RGB;

enum FrontObject {
    FrontPaletteFirst = 0,
    FrontBackground = 1,
    FrontLogo = 2,
    FrontBoardMain = 3,
    FrontBoardMaker = 4,
    FrontBoardBack = 5,
    FrontBoardNumbered = 6, // 6-9: boards 1 to 4
    FrontCover = 10,
    FrontButtonPlay = 11, // play, construction set, settings, credits, about, help, quit
    FrontButtonConstructionSet = 12,
    FrontButtonSettings = 13,
    FrontButtonCredits = 14,
    FrontButtonAbout = 15,
    FrontButtonHelp = 16,
    FrontButtonQuit = 17,
    FrontSelectPicture = 18,
    FrontButtonBack = 19,
    FrontButtonGroup1 = 20, // 20-24: groups 1 to 5
    FrontButtonLoadAndPlay = 25,
    FrontSuperchicken = 26,
    FrontSuperduck = 27,
    FrontChickenEgg = 28,
    FrontDuckEgg = 29,
    FrontPaletteSecond = 30,
    FrontFinishedPicture = 31,
    FrontCreditsBackground = 32,
    FrontCreditsText = 33,
    FrontObjectCount = 34
};

constexpr const char* kFrontDatafilePath = "datfiles/cpfront.dat";
constexpr int kFinishedPictureMaxWidth = 532;
constexpr int kFinishedPictureMaxHeight = 430;

// What is wrong with a loaded cpfront.dat, or "" when every object is there
// with its type (palettes, bitmaps, data), every bitmap is 8-bit, button
// strips are at least three rows high, the backgrounds fill the screen and the
// finished picture fits beside the raster bars.
std::string FrontDatafileProblem(const DATAFILE* datafile);

// Takes a loaded and checked datafile over (nullptr gives it back); the
// accessors read it.
void UseFrontDatafile(DATAFILE* datafile);
DATAFILE* FrontDatafile();
BITMAP* FrontBitmap(int object);
const RGB* FrontPalette(int object);
// The credits text as stored (no terminator), and its size.
const char* FrontData(int object, std::size_t* size);
