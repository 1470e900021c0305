/*
 * Holds the fixed tables that place the status panel's parts and name the objects of cpgame.dat.
 * controlPlaces() and counterPlaces() give screen positions, and gameLayout() turns the control
 * table into the names and sizes of the button strips. drawGamePictures checks each drawn picture
 * against gameLayout() and throws on any mismatch, so any change here must also change the drawing
 * code. Each table is a function-local static, so it is built on the first call and shared after
 * that.
 */
#include "tools/assetgen/lib/game/game_layout.h"

namespace assetgen {

// The entries follow the GameControl order, so the code can index the table by a GameControl
// value, as controlPlaces()[kControlSpeedBar] does.
const std::vector<ControlPlace>& controlPlaces()
{
    // Speed buttons in the upper row of the band between the counters and the
    // clock, the level's own buttons in the lower row; the bar under the
    // speed number.
    static const std::vector<ControlPlace> places = {
        {kControlDecreaseSpeed, "DECREASE_SPEED", 344, 424, kButtonFaceWidth, kButtonFaceHeight},
        {kControlIncreaseSpeed, "INCREASE_SPEED", 388, 424, kButtonFaceWidth, kButtonFaceHeight},
        {kControlMinimumSpeed, "MINIMUM_SPEED", 432, 424, kButtonFaceWidth, kButtonFaceHeight},
        {kControlMaximumSpeed, "MAXIMUM_SPEED", 476, 424, kButtonFaceWidth, kButtonFaceHeight},
        {kControlSpeedBar, "SPEED_BAR", 547, 467, kSpeedBarFaceWidth, kSpeedBarFaceHeight},
        {kControlReleaseEggs, "RELEASE_EGGS", 344, 452, kButtonFaceWidth, kButtonFaceHeight},
        {kControlInfo, "INFO", 388, 452, kButtonFaceWidth, kButtonFaceHeight},
        {kControlPause, "PAUSE", 432, 452, kButtonFaceWidth, kButtonFaceHeight},
        {kControlQuit, "QUIT", 476, 452, kButtonFaceWidth, kButtonFaceHeight},
    };
    return places;
}

// Each entry pairs an icon number (1..16) with the top-left corner of its counter display; icon 16
// fills all five places from x 222 to 314 in the duck row.
const std::vector<CounterPlace>& counterPlaces()
{
    static const std::vector<CounterPlace> places = {
        {1, 8, kChickenRowY},    {2, 34, kChickenRowY},   {3, 66, kChickenRowY},   {4, 98, kChickenRowY},
        {5, 124, kChickenRowY},  {6, 146, kChickenRowY},  {7, 168, kChickenRowY},  {8, 190, kChickenRowY},
        {9, 222, kChickenRowY},  {10, 248, kChickenRowY}, {11, 270, kChickenRowY}, {12, 292, kChickenRowY},
        {13, 314, kChickenRowY}, {14, 66, kDuckRowY},     {15, 98, kDuckRowY},     {16, 222, kDuckRowY},
        {16, 248, kDuckRowY},    {16, 270, kDuckRowY},    {16, 292, kDuckRowY},    {16, 314, kDuckRowY},
    };
    return places;
}

// The order gives the indices of GameObject: PANEL at 0, the sixteen icons at 1..16, PANEL_SPEED
// at 17, and the nine control strips at 18..26, which makes 27 entries.
const std::vector<GameObjectInfo>& gameLayout()
{
    static const std::vector<GameObjectInfo> layout = [] {
        // Listed in icon-number order, so element i becomes object 1 + i.
        static const char* const kIconNames[kCounterIconCount] = {
            "ICON_CHICKENS_TO_RELEASE", "ICON_CHICKENS_NEEDED",    "ICON_CHICKENS",
            "ICON_EGGS",                "ICON_EGGS_GREEN",         "ICON_EGGS_RED",
            "ICON_EGGS_BLUE",           "ICON_EGGS_YELLOW",        "ICON_INCUBATED_EGGS",
            "ICON_INCUBATED_GREEN",     "ICON_INCUBATED_RED",      "ICON_INCUBATED_BLUE",
            "ICON_INCUBATED_YELLOW",    "ICON_DUCKS",              "ICON_DUCK_EGGS",
            "ICON_INCUBATED_DUCK_EGGS",
        };
        std::vector<GameObjectInfo> objects;
        objects.push_back({"PANEL", kPanelWidth, kPanelHeight});
        for (const char* name : kIconNames) objects.push_back({name, kCounterIconWidth, kCounterIconHeight});
        objects.push_back({"PANEL_SPEED", kPanelPictureWidth, kPanelPictureHeight});
        // A strip stacks three looks, so it is three faces tall; a button gives 30 x 54 and the
        // speed bar gives 58 x 9.
        for (const ControlPlace& place : controlPlaces())
            objects.push_back({std::string("BUTTON_") + place.name, place.faceWidth, place.faceHeight * 3});
        return objects;
    }();
    return layout;
}

}  // namespace assetgen
