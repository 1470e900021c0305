/*
 * Connects the ring's stepping with the exchange of steps and the bookkeeping after an edit.
 * StepToUndo has already moved back. StepToRedo does not move, so FinishRedo follows the exchange.
 * Neither command pushes a step, because the exchange reuses the slot.
 */
#include "screens/cset/model/undo_commands.h"

#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"

namespace {

void AfterExchange(EditorState& state)
{
    RaiseChangeLevel(state, kChanged);
    UpdateCompleteness(state);
}

} // namespace

bool UndoLastEdit(EditorState& state)
{
    UndoStep* step = StepToUndo(state.undo);
    if (!step) return false;
    ExchangeUndoStep(state, *step);
    AfterExchange(state);
    return true;
}

bool RedoEdit(EditorState& state)
{
    UndoStep* step = StepToRedo(state.undo);
    if (!step) return false;
    ExchangeUndoStep(state, *step);
    FinishRedo(state.undo);
    AfterExchange(state);
    return true;
}
