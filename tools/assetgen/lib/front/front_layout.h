#pragma once

// What cpfront.dat holds, object by object, and the sizes the title screen's
// layout (the FRONTEND settings' defaults) asks of the pictures.

#include <string>
#include <vector>

#include "tools/assetgen/lib/front/front_palettes.h"

namespace assetgen {

enum FrontObject {
    kFrontPalette = 0,
    kFrontBackground = 1,
    kFrontLogo = 2,
    kFrontBoardMain = 3,
    kFrontBoardMaker = 4,
    kFrontBoardBack = 5,
    kFrontBoard1 = 6,  // 6-9: the boards chosen by number
    kFrontCover = 10,
    kFrontButtonPlay = 11,  // 11-17: play, construction set, settings, credits, about, help, quit
    kFrontSelectPicture = 18,
    kFrontButtonBack = 19,  // 19-25: back, groups 1-5, load and play
    kFrontSuperchicken = 26,
    kFrontSuperduck = 27,
    kFrontChickenEgg = 28,
    kFrontDuckEgg = 29,
    kFrontCreditsPalette = 30,
    kFrontFinishedPicture = 31,
    kFrontCreditsBackground = 32,
    kFrontCreditsText = 33,
    kFrontObjectCount = 34
};

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kBoardNumbers = 4;
constexpr int kCreditsLineLength = 34;
constexpr int kFinishedMaxWidth = 532;
constexpr int kFinishedMaxHeight = 430;

struct PictureSize {
    int width;
    int height;
};

// The layout of the title screen with every FRONTEND setting at its default.
struct FrontLayout {
    int poleCentreX;
    int boardStartY;
    int coverX, coverY;
    int chickenX, chickenY;  // where the superfowl stop
    int duckX, duckY;
    PictureSize mainBoard, makerBoard, backBoard;
    PictureSize numberedBoard[kBoardNumbers];
    int mainBoardTop;  // y of the main board when up
    int logoX, logoY;  // on the main board
    int selectPictureX, selectPictureY;
};
const FrontLayout& frontLayout();

// One button strip: three looks of lookHeight stacked (normal, hover,
// pressed). The plaque fills plaqueHeight rows from plaqueTop of each look;
// the rows above and below are transparent, so plaques on one board line up.
struct ButtonSpec {
    int object;
    std::string name;   // datafile NAME
    std::string label;  // what the button says
    Material paint;
    int width;
    int lookHeight;
    int plaqueTop;
    int plaqueHeight;
};
const std::vector<ButtonSpec>& buttonSpecs();

// The logo's and the select-board picture's largest sizes.
PictureSize logoSize();
PictureSize selectPictureSize();

}  // namespace assetgen
