/*
 * Handles the panel's controls, menus and keys by turning each click into calls on the
 * construction set's model or screen. Each handler except OnLayerDrop gets its CsetScreen through
 * the user pointer. Group, layer and item numbers come from the clicked button's message. The
 * right button, or shift on a keyboard press (button 0), picks a handler's second behaviour. Most
 * handlers only call the model on screen.editor, and set a refresh flag when the panel must show
 * the change; the screen's update pass applies those flags later.
 */
#include "screens/cset/cset_panel_actions.h"

#include <allegro.h>

#include "platform/display/level_view.h"
#include "platform/input/input_state.h"
#include "platform/loop/screen_mode.h"
#include "screens/cset/cset_leaving.h"
#include "screens/cset/cset_menus.h"
#include "screens/cset/cset_screen.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/cset_test_play.h"
#include "screens/cset/info_dialog.h"
#include "screens/cset/report_editor_error.h"
#include "screens/cset/model/block_commands.h"
#include "screens/cset/model/current_object.h"
#include "screens/cset/model/flood_fill.h"
#include "screens/cset/model/keypad_pipe_laying.h"
#include "screens/cset/model/layer_area.h"
#include "screens/cset/model/panel_commands.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/undo_commands.h"
#include "screens/cset/model/undoable/square_commands.h"
#include "screens/groups/toolkit_group_prompts.h"

namespace {

// The block menu's commands in menu order.
enum BlockMenuCommand {
    // Counted from 0 (kBlockDelete) to 8 (kBlockFlipHorizontally). OnBlockCommand compares the
    // item's message with these values, so the menu's item numbers and this order must stay in
    // step.
    kBlockDelete,
    kBlockCut,
    kBlockCopy,
    kBlockPasteOverwrite,
    kBlockPasteTransparent,
    kBlockRotateLeft,
    kBlockRotateRight,
    kBlockFlipVertically,
    kBlockFlipHorizontally,
};

// The user pointer is cast without a check, so every control and key using these handlers must be
// registered with the CsetScreen as its user data.
CsetScreen& ScreenOf(void* user) { return *static_cast<CsetScreen*>(user); }

bool ShiftHeld() { return KeyHeldDown(KEY_LSHIFT) || KeyHeldDown(KEY_RSHIFT); }
bool CtrlHeld() { return KeyHeldDown(KEY_LCONTROL) || KeyHeldDown(KEY_RCONTROL); }

// A component that is not a button yields 0.
int MessageOf(GuiComponent* c)
{
    const GuiButton* button = guiAsButton(c);
    return button ? static_cast<int>(button->message) : 0;
}

// A quarter turn with the right button, or with shift from the keyboard.
bool Quarter(const GuiClickInfo& click) { return click.button == kRightButton || (click.button == 0 && ShiftHeld()); }

void Transform(void* user, TileMapping mapping) { TransformCurrentObject(ScreenOf(user).editor, mapping); }

// The level view as the model sees it.
ViewWindow CurrentView() { return ViewWindow{ViewX(), ViewY(), 640, 416}; }

} // namespace

// Once the dialog closes, the press that closed it must not reach the level, so the pointer is
// blocked. The window title is rebuilt from the editor, and the node is marked dirty so the screen
// is redrawn where the dialog was.
ResultCode OnInformation(GuiComponent*, void* user, const GuiClickInfo&)
{
    CsetScreen& screen = ScreenOf(user);
    RunInformationDialog(screen);
    screen.pointerBlocked = true;
    SetCsetWindowTitle(screen);
    if (screen.node) MarkDirty(screen.node);
    return RESULT_OK;
}

ResultCode OnGroupMenu(GuiComponent*, void* user, const GuiClickInfo&)
{
    return OpenGroupMenu(ScreenOf(user));
}

ResultCode OnBlockMenu(GuiComponent*, void* user, const GuiClickInfo&)
{
    return OpenBlockMenu(ScreenOf(user));
}

// The group is chosen first, so the item menu opened by a right click or shift opens for the group
// just chosen.
ResultCode OnObjectGroup(GuiComponent* c, void* user, const GuiClickInfo& click)
{
    CsetScreen& screen = ScreenOf(user);
    const int group = MessageOf(c);
    ChooseObjectGroup(screen.editor, group);
    if (click.button == kRightButton || (click.button == 0 && ShiftHeld())) return OpenObjectMenu(screen, group);
    return RESULT_OK;
}

ResultCode OnLayer(GuiComponent* c, void* user, const GuiClickInfo& click)
{
    CsetScreen& screen = ScreenOf(user);
    // The model gets the mouse button and decides which layer ends up selected, so the radio state
    // the GUI set may change; the refresh flag redraws the buttons to match the model.
    ClickLayerButton(screen.editor, MessageOf(c), click.button);
    // The radio group went to the clicked button; the model decides.
    screen.editor.refresh.selectedLayer = true;
    return RESULT_OK;
}

