/*
 * Builds the construction set's panel from tables: the controls in kControls, the pop-up menus and
 * the keyboard shortcuts, all held in GUI component lists owned by the panel. BuildCsetPanel runs
 * the three builders in that order, because menus are placed from control rectangles and shortcuts
 * point at controls and menu buttons made earlier. A component joins a list only if its creation
 * succeeded. The first failure returns its code and leaves what was made in place for
 * DestroyCsetPanel. DestroyCsetPanel runs only once the panel's list exists and then clears the
 * made flag.
 */
#include "screens/cset/cset_panel.h"

#include <allegro.h>

#include "ground/settings/settings.h"
#include "screens/cset/cset_panel_actions.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/menu_layout.h"
#include "screens/cset/model/object_groups.h"

namespace {

// The mouse buttons a control answers to: any button, or only the left one.
constexpr int kAny = 0, kLeft = 1;
constexpr int kPush = kGuiPushButton, kToggle = kGuiToggleButton;

// The layer buttons share this text after their first line.
#define COOPLA_LAYER_TOOLTIP(n)                                                                                    \
    "Layer " n " of the currently-selected square:\nLeft mouse-button to draw currently selected object onto.\n"   \
    "Right mouse-button to change the type of object in that layer.\nMiddle mouse-button to switch interchange "   \
    "state or flip obstacle.\nLayers can be exchanged by dragging one layer on to another layer with the left "    \
    "mousebutton. Layers can be shuffled by dragging one layer on to another layer with the right mousebutton."

struct ControlSpec {
    // Slot in panel.controls where the made button is stored.
    PanelControl control;
    Rect rect;
    // kAny or kLeft.
    int pointerButton;
    // kPush for a plain button, kToggle for one that stays on or off.
    int toggleMode;
    // Handed to guiCreateImageButton with the handler; the object-group rows carry 0 to 5, the
    // layer rows 0 to 3.
    std::intptr_t message;
    // Null only for the blocks palette, which is disabled after building.
    GuiClickHandler handler;
    int faceSize; // 0: no face of its own (the panel picture shows through)
    // Set only on the layer buttons, so one layer can be dragged onto another.
    GuiDropHandler drop;
    const char* tooltip;
};

// Each row becomes one image button in BuildControls, in table order. The layer rows run right to
// left on the panel: layer 1 sits at x 372 and layer 4 at x 252, which is why F1 presses the
// fourth layer button.
const ControlSpec kControls[] = {
    {kInformationControl, {560, 449, 28, 28}, kLeft, kPush, 0, OnInformation, 0, nullptr,
     "Level and group information:\nBrings up a dialog where settings of the level and group can be edited. Also "
     "shows if the group is complete or not."},
    {kGroupMenuControl, {528, 419, 60, 28}, kAny, kPush, 0, OnGroupMenu, 0, nullptr,
     "Group, Level, and IO menu:\nBrings up a menu with commands related to Loading, Saving, selecting levels, etc."},
    {PanelControl(2), {44, 420, 40, 40}, kAny, kToggle, 0, OnObjectGroup, 32, nullptr,
     "Ordinary pipes object-group:\nLeft mouse-button chooses currently selected pipe.\nRight mouse-button brings "
     "up a menu."},
    {PanelControl(3), {88, 420, 40, 40}, kAny, kToggle, 1, OnObjectGroup, 32, nullptr,
     "Command pipes object-group:\nLeft mouse-button chooses currently selected command-pipe.\nRight mouse-button "
     "brings up a menu."},
    {PanelControl(4), {132, 420, 40, 40}, kAny, kToggle, 2, OnObjectGroup, 32, nullptr,
     "Interchange pipes object-group:\nLeft mouse-button chooses currently selected interchange-pipe.\nRight "
     "mouse-button brings up a menu.\nMiddle mouse-button switches the interchange state."},
    {PanelControl(5), {177, 416, 20, 20}, kAny, kToggle, 3, OnObjectGroup, 12, nullptr,
     "Species-obstacles object-group:\nLeft mouse-button chooses currently selected species and it's "
     "start-direction.\nRight mouse-button brings up a menu.\nMiddle mouse-button flips the starting direction of "
     "the species."},
    {PanelControl(6), {177, 436, 20, 20}, kAny, kToggle, 4, OnObjectGroup, 12, nullptr,
     "Ordinary-obstacles object-group:\nLeft mouse-button chooses currently selected obstacle.\nRight mouse-button "
     "brings up a menu."},
    {PanelControl(7), {175, 456, 24, 24}, kAny, kToggle, 5, OnObjectGroup, 16, nullptr,
     "Arrow-obstacles object-group:\nLeft mouse-button chooses currently selected arrow.\nRight mouse-button brings "
     "up a menu.\nMiddle mouse-button flips the direction of the arrow."},
    {PanelControl(8), {372, 420, 40, 40}, kAny, kToggle, 0, OnLayer, 32, OnLayerDrop, COOPLA_LAYER_TOOLTIP("1")},
    {PanelControl(9), {332, 420, 40, 40}, kAny, kToggle, 1, OnLayer, 32, OnLayerDrop, COOPLA_LAYER_TOOLTIP("2")},
    {PanelControl(10), {292, 420, 40, 40}, kAny, kToggle, 2, OnLayer, 32, OnLayerDrop, COOPLA_LAYER_TOOLTIP("3")},
    {PanelControl(11), {252, 420, 40, 40}, kAny, kToggle, 3, OnLayer, 32, OnLayerDrop, COOPLA_LAYER_TOOLTIP("4")},
    {kEraserControl, {425, 422, 30, 30}, kLeft, kToggle, -1, OnEraser, 0, nullptr,
     "Eraser:\nLets you erase squares in the level. Can also be used in the layer-select area to erase individual "
     "layers."},
    {kRandomTileControl, {458, 422, 26, 26}, kLeft, kToggle, -1, OnRandomTile, 0, nullptr,
     "Random tile:\nDraws a randomly chosen tile wherever you draw something."},
    {kRandomPositionControl, {458, 448, 26, 26}, kLeft, kPush, 0, OnRandomPosition, 0, nullptr,
     "Random position:\nDraws the currently selected tile at a random location in the level. This also works with "
     "the eraser and the random-tile."},
    {kTileTypesControl, {90, 463, 36, 16}, kAny, kPush, 0, OnTileTypes, 0, nullptr,
     "Tile-types:\nUse this to change the type of the currently selected tile (eg. type of interchange, "
     "colour-scheme of ordinary pipes, incubator/nest colours, uncoloured nest types, spacewarp-twinning, separator "
     "directions, splitter rotation direction, counter types)\nLeft mouse-button: Cycle through the valid types for "
     "the currently selected object.\nRight mouse-button: Bring up a menu of valid types for the currently selected "
     "object.\nMiddle mouse-button: Advance the tile-type of the selected layer in the selected square."},
    {kTestControl, {594, 430, 36, 36}, kAny, kPush, 0, OnTest, 0, nullptr, "Test the level."},
    {kObstacleCornersControl, {214, 422, 36, 36}, kAny, kPush, 0, OnObstacleCorners, 32, nullptr,
     "The obstacle and corners of the currently-selected square:\nIf an obstacle is selected, pressing this button "
     "will place the obstacle in the selected square. If the eraser is selected, pressing this button will erase "
     "the obstacle in the selected square. The corners of the tiles are also shown. If a corner is shaded light or "
     "dark, that means it's visibility can be toggled. Press the button with the mouse over the corner who'se "
     "visibility you wish to toggle, and the corner's visibility (whether or not the pipe crossing this pipe at the "
     "corner is displayed on top of or undeneath of) will be toggled."},
    {kBlocksPaletteControl, {4, 423, 34, 34}, kAny, kPush, 0, nullptr, 0, nullptr,
     "Blocks palette (squares or blocks of squares)."},
    {kBlockMenuControl, {345, 463, 69, 17}, kAny, kPush, 0, OnBlockMenu, 0, nullptr,
     "Brings up a menu of options for blocks of squares (cut, 'n paste, etc.).\nTo select an area of squares to cut "
     "or copy, drag the area while holding down the right mouse-button."},
    {kUndoControl, {2, 460, 19, 19}, kAny, kPush, 0, OnUndo, 0, nullptr,
     "Undo's the previous command (note that not all commands can be undone)"},
    {kRedoControl, {21, 460, 19, 19}, kAny, kPush, 0, OnRedo, 0, nullptr,
     "Redo's the last command to have been undone"},
    {kSwitchOrTurnControl, {418, 455, 18, 22}, kAny, kPush, 0, OnSwitchOrTurn, 0, nullptr,
     "Flips the obstacle or switches the interchange of the currently selected square"},
    {kFloodFillControl, {437, 455, 18, 22}, kAny, kPush, 0, OnFloodFill, 0, nullptr,
     "Flood-fills the length of pipe that has a segment at the currently selected layer of the currently selected "
     "square with the currently selected tile-type"},
    {kTurnLeftControl, {48, 463, 16, 16}, kAny, kPush, 0, OnTurnLeft, 0, nullptr,
     "Rotates the currently selected tile/obstacle to the left.\nRight mouse-button sometimes does an aditional "
     "rotation."},
    {kTurnRightControl, {64, 463, 16, 16}, kAny, kPush, 0, OnTurnRight, 0, nullptr,
     "Rotates the currently selected tile/obstacle to the right.\nRight mouse-button sometimes does an aditional "
     "rotation."},
    {kFlipVerticallyControl, {136, 463, 16, 16}, kAny, kPush, 0, OnFlipVertically, 0, nullptr,
     "Flips the currently selected tile/obstacle vertically."},
    {kFlipHorizontallyControl, {152, 463, 16, 16}, kAny, kPush, 0, OnFlipHorizontally, 0, nullptr,
     "Flips the currently selected tile/obstacle horizontally."},
};
#undef COOPLA_LAYER_TOOLTIP

// The one tooltip not in kControls, for the change-marker picture built separately.
constexpr const char* kChangeMarkerTooltip = "Shows how drastically the group has changed since the last save.";

// The group menu's commands and the block menu's, in menu order.
struct MenuButtonSpec {
    // Where the button sits inside the menu's window.
    Rect rect;
    const char* tooltip;
};

// A row's index is both its button's message and the GroupCommand number. There are 13 rows, the
// count BuildMenus passes, and the Exit row sits apart at the left.
const MenuButtonSpec kGroupCommands[] = {
    {{32, 3, 45, 28}, "New Group:\nCreates a new level-group (the existing group is deleted)."},
    {{32, 33, 45, 28}, "Load Group:\nReads in a group (the existing group is deleted)."},
    {{32, 63, 45, 28}, "Merge Group:\nMerge the group into the existing group."},
    {{32, 93, 45, 28}, "Save group:\nWrites out the group to it's current filename."},
    {{32, 123, 45, 28}, "Save Group As ...:\nWrites out the group to a filename to be chosen by the user."},
    {{32, 153, 45, 28},
     "Split Group:\nSplits off levels in this group and write the split levels to a new group while keeping the "
     "remaining levels in the current group."},
    {{79, 3, 45, 28}, "New Level:\nCreate a new level in this group."},
    {{79, 33, 45, 28}, "Delete Level:\nDelete a level from this group."},
    {{79, 63, 45, 28}, "Clear Level:\nMakes all squares in this level empty."},
    {{79, 93, 45, 28}, "Select level:\nSelect which level in this group to work on."},
    {{79, 123, 45, 28}, "Add borders:\nIncreases the size of the level by adding borders to it."},
    {{79, 153, 45, 28},
     "Crop level:\nDecreases the level-size by cropping the level to the selected area.\nNote that any squares "
     "outside the cropped area will be lost."},
    {{3, 153, 27, 28}, "Exit:\nExit the Coopla construction set."},
};

// Nine rows, the count BuildMenus passes; the first five are the ones BlockCommand names.
const MenuButtonSpec kBlockCommands[] = {
    {{51, 59, 26, 26},
     "Delete:\nDeletes the selected area from the level.\nTo select an area of squares to cut, drag the area while "
     "holding down the right mouse-button."},
    {{3, 59, 46, 26},
     "Cut:\nCuts the selected area from the level and stores it in the clipboard as a block of squares.\nTo select "
     "an area of squares to cut, drag the area while holding down the right mouse-button."},
    {{3, 87, 60, 26},
     "Copy:\nCopies the selected area from the level and stores it in the clipboard as a block of squares.\nTo "
     "select an area of squares to copy, drag the area while holding down the right mouse-button."},
    {{3, 115, 74, 26},
     "Paste-overwrite:\nPastes the current block of squares to the level and overwrites the existing squares."},
    {{3, 143, 74, 26},
     "Paste-transparent:\nPastes the current block of squares to the level and attempts to merge the squares in the "
     "block with the existing squares."},
    {{3, 3, 26, 26}, "Rotate left:\nRotates the current block of squares left by 90 degrees (if it is possible to do so)."},
    {{31, 3, 26, 26},
     "Rotate right:\nRotates the current block of squares right by 90 degrees (if it is possible to do so)."},
    {{3, 31, 26, 26},
     "Flip Vertically:\nFlips the current block of squares vertically (around the horizontal axis) (if it is "
     "possible to do so)."},
    {{31, 31, 26, 26},
     "Flip Horizontally:\nFlips the current block of squares horizontally (around the vertical axis) (if it is "
     "possible to do so)."},
};

// Indexes into kGroupCommands for the rows that Ctrl shortcuts press: Load Group, Save group,
// Select level and Exit.
enum GroupCommand { kLoadGroupCommand = 1, kSaveGroupCommand = 3, kSelectLevelCommand = 9, kExitCommand = 12 };
// Indexes of the first five kBlockCommands rows, in the same order, pressed by Delete and the Ctrl
// shortcuts.
enum BlockCommand { kDeleteBlock, kCutBlock, kCopyBlock, kPasteOverwriteBlock, kPasteTransparentBlock };

// Appends the component only when creation succeeded; a failed result is returned unchanged and
// nothing is appended.
template <typename Made> ResultCode Keep(GuiComponentList* list, ResultCode result, Made* made)
{
    if (result < 0) return result;
    guiListAppend(list, made);
    return RESULT_OK;
}

ResultCode BuildControls(CsetScreen& screen, GuiInstance* instance)
{
    CsetPanel& panel = screen.panel;
    for (const ControlSpec& spec : kControls) {
        GuiButton* button = nullptr;
        const bool ownFace = spec.faceSize > 0;
        // Only controls with a faceSize above 0 get an image of their own to draw into.
        const ResultCode made = guiCreateImageButton(&button, instance, spec.rect, spec.pointerButton, spec.toggleMode,
                                                     spec.handler, spec.message, nullptr, ownFace, spec.faceSize,
                                                     spec.faceSize, spec.tooltip, spec.drop);
        if (const ResultCode kept = Keep(&panel.list, made, button); kept < 0) return kept;
        // controls is indexed by PanelControl, so each row fills its own slot whatever its place
        // in the table.
        panel.controls[spec.control] = button;
    }
    // The blocks palette has no handler and starts disabled.
    guiDisable(panel.controls[kBlocksPaletteControl]);
    GuiPicture* marker = nullptr;
    // The change marker is a masked 16x8 picture with its own bitmap, which DrawChangeMarker draws
    // into.
    const ResultCode made = guiCreatePicture(&marker, instance, Rect{608, 470, 16, 8}, nullptr, true, 16, 8,
                                             kChangeMarkerTooltip, nullptr, kGuiMasked);
    if (const ResultCode kept = Keep(&panel.list, made, marker); kept < 0) return kept;
    panel.controls[kChangeMarkerControl] = marker;
    return RESULT_OK;
}

// A menu of radio buttons with faces of faceSize, one per cell.
ResultCode BuildItemMenu(CsetMenu& menu, GuiInstance* instance, const Rect& window, int count, int faceSize,
                         GuiClickHandler handler, Rect (*cellOf)(int group, int item), int group)
{
    // The items list is set up before any button is appended. Each button carries its item index
    // as message, is a left-button toggle with its own face of faceSize, and closes the dialog
    // when pressed.
    guiListInit(&menu.items, instance);
    for (int item = 0; item < count; ++item) {
        GuiButton* button = nullptr;
        const Rect cell = cellOf(group, item);
        const ResultCode made = guiCreateImageButton(&button, instance, cell, kLeft, kToggle, handler, item, nullptr,
                                                     true, faceSize, faceSize, nullptr, nullptr, kGuiClosesDialog);
        if (const ResultCode kept = Keep(&menu.items, made, button); kept < 0) return kept;
        menu.buttons.push_back(button);
    }
    // The window takes the caller's rectangle and also closes on a press outside it.
    return guiCreatePlainWindow(&menu.window, &menu.items, instance, window.x, window.y, window.w, window.h,
                                kGuiPressOutsideCloses);
}

// Fits TileTypeMenuCell to the cell function BuildItemMenu takes; the tile-type menu has no group.
Rect TileTypeCell(int, int type) { return TileTypeMenuCell(type); }

// Push buttons without faces of their own, laid over a window whose face is the given bitmap, so
// the menu picture shows the commands. Each carries its row index and closes the dialog.
ResultCode BuildFacedMenu(CsetMenu& menu, GuiInstance* instance, BITMAP* face, int x, int y,
                          const MenuButtonSpec* specs, int count, GuiClickHandler handler)
{
    guiListInit(&menu.items, instance);
    for (int i = 0; i < count; ++i) {
        GuiButton* button = nullptr;
        const ResultCode made = guiCreateImageButton(&button, instance, specs[i].rect, kLeft, kPush, handler, i,
                                                     nullptr, false, 0, 0, specs[i].tooltip, nullptr, kGuiClosesDialog);
        if (const ResultCode kept = Keep(&menu.items, made, button); kept < 0) return kept;
        menu.buttons.push_back(button);
    }
    return guiCreateWindowWithFace(&menu.window, face, &menu.items, instance, x, y, kGuiPressOutsideCloses);
}

ResultCode BuildMenus(CsetScreen& screen, GuiInstance* instance)
{
    CsetPanel& panel = screen.panel;
    // Each object menu is placed from its group button's rectangle, so the controls must already
    // exist; item count, face size and cell layout come per group.
    for (int group = 0; group < 6; ++group) {
        const Rect button = panel.controls[kFirstObjectGroupControl + group]->rect;
        const ResultCode made =
            BuildItemMenu(panel.objectMenus[static_cast<std::size_t>(group)], instance,
                          ObjectMenuWindow(group, button.x, button.y), GroupItemCount(group),
                          ObjectMenuFaceSize(group), OnObjectItem, ObjectMenuCell, group);
        if (made < 0) return made;
    }
    const Rect types = panel.controls[kTileTypesControl]->rect;
    // The tile-type menu has 4 items with 32-pixel faces and is placed from the Tile-types button.
    if (const ResultCode made = BuildItemMenu(panel.tileTypeMenu, instance, TileTypeMenuWindow(types.x, types.y), 4, 32,
                                              OnTileTypeItem, TileTypeCell, 0);
        made < 0)
        return made;
    // The group and block menus take their window pictures from the loaded construction-set data.
    if (const ResultCode made = BuildFacedMenu(panel.groupMenu, instance, screen.data.groupMenu, kGroupMenuX,
                                               kGroupMenuY, kGroupCommands, 13, OnGroupCommand);
        made < 0)
        return made;
    return BuildFacedMenu(panel.blockMenu, instance, screen.data.blockMenu, kBlockMenuX, kBlockMenuY, kBlockCommands,
                          9, OnBlockCommand);
}

// Where a key works.
enum Placement { kPanelOnly, kPanelAndBlockMenu, kEverywhere };

struct KeySpec {
    int key;
    int modifiers;
    // kGuiOnPress for all keys but Shift+Alt+R, which is kGuiWhileHeld.
    int trigger;
    // Which menus, besides the panel, get a copy of the shortcut.
    Placement placement;
    GuiComponent* target;         // a control (or menu command) the key presses
    GuiClickHandler function;     // else a function of its own
};

// Matches the key with no modifier or with Shift.
constexpr int kPlainOrShift = kGuiAnyOf | kGuiNoModifier | kGuiShift;

ResultCode AddKey(CsetScreen& screen, GuiInstance* instance, const KeySpec& spec)
{
    CsetPanel& panel = screen.panel;
    GuiShortcut* shortcut = nullptr;
    const ResultCode made =
        spec.target ? guiCreateShortcut(&shortcut, instance, spec.key, spec.modifiers, spec.trigger, spec.target)
                    : guiCreateFunctionShortcut(&shortcut, instance, spec.key, spec.modifiers, spec.trigger,
                                                spec.function);
    // The shortcut itself always joins the panel list.
    if (const ResultCode kept = Keep(&panel.list, made, shortcut); kept < 0) return kept;
    if (spec.placement == kPanelOnly) return RESULT_OK;
    // kPanelAndBlockMenu adds a copy only to the block menu; kEverywhere adds one to the group,
    // block and tile-type menus and to every object menu. The key then still works while one of
    // them is open.
    std::vector<CsetMenu*> menus{&panel.blockMenu};
    if (spec.placement == kEverywhere) {
        menus = {&panel.groupMenu, &panel.blockMenu, &panel.tileTypeMenu};
        for (CsetMenu& menu : panel.objectMenus) menus.push_back(&menu);
    }
    for (CsetMenu* menu : menus) {
        GuiShortcut* copy = nullptr;
        // A command run from a menu closes it first.
        const ResultCode copied = guiCopyShortcut(&copy, shortcut, kGuiClosesDialog);
        if (const ResultCode kept = Keep(&menu->items, copied, copy); kept < 0) return kept;
    }
    return RESULT_OK;
}

ResultCode BuildKeys(CsetScreen& screen, GuiInstance* instance)
{
    CsetPanel& panel = screen.panel;
    // These look up controls and menu buttons already built, so BuildKeys must run after
    // BuildControls and BuildMenus.
    const auto control = [&](int c) { return panel.controls[static_cast<std::size_t>(c)]; };
    const auto groupCommand = [&](int c) { return static_cast<GuiComponent*>(panel.groupMenu.buttons[static_cast<std::size_t>(c)]); };
    const auto blockCommand = [&](int c) { return static_cast<GuiComponent*>(panel.blockMenu.buttons[static_cast<std::size_t>(c)]); };
    // With the wheel direction inverted, Page Up and Page Down swap which turn button they press.
    const bool inverted = settings::invertmousewheelrotatedir != 0;
    std::vector<KeySpec> keys = {
        {KEY_L, kGuiCtrl, kGuiOnPress, kEverywhere, groupCommand(kLoadGroupCommand), nullptr},
        {KEY_S, kGuiCtrl, kGuiOnPress, kEverywhere, groupCommand(kSaveGroupCommand), nullptr},
        {KEY_Q, kGuiCtrl, kGuiOnPress, kEverywhere, groupCommand(kExitCommand), nullptr},
        {KEY_E, kGuiCtrl, kGuiOnPress, kEverywhere, groupCommand(kSelectLevelCommand), nullptr},
        {KEY_DEL, kGuiAnyModifiers, kGuiOnPress, kPanelAndBlockMenu, blockCommand(kDeleteBlock), nullptr},
        {KEY_X, kGuiCtrl, kGuiOnPress, kPanelAndBlockMenu, blockCommand(kCutBlock), nullptr},
        {KEY_C, kGuiCtrl, kGuiOnPress, kPanelAndBlockMenu, blockCommand(kCopyBlock), nullptr},
        {KEY_V, kGuiCtrl, kGuiOnPress, kPanelAndBlockMenu, blockCommand(kPasteOverwriteBlock), nullptr},
        {KEY_U, kGuiCtrl, kGuiOnPress, kPanelAndBlockMenu, blockCommand(kPasteTransparentBlock), nullptr},
        // F1 is the leftmost layer button, layer 4.
        {KEY_F1, kGuiAnyModifiers, kGuiOnPress, kPanelOnly, control(kFirstLayerControl + 3), nullptr},
        {KEY_F2, kGuiAnyModifiers, kGuiOnPress, kPanelOnly, control(kFirstLayerControl + 2), nullptr},
        {KEY_F3, kGuiAnyModifiers, kGuiOnPress, kPanelOnly, control(kFirstLayerControl + 1), nullptr},
        {KEY_F4, kGuiAnyModifiers, kGuiOnPress, kPanelOnly, control(kFirstLayerControl), nullptr},
        {KEY_P, kGuiCtrl, kGuiOnPress, kEverywhere, control(kInformationControl), nullptr},
        {KEY_5_PAD, kGuiAlt, kGuiOnPress, kEverywhere, nullptr, OnCycleCurrentTypeKey},
        {KEY_0_PAD, kGuiAlt, kGuiOnPress, kPanelOnly, nullptr, OnCycleLayerTypeKey},
        {KEY_K, kGuiCtrl, kGuiOnPress, kPanelOnly, nullptr, OnSaveLevelImageKey},
        {KEY_PGUP, kPlainOrShift, kGuiOnPress, kEverywhere, control(inverted ? kTurnRightControl : kTurnLeftControl), nullptr},
        {KEY_PGDN, kPlainOrShift, kGuiOnPress, kEverywhere, control(inverted ? kTurnLeftControl : kTurnRightControl), nullptr},
        {KEY_BACKSLASH, kPlainOrShift, kGuiOnPress, kEverywhere, control(kFlipHorizontallyControl), nullptr},
        {KEY_BACKSLASH2, kPlainOrShift, kGuiOnPress, kEverywhere, control(kFlipHorizontallyControl), nullptr},
        {KEY_SLASH, kPlainOrShift, kGuiOnPress, kEverywhere, control(kFlipVerticallyControl), nullptr},
        {KEY_E, kGuiNoModifier, kGuiOnPress, kEverywhere, control(kEraserControl), nullptr},
        {KEY_R, kGuiNoModifier, kGuiOnPress, kEverywhere, control(kRandomTileControl), nullptr},
        {KEY_R, kGuiAlt, kGuiOnPress, kPanelOnly, control(kRandomPositionControl), nullptr},
        {KEY_R, kGuiShift | kGuiAlt, kGuiWhileHeld, kPanelOnly, nullptr, OnRandomPositionHeldKey},
        {KEY_T, kGuiCtrl, kGuiOnPress, kEverywhere, control(kTestControl), nullptr},
        {KEY_ENTER, kPlainOrShift, kGuiOnPress, kEverywhere, control(kTestControl), nullptr},
        {KEY_ENTER_PAD, kPlainOrShift, kGuiOnPress, kEverywhere, control(kTestControl), nullptr},
        {KEY_Z, kGuiCtrl, kGuiOnPress, kPanelOnly, control(kUndoControl), nullptr},
        {KEY_Y, kGuiCtrl, kGuiOnPress, kPanelOnly, control(kRedoControl), nullptr},
        {KEY_S, kGuiNoModifier, kGuiOnPress, kPanelOnly, control(kSwitchOrTurnControl), nullptr},
        {KEY_F, kGuiAnyModifiers, kGuiOnPress, kPanelOnly, control(kFloodFillControl), nullptr},
        {KEY_W, kGuiAnyModifiers, kGuiOnPress, kPanelOnly, nullptr, OnViewKey},
        {KEY_A, kGuiCtrl, kGuiOnPress, kPanelOnly, nullptr, OnSelectAllKey},
        {KEY_ESC, kGuiAnyModifiers, kGuiOnPress, kPanelOnly, nullptr, OnEscapeKey},
        // Saves the group where the group menu cannot yet: its file, or
        // untitled.pmg in the current directory.
    };
    // F5 to F10 press the six object-group buttons, plain or with Shift; the key codes are
    // consecutive from KEY_F5.
    for (int group = 0; group < 6; ++group)
        keys.push_back({KEY_F5 + group, kPlainOrShift, kGuiOnPress, kPanelOnly, control(kFirstObjectGroupControl + group), nullptr});
    // Every keypad digit but 5 goes to OnKeypadKey with any modifiers.
    for (int key : {KEY_1_PAD, KEY_2_PAD, KEY_3_PAD, KEY_4_PAD, KEY_6_PAD, KEY_7_PAD, KEY_8_PAD, KEY_9_PAD})
        keys.push_back({key, kGuiAnyModifiers, kGuiOnPress, kPanelOnly, nullptr, OnKeypadKey});
    // Keys are added in list order, and the first failure stops the build.
    for (const KeySpec& spec : keys)
        if (const ResultCode added = AddKey(screen, instance, spec); added < 0) return added;

    // Space and Esc close an open menu without doing anything.
    std::vector<CsetMenu*> menus{&panel.groupMenu, &panel.blockMenu, &panel.tileTypeMenu};
    for (CsetMenu& menu : panel.objectMenus) menus.push_back(&menu);
    for (CsetMenu* menu : menus)
        for (int key : {KEY_SPACE, KEY_ESC}) {
            GuiShortcut* close = nullptr;
            // guiDoNothingClick does nothing; the closing comes from kGuiClosesDialog.
            const ResultCode made = guiCreateFunctionShortcut(&close, instance, key, kGuiAnyModifiers, kGuiOnPress,
                                                              guiDoNothingClick, kGuiClosesDialog);
            if (const ResultCode kept = Keep(&menu->items, made, close); kept < 0) return kept;
        }
    return RESULT_OK;
}

void DestroyMenu(CsetMenu& menu)
{
    // The window leaves its items to the menu.
    if (menu.window) guiDestroyComponent(menu.window);
    menu.window = nullptr;
    // The items list is destroyed after the window, then the button pointers are dropped.
    guiListDestroy(&menu.items);
    menu.buttons.clear();
}

} // namespace

