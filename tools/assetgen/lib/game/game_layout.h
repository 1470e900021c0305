#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The object layout of cpgame.dat, the pictures of the game screen's status
// panel. The game takes the objects by position; docs/game-screen.md shows
// the same table and the panel they make.
enum GameObject {
    kGamePanel = 0,           // the panel background, 640 x 64 at (0, 416)
    kGameFirstCounterIcon = 1, // 1..16: the status counter icons, 20 x 24
    kGamePanelPicture = 17,   // masked onto the panel at (525, 445)
    kGameFirstControl = 18,   // 18..26: the nine controls' three-look strips
    kGameObjectCount = 27
};

constexpr int kCounterIconCount = 16;
constexpr int kControlCount = 9;

// The controls in the order of their strips.
enum GameControl {
    kControlDecreaseSpeed,
    kControlIncreaseSpeed,
    kControlMinimumSpeed,
    kControlMaximumSpeed,
    kControlSpeedBar,
    kControlReleaseEggs,
    kControlInfo,
    kControlPause,
    kControlQuit,
};

// Panel geometry in screen coordinates (the panel's top is y 416).
constexpr int kPanelTop = 416;
constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 64;
constexpr int kCounterIconWidth = 20;
constexpr int kCounterIconHeight = 24;
constexpr int kCounterArtRows = 16;  // the number goes at (2, 17) below the art
constexpr int kChickenRowY = 427;
constexpr int kDuckRowY = 455;
constexpr int kPanelPictureX = 525;
constexpr int kPanelPictureY = 445;
constexpr int kPanelPictureWidth = 112;
constexpr int kPanelPictureHeight = 35;
constexpr int kClockX = 520, kClockY = 427, kClockWidth = 114, kClockHeight = 18;
constexpr int kSpeedNumberX = 566, kSpeedNumberY = 452, kSpeedNumberWidth = 23, kSpeedNumberHeight = 10;

// A button of the toolkit is its strip's width + 4 wide and a third of the
// strip's height + 4 high; the looks are stacked normal, hover, pressed.
constexpr int kButtonFaceWidth = 30;
constexpr int kButtonFaceHeight = 18;
constexpr int kSpeedBarFaceWidth = 58;  // the bar button is 62 x 7
constexpr int kSpeedBarFaceHeight = 3;

struct ControlPlace {
    GameControl control;
    const char* name;
    int x, y;  // the button's top-left corner on the screen
    int faceWidth, faceHeight;
};
const std::vector<ControlPlace>& controlPlaces();

// The x of each counter display, and which rows have one.
struct CounterPlace {
    int icon;  // 1..16
    int x, y;
};
const std::vector<CounterPlace>& counterPlaces();

struct GameObjectInfo {
    std::string name;
    int width = 0;
    int height = 0;
};
// Name and size of every object, in order.
const std::vector<GameObjectInfo>& gameLayout();

}  // namespace assetgen
