// Where things are on the game screen: the play area over the level and the
// status panel below it (docs/game-screen.md draws the panel).
#pragma once

#include <array>
#include <cstdint>

#include "ground/rect.h"
#include "screens/game/game_data.h"
#include "simulation/objects/object_kind.h"

constexpr int kPlayAreaWidth = 640;
constexpr int kPlayAreaHeight = 416;
constexpr int kPanelTop = 416;

constexpr int kPanelPictureX = 525;
constexpr int kPanelPictureY = 445;
constexpr Rect kClockRect{520, 427, 114, 18};
constexpr Rect kSpeedNumberRect{566, 452, 23, 10};
// The bar lies inside the speed-bar button: 60 pixels for 0-180 ticks per
// second, one pixel in from the button's left edge.
constexpr int kSpeedBarPixels = 60;
constexpr int kSpeedPerBarPixel = 3;

struct ControlPlace {
    int x, y;
};
// The top-left corner of each control's button.
constexpr std::array<ControlPlace, kGameControlCount> kControlPlaces = {{
    {344, 424}, // decrease speed
    {388, 424}, // increase speed
    {432, 424}, // minimum speed
    {476, 424}, // maximum speed
    {547, 467}, // speed bar
    {344, 452}, // release eggs
    {388, 452}, // info
    {432, 452}, // pause
    {476, 452}, // quit
}};

// One status counter display of the panel.
struct CounterDisplay {
    int x, y;
    CounterSide side;
    int index;
    int icon;                   // object number in cpgame.dat, 1..16
    const std::int32_t* colour; // the colour setting of its number
    const char* tooltip;
};
constexpr int kCounterDisplayCount = 20;
const std::array<CounterDisplay, kCounterDisplayCount>& CounterDisplays();
