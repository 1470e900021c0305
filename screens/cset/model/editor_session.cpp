/*
 * Sets up, resets and tears down the editor's state over a visit. StartEditing builds and
 * normalises a fresh group before storing it. It then sets the panel's first choices, empties the
 * undo buffer and calls ResetLevelState and RefreshEverything. ResetLevelState drops the
 * level-bound marks and restarts the completeness animation. StopEditing empties undo and frees
 * the group, and RefreshEverything raises the redraw flags.
 */
#include "screens/cset/model/editor_session.h"

#include "level/model/level_completeness.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/object_groups.h"
#include "screens/cset/model/panel_commands.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/square_edit.h"

ResultCode StartEditing(EditorState& state)
{
    auto group = std::make_unique<LevelGroup>();
    // A failing NewGroup or NormaliseGroup returns its negative code before state.group is
    // replaced, so the state keeps whatever group it had.
    if (const ResultCode made = NewGroup(*group); made < 0) return made;
    if (const ResultCode normalised = NormaliseGroup(*group); normalised < 0) return normalised;
    state.group = std::move(group);
    state.fileName.clear();
    state.changeLevel = kUnchanged;
    state.eraserOn = false;
    state.randomTileOn = false;
    state.currentPalette = 0;
    state.paletteObject = kDefaultPaletteObjects;
    state.currentTileType = 0;
    state.selectedLayer = 3;
    EmptyUndoBuffer(state.undo);
    // Runs after state.group is set, since it reads the new group's current level.
    ResetLevelState(state);
    RefreshEverything(state);
    return RESULT_OK;
}

void ResetLevelState(EditorState& state)
{
    ClearSelection(state);
    ClearLastLaid(state);
    JumpToStartView(state);
    state.refresh.overview = true;
    ResetTestAnimation(state.test, LevelIsComplete(state.level()), state.testTimings);
}

void StopEditing(EditorState& state)
{
    EmptyUndoBuffer(state.undo);
    state.group.reset();
    // SquareArea{} gives x = y = -1, the no-selection mark, set directly once the group is gone.
    state.selection = SquareArea{};
    ClearLastLaid(state);
}

void RefreshEverything(EditorState& state)
{
    EditorRefresh& r = state.refresh;
    // viewJump and the scroll amounts are left as they are; only the redraw flags are raised.
    r.title = r.layerArea = r.selectedLayer = r.palette = r.paletteFaces = r.tileType = r.toggles = r.overview = true;
    state.test.redraw = true;
}
