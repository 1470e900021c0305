/*
 * Holds the fixed tables of the construction-set pictures: where each panel control sits, the
 * buttons of the group and block menus, and the name and size of each datafile object. Each table
 * is a function-local static built on first call and returned by reference. The order of
 * csetControlPlaces() is the list order that the documentation sheet numbers, and the order of
 * csetLayout() is the object order of cpcset.dat.
 */
#include "tools/assetgen/lib/cset/cset_layout.h"

namespace assetgen {

const std::vector<CsetControlPlace>& csetControlPlaces()
{
    // There are twenty-eight places, numbered 0 to 27 on the sheet; the change marker is not among
    // them and comes 28th.
    static const std::vector<CsetControlPlace> places = {
        {"INFORMATION", 560, 449, 28, 28, 2, false},
        {"GROUP_MENU", 528, 419, 60, 28, 2, false},
        {"GROUP_0", 44, 420, 40, 40, 4, true},
        {"GROUP_1", 88, 420, 40, 40, 4, true},
        {"GROUP_2", 132, 420, 40, 40, 4, true},
        {"GROUP_3", 177, 416, 20, 20, 4, true},
        {"GROUP_4", 177, 436, 20, 20, 4, true},
        {"GROUP_5", 175, 456, 24, 24, 4, true},
        {"LAYER_1", 372, 420, 40, 40, 4, true},
        {"LAYER_2", 332, 420, 40, 40, 4, true},
        {"LAYER_3", 292, 420, 40, 40, 4, true},
        {"LAYER_4", 252, 420, 40, 40, 4, true},
        {"ERASER", 425, 422, 30, 30, 4, false},
        {"RANDOM_TILE", 458, 422, 26, 26, 4, false},
        {"RANDOM_POSITION", 458, 448, 26, 26, 2, false},
        {"TILE_TYPES", 90, 463, 36, 16, 2, false},
        {"TEST", 594, 430, 36, 36, 2, true},
        {"OBSTACLE_CORNERS", 214, 422, 36, 36, 2, true},
        {"BLOCKS_PALETTE", 4, 423, 34, 34, 2, false},
        {"BLOCK_MENU", 345, 463, 69, 17, 2, false},
        {"UNDO", 2, 460, 19, 19, 2, false},
        {"REDO", 21, 460, 19, 19, 2, false},
        {"SWITCH_OR_TURN", 418, 455, 18, 22, 2, false},
        {"FLOOD_FILL", 437, 455, 18, 22, 2, false},
        {"TURN_LEFT", 48, 463, 16, 16, 2, false},
        {"TURN_RIGHT", 64, 463, 16, 16, 2, false},
        {"FLIP_VERTICALLY", 136, 463, 16, 16, 2, false},
        {"FLIP_HORIZONTALLY", 152, 463, 16, 16, 2, false},
    };
    return places;
}

const std::vector<CsetMenuButton>& groupMenuButtons()
{
    // Thirteen buttons: two columns of six at x 32 and x 79, stepping 30 down from y 3, plus EXIT
    // at the bottom left.
    static const std::vector<CsetMenuButton> buttons = {
        {"NEW GROUP", 32, 3, 45, 28},     {"LOAD GROUP", 32, 33, 45, 28},  {"MERGE GROUP", 32, 63, 45, 28},
        {"SAVE GROUP", 32, 93, 45, 28},   {"SAVE AS", 32, 123, 45, 28},    {"SPLIT GROUP", 32, 153, 45, 28},
        {"NEW LEVEL", 79, 3, 45, 28},     {"DELETE LEVEL", 79, 33, 45, 28}, {"CLEAR LEVEL", 79, 63, 45, 28},
        {"SELECT LEVEL", 79, 93, 45, 28}, {"ADD BORDERS", 79, 123, 45, 28}, {"CROP LEVEL", 79, 153, 45, 28},
        {"EXIT", 3, 153, 27, 28},
    };
    return buttons;
}

const std::vector<CsetMenuButton>& blockMenuButtons()
{
    // Nine buttons, most of them 26 wide; CUT, COPY, PASTE and MERGE down the left edge are 46,
    // 60, 74 and 74 wide.
    static const std::vector<CsetMenuButton> buttons = {
        {"DEL", 51, 59, 26, 26},          {"CUT", 3, 59, 46, 26},          {"COPY", 3, 87, 60, 26},
        {"PASTE", 3, 115, 74, 26},        {"MERGE", 3, 143, 74, 26},       {"ROTATE LEFT", 3, 3, 26, 26},
        {"ROTATE RIGHT", 31, 3, 26, 26},  {"FLIP V", 3, 31, 26, 26},       {"FLIP H", 31, 31, 26, 26},
    };
    return buttons;
}

const std::vector<CsetObjectInfo>& csetLayout()
{
    // The index here is the object number: 0 is the panel, 1 and 2 the menus, 3 and 4 the carried
    // pictures, and 5 to 8 the Test strips. Each strip is a column of kTestFrameSize squares, as
    // tall as its frame count.
    static const std::vector<CsetObjectInfo> layout = {
        {"PANEL", kCsetPanelWidth, kCsetPanelHeight},
        {"GROUP_MENU", kGroupMenuWidth, kGroupMenuHeight},
        {"BLOCK_MENU", kBlockMenuWidth, kBlockMenuHeight},
        {"ERASER", kCsetCarriedSize, kCsetCarriedSize},
        {"RANDOM_TILE", kCsetCarriedSize, kCsetCarriedSize},
        {"TEST_READY", kTestFrameSize, kTestFrameSize * kTestStripFrames[0]},
        {"TEST_UNREADY", kTestFrameSize, kTestFrameSize * kTestStripFrames[1]},
        {"TEST_CHANGE_TO_READY", kTestFrameSize, kTestFrameSize * kTestStripFrames[2]},
        {"TEST_CHANGE_TO_UNREADY", kTestFrameSize, kTestFrameSize * kTestStripFrames[3]},
    };
    return layout;
}

}  // namespace assetgen
