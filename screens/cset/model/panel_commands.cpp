/*
 * Commands from the panel and the keyboard that act on the whole level: placing at a random
 * square, and jumping to or storing the level's start view.
 */
#include "screens/cset/model/panel_commands.h"

#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/level_pointer.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

bool PlaceAtRandomPosition(EditorState& state)
{
    const Level& level = state.level();
    // One random column and one random row, drawn from the level's width and height.
    const int x = state.random(static_cast<int>(level.width));
    const int y = state.random(static_cast<int>(level.height));
    const int placed = PlaceObjectCommand(state, x, y, kNoLayer);
    if (placed == kNoLayer) return false;
    SelectSquare(state, x, y);
    SelectLayer(state, placed);
    return true;
}

void JumpToStartView(EditorState& state)
{
    // Only requests the jump through the refresh record; the view itself is not moved here.
    state.refresh.viewJump = true;
    state.refresh.viewX = state.level().startViewX;
    state.refresh.viewY = state.level().startViewY;
}

void StoreStartView(EditorState& state, int viewX, int viewY)
{
    Level& level = state.level();
    level.startViewX = viewX;
    level.startViewY = viewY;
    RaiseChangeLevel(state, kChanged);
    UpdateCompleteness(state);
    EmptyUndoBuffer(state.undo);
    state.refresh.overview = true;
}
