// The construction set's one record: the group being edited, what the user
// has chosen in the panel, the selection, the last laid pipe and the Test
// button's animation. Plain data; the commands in this folder change it and
// note in `refresh` what the screen must show again.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ground/program_random.h"
#include "level/model/level_group.h"
#include "screens/cset/model/block_clipboard.h"
#include "screens/cset/model/test_animation.h"
#include "screens/cset/model/undo_buffer.h"

constexpr int kObjectGroupCount = 6;
constexpr int kNoSelection = -1;

// The change level of the group since it was last saved or loaded.
enum ChangeLevel : int {
    kUnchanged = 1,
    kSlightlyChanged = 2,
    kChanged = 3,
    kDrasticallyChanged = 4,
};

// What the screen must bring up to date after a command; it clears the
// flags when it has.
struct EditorRefresh {
    bool title = false;          // window title and change marker
    bool layerArea = false;      // layer faces, obstacle-and-corners face, enabling
    bool selectedLayer = false;  // the layer radio group follows selectedLayer
    bool palette = false;        // the object-group radio group follows currentPalette
    bool paletteFaces = false;   // the six object-group faces
    bool tileType = false;       // the tile-type menu follows currentTileType
    bool toggles = false;        // the eraser and random-tile buttons
    bool viewJump = false;       // move the view to (viewX, viewY)
    int viewX = 0, viewY = 0;
    int scrollX = 0, scrollY = 0; // scroll the view by this many pixels
    bool overview = false;       // the level overview map
};

struct EditorState {
    std::unique_ptr<LevelGroup> group;
    std::string fileName;
    int changeLevel = kUnchanged;
    int currentPalette = 0;
    std::array<ObjectIndex, kObjectGroupCount> paletteObject{};
    TileType currentTileType = 0;
    bool eraserOn = false;
    bool randomTileOn = false;
    int selectedLayer = 3;
    SquareArea selection;
    int anchorX = 0, anchorY = 0; // where the right button went down
    LastLaidPipe lastLaid;
    Direction dirOfPrev = NoDirection;
    TestAnimation test;
    TestStripTimings testTimings;
    UndoBuffer undo;
    // Kept across groups and levels for the whole run.
    BlockClipboard clipboard;
    EditorRefresh refresh;
    // The random source of random tiles and random positions.
    int (*random)(int n) = ::random;

    // The level shown and edited: the group's current one.
    Level& level() { return *CurrentLevel(*group); }
    const Level& level() const { return *CurrentLevel(*group); }
    bool hasSelection() const { return selection.x != kNoSelection; }
    ObjectIndex currentObject() const { return paletteObject[static_cast<std::size_t>(currentPalette)]; }
};
