// Everything the construction set's screen keeps for the program's run: the
// editor's model, the pictures of cpcset.dat, the panel with its menus, the
// carried picture and what the last frames drew.
#pragma once

#include <array>
#include <vector>

#include "screens/cset/cset_data.h"
#include "screens/cset/model/editor_state.h"
#include "screens/gui/gui.h"

#include <allegro.h>
struct ScreenModeNode;

// The panel's 29 controls in list order (shortcuts and commands find them
// by place).
enum PanelControl {
    kInformationControl,
    kGroupMenuControl,
    kFirstObjectGroupControl, // 2..7: object groups 0..5
    kFirstLayerControl = 8,   // 8..11: layers 1..4 (layer 0..3)
    kEraserControl = 12,
    kRandomTileControl,
    kRandomPositionControl,
    kTileTypesControl,
    kTestControl,
    kObstacleCornersControl,
    kBlocksPaletteControl,
    kBlockMenuControl,
    kUndoControl,
    kRedoControl,
    kSwitchOrTurnControl,
    kFloodFillControl,
    kTurnLeftControl,
    kTurnRightControl,
    kFlipVerticallyControl,
    kFlipHorizontallyControl,
    kChangeMarkerControl,
    kPanelControlCount
};

// A pop-up menu: a window over its own list of buttons.
struct CsetMenu {
    GuiComponentList items;
    GuiWindow* window = nullptr;
    std::vector<GuiButton*> buttons;
};

struct CsetPanel {
    GuiComponentList list;
    std::array<GuiComponent*, kPanelControlCount> controls{};
    std::array<CsetMenu, 6> objectMenus;
    CsetMenu tileTypeMenu;
    CsetMenu groupMenu;
    CsetMenu blockMenu;
    bool made = false;
};

// A piece of the screen kept from under the carried picture, per page.
struct SavedUnderCarried {
    BITMAP* pixels = nullptr;
    BITMAP* page = nullptr; // the page it was taken from
    int x = 0, y = 0;
    bool pending = false;
};

struct CsetScreen {
    EditorState editor;
    CsetData data;
    TestFrames testFrames;
    CsetPanel panel;
    ScreenModeNode* node = nullptr;

    BITMAP* carriedPicture = nullptr;
    std::array<SavedUnderCarried, 2> underCarried;
    COLOR_MAP* translucency = nullptr; // null: the checkerboard
    int carriedX = 0, carriedY = 0;
    bool carriedDirty = true;

    // The pointer's square in this pass.
    int pointerCol = 0, pointerRow = 0;
    bool pointerOverLevel = false;
    int dashPhase = 0;
    SquareArea drawnSelection; // the outline the last frame drew
    bool panelActivated = false;
    // Set when a menu or box took the pointer: the level ignores the buttons
    // until all are up again.
    bool pointerBlocked = false;
    bool pictureMade = false; // the level picture of the current level exists
};

GuiButton* PanelButton(CsetScreen& screen, PanelControl control);