ResultCode OnLayerDrop(GuiComponent* target, GuiComponent* source, const GuiClickInfo& click)
{
    CsetScreen* screen = ActiveCsetScreen();
    const GuiButton* from = guiAsButton(source);
    const GuiButton* to = guiAsButton(target);
    if (!screen || !from || !to || from->clickHandler != OnLayer) return -1;
    // The half of the target that faces the dragged button.
    const bool sourceRight = from->rect.x > to->rect.x;
    const bool facing = sourceRight ? click.x >= to->rect.w / 2 : click.x < to->rect.w / 2;
    DropLayerButton(screen->editor, static_cast<int>(from->message), static_cast<int>(to->message), click.button,
                    facing);
    screen->editor.refresh.selectedLayer = true;
    return 0;
}

// The button's state after the click decides the eraser; a component that is not a button switches
// it off. The toggles refresh redraws the toggle buttons.
ResultCode OnEraser(GuiComponent* c, void* user, const GuiClickInfo&)
{
    const GuiButton* button = guiAsButton(c);
    SetEraser(ScreenOf(user).editor, button && button->on);
    ScreenOf(user).editor.refresh.toggles = true;
    return RESULT_OK;
}

ResultCode OnRandomTile(GuiComponent* c, void* user, const GuiClickInfo&)
{
    const GuiButton* button = guiAsButton(c);
    SetRandomTile(ScreenOf(user).editor, button && button->on);
    ScreenOf(user).editor.refresh.toggles = true;
    return RESULT_OK;
}

ResultCode OnRandomPosition(GuiComponent*, void* user, const GuiClickInfo&)
{
    PlaceAtRandomPosition(ScreenOf(user).editor);
    return RESULT_OK;
}

ResultCode OnRandomPositionHeldKey(GuiComponent*, void* user, const GuiClickInfo&)
{
    PlaceAtRandomPosition(ScreenOf(user).editor);
    return RESULT_OK;
}

// Right opens the tile type menu. Middle cycles the type of the selected square on the selected
// layer, as the key does. Any other button cycles the current tile type.
ResultCode OnTileTypes(GuiComponent*, void* user, const GuiClickInfo& click)
{
    CsetScreen& screen = ScreenOf(user);
    if (click.button == kRightButton) return OpenTileTypeMenu(screen);
    if (click.button == kMiddleButton) return OnCycleLayerTypeKey(nullptr, user, click);
    CycleCurrentTileType(screen.editor);
    return RESULT_OK;
}

ResultCode OnCycleCurrentTypeKey(GuiComponent*, void* user, const GuiClickInfo&)
{
    CycleCurrentTileType(ScreenOf(user).editor);
    return RESULT_OK;
}

// Nothing happens without a selection or a selected layer in 0 to kLayerCount-1. Only the
// selection's top-left square is cycled, and the layer area is then redrawn.
ResultCode OnCycleLayerTypeKey(GuiComponent*, void* user, const GuiClickInfo&)
{
    EditorState& editor = ScreenOf(user).editor;
    const int layer = editor.selectedLayer;
    if (!editor.hasSelection() || layer < 0 || layer >= kLayerCount) return RESULT_OK;
    CycleTileTypeCommand(editor, editor.selection.x, editor.selection.y, layer);
    editor.refresh.layerArea = true;
    return RESULT_OK;
}

// A right click or shift with the key starts the test in debug mode.
ResultCode OnTest(GuiComponent*, void* user, const GuiClickInfo& click)
{
    const bool debugMode = click.button == kRightButton || (click.button == 0 && ShiftHeld());
    return TestLevel(ScreenOf(user), debugMode);
}

ResultCode OnObstacleCorners(GuiComponent*, void* user, const GuiClickInfo& click)
{
    // The click's coordinates go to the model, which decides from them between the obstacle and
    // its corners.
    ClickObstacleAndCorners(ScreenOf(user).editor, click.x, click.y);
    return RESULT_OK;
}

ResultCode OnUndo(GuiComponent*, void* user, const GuiClickInfo&)
{
    UndoLastEdit(ScreenOf(user).editor);
    return RESULT_OK;
}

ResultCode OnRedo(GuiComponent*, void* user, const GuiClickInfo&)
{
    RedoEdit(ScreenOf(user).editor);
    return RESULT_OK;
}

ResultCode OnSwitchOrTurn(GuiComponent*, void* user, const GuiClickInfo&)
{
    SwitchOrTurnSelected(ScreenOf(user).editor);
    return RESULT_OK;
}

ResultCode OnFloodFill(GuiComponent*, void* user, const GuiClickInfo&)
{
    FloodFillSelectedPipe(ScreenOf(user).editor);
    return RESULT_OK;
}

// Quarter clicks use the quarter mappings and plain clicks the turn mappings; both go through
// TransformCurrentObject.
ResultCode OnTurnLeft(GuiComponent*, void* user, const GuiClickInfo& click)
{
    Transform(user, Quarter(click) ? TileMapping::QuarterLeft : TileMapping::TurnAnticlockwise);
    return RESULT_OK;
}

ResultCode OnTurnRight(GuiComponent*, void* user, const GuiClickInfo& click)
{
    Transform(user, Quarter(click) ? TileMapping::QuarterRight : TileMapping::TurnClockwise);
    return RESULT_OK;
}