GuiButton* PanelButton(CsetScreen& screen, PanelControl control)
{
    // Controls are stored as GUI components; guiAsButton gives the button view of one.
    return guiAsButton(screen.panel.controls[control]);
}

ResultCode BuildCsetPanel(CsetScreen& screen, GuiInstance* instance)
{
    // A missing GUI instance fails before anything is made, so made stays unset.
    if (!instance) return ERR_SANITY;
    guiListInit(&screen.panel.list, instance);
    // made is set as soon as the list exists, so a build that fails halfway can still be torn
    // down.
    screen.panel.made = true;
    if (const ResultCode made = BuildControls(screen, instance); made < 0) return made;
    if (const ResultCode made = BuildMenus(screen, instance); made < 0) return made;
    return BuildKeys(screen, instance);
}

void DestroyCsetPanel(CsetScreen& screen)
{
    CsetPanel& panel = screen.panel;
    // Does nothing unless BuildCsetPanel got at least as far as initialising the list, and after
    // the first teardown.
    if (!panel.made) return;
    // Menus are destroyed before the panel list. controls is then cleared to null so no slot keeps
    // a destroyed component.
    for (CsetMenu& menu : panel.objectMenus) DestroyMenu(menu);
    DestroyMenu(panel.tileTypeMenu);
    DestroyMenu(panel.groupMenu);
    DestroyMenu(panel.blockMenu);
    guiListDestroy(&panel.list);
    panel.controls.fill(nullptr);
    panel.made = false;
}