ResultCode OnFlipVertically(GuiComponent*, void* user, const GuiClickInfo&)
{
    Transform(user, TileMapping::MirrorTopBottom);
    return RESULT_OK;
}

ResultCode OnFlipHorizontally(GuiComponent*, void* user, const GuiClickInfo&)
{
    Transform(user, TileMapping::MirrorLeftRight);
    return RESULT_OK;
}

// Six object menus share this handler. The menu whose item list owns the component gives the
// group, and the item's message gives the item number.
ResultCode OnObjectItem(GuiComponent* c, void* user, const GuiClickInfo&)
{
    CsetScreen& screen = ScreenOf(user);
    for (int group = 0; group < 6; ++group)
        if (c->owner == &screen.panel.objectMenus[static_cast<std::size_t>(group)].items)
            ChooseGroupItem(screen.editor, group, MessageOf(c));
    return RESULT_OK;
}

ResultCode OnTileTypeItem(GuiComponent* c, void* user, const GuiClickInfo&)
{
    ChooseTileType(ScreenOf(user).editor, static_cast<TileType>(MessageOf(c)));
    return RESULT_OK;
}

ResultCode OnGroupCommand(GuiComponent* c, void* user, const GuiClickInfo&)
{
    return RunGroupCommand(ScreenOf(user), MessageOf(c));
}

// The prompts object lives only for this one command. The switch ignores a message that matches no
// command.
ResultCode OnBlockCommand(GuiComponent* c, void* user, const GuiClickInfo&)
{
    CsetScreen& screen = ScreenOf(user);
    EditorState& editor = screen.editor;
    ToolkitGroupPrompts prompts;
    ResultCode result = RESULT_OK;
    switch (MessageOf(c)) {
    case kBlockDelete: result = DeleteBlockCommand(editor); break;
    case kBlockCut: result = CutBlockCommand(editor); break;
    case kBlockCopy: result = CopyBlockCommand(editor); break;
    case kBlockPasteOverwrite: result = PasteBlockCommand(editor, prompts, false); break;
    case kBlockPasteTransparent: result = PasteBlockCommand(editor, prompts, true); break;
    case kBlockRotateLeft: result = TurnBlockCommand(editor, prompts, BlockTurn::RotateLeft); break;
    case kBlockRotateRight: result = TurnBlockCommand(editor, prompts, BlockTurn::RotateRight); break;
    case kBlockFlipVertically: result = TurnBlockCommand(editor, prompts, BlockTurn::FlipVertical); break;
    case kBlockFlipHorizontally: result = TurnBlockCommand(editor, prompts, BlockTurn::FlipHorizontal); break;
    default: break;
    }
    // Failures are reported here and RESULT_OK is returned anyway, so a refused block command does
    // not end the screen.
    if (result < 0) ReportEditorError(result);
    // A refusal may have shown a box: the buttons that closed it are not a
    // click on the level.
    screen.pointerBlocked = true;
    return RESULT_OK;
}

ResultCode OnSaveLevelImageKey(GuiComponent*, void* user, const GuiClickInfo&)
{
    SaveCsetLevelImage(ScreenOf(user));
    return RESULT_OK;
}

ResultCode OnKeypadKey(GuiComponent* c, void* user, const GuiClickInfo&)
{
    // The component is cast without a check, so this handler may be registered only for shortcuts.
    const auto* shortcut = static_cast<const GuiShortcut*>(c);
    Direction d = NoDirection;
    // Keypad 5 and any other key lay nothing.
    switch (shortcut->key) {
    case KEY_1_PAD: d = DirDownLeft; break;
    case KEY_2_PAD: d = DirDown; break;
    case KEY_3_PAD: d = DirDownRight; break;
    case KEY_4_PAD: d = DirLeft; break;
    case KEY_6_PAD: d = DirRight; break;
    case KEY_7_PAD: d = DirUpLeft; break;
    case KEY_8_PAD: d = DirUp; break;
    case KEY_9_PAD: d = DirUpRight; break;
    default: return RESULT_OK;
    }
    // The view is passed with the direction so laying from the keypad works against what is on
    // screen.
    LayPipeFromKeypad(ScreenOf(user).editor, d, CurrentView());
    return RESULT_OK;
}

ResultCode OnViewKey(GuiComponent*, void* user, const GuiClickInfo&)
{
    EditorState& editor = ScreenOf(user).editor;
    // Ctrl stores the current view as the level's start view; without ctrl the view jumps back to
    // the stored one.
    if (CtrlHeld()) StoreStartView(editor, ViewX(), ViewY());
    else JumpToStartView(editor);
    return RESULT_OK;
}

ResultCode OnSelectAllKey(GuiComponent*, void* user, const GuiClickInfo&)
{
    SelectWholeLevel(ScreenOf(user).editor);
    return RESULT_OK;
}

ResultCode OnEscapeKey(GuiComponent*, void* user, const GuiClickInfo&)
{
    ClearSelectionAndLastLaid(ScreenOf(user).editor);
    return RESULT_OK;
}
