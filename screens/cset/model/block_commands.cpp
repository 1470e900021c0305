/*
 * Carries out the block menu's commands on the level and the clipboard. Delete and both pastes
 * take an undo step of the target rectangle before changing it, then finish through AfterChange,
 * which pushes that step, raises the change level and flags the redraws; cut is copy followed by
 * delete. Copy and the turns touch only the clipboard, so they take no step and leave the change
 * level alone.
 */
#include "screens/cset/model/block_commands.h"

#include <new>

#include "level/model/level_editing.h"
#include "screens/cset/model/block_undo.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/square_edit.h"

const GroupMessage kBlockOutOfRange{
    BoxInstance::Error, "Out of range",
    "Parts of the block of squares you are trying to paste protrude from the edge of the level, or the level is to "
    "small for this block of squares",
    "OK"};
const GroupMessage kBlockCannotOverwrite{
    BoxInstance::Error, "Cannot be placed here",
    "The current BLOS contains some tiles that are either not possible to paste at their target positions (eg. taps, "
    "exits, pipes leading off the edge), or would place toomany tiles of a certain type in the level (eg. spacewarps "
    "of the same type).",
    "OK"};
const GroupMessage kBlockCannotMerge{
    BoxInstance::Error, "Cannot be placed here",
    "The current BLOS contains some tiles that are either not possible to paste at their target positions (eg. taps, "
    "exits, pipes leading off the edge, attempting to make pipes that monopolise a square coexist with other pipes), "
    "or would place toomany tiles of a certain type in the level (eg. spacewarps of the same type).",
    "OK"};

const GroupMessage& BlockCannotTurnMessage(BlockTurn turn)
{
    static const GroupMessage rotate{BoxInstance::Error, "Cannot be rotated",
                                     "Parts of the block of squares you are trying to rotate contain components that "
                                     "cannot be rotated, such as a tap or an exit.",
                                     "OK"};
    static const GroupMessage vertical{BoxInstance::Error, "Cannot be flipped vertically",
                                       "Parts of the block of squares you are trying to flip contain components that "
                                       "cannot be flipped vertically, such as a tap.",
                                       "OK"};
    static const GroupMessage horizontal{BoxInstance::Error, "Cannot be flipped horizontally",
                                         "Parts of the block of squares you are trying to flip contain components "
                                         "that cannot be flipped horizontally, such as a tap or an exit.",
                                         "OK"};
    // Any turn other than the two flips gets the rotate message.
    switch (turn) {
    case BlockTurn::FlipVertical: return vertical;
    case BlockTurn::FlipHorizontal: return horizontal;
    default: return rotate;
    }
}

namespace {

// The undo step of the rectangle before a command changes it; without
// memory for it the buffer is emptied instead, as nothing could undo across
// the change.
bool TakeStep(EditorState& state, int x, int y, int width, int height, UndoStep* step)
{
    // A buffer of size 0 keeps no steps, so none is taken. The buffer is also emptied when the
    // copy fails for a rectangle not inside the level, not only for lack of memory.
    if (state.undo.size == 0) return false;
    if (TakeBlockUndoStep(state, x, y, width, height, step) < 0) {
        EmptyUndoBuffer(state.undo);
        return false;
    }
    return true;
}

void AfterChange(EditorState& state, bool stepTaken, const UndoStep& step)
{
    // A step that was not taken is not pushed, but the change still raises the level to kChanged
    // and redraws the layer area and the overview.
    if (stepTaken) PushUndoStep(state.undo, step);
    ClearLastLaid(state);
    RaiseChangeLevel(state, kChanged);
    UpdateCompleteness(state);
    state.refresh.layerArea = true;
    state.refresh.overview = true;
}

} // namespace

ResultCode DeleteBlockCommand(EditorState& state)
{
    if (!state.hasSelection()) return RESULT_OK;
    const SquareArea area = state.selection;
    // The step must be taken before ClearRectangle, since it copies the squares as they still are.
    UndoStep step;
    const bool taken = TakeStep(state, area.x, area.y, area.width, area.height, &step);
    ClearRectangle(state.level(), area.x, area.y, area.width, area.height);
    AfterChange(state, taken, step);
    return RESULT_OK;
}

ResultCode CopyBlockCommand(EditorState& state)
{
    if (!state.hasSelection()) return RESULT_OK;
    const SquareArea area = state.selection;
    std::unique_ptr<SquareBlock> block(new (std::nothrow) SquareBlock);
    if (!block) return ERR_NO_MEMORY;
    // When the copy fails, the unique_ptr frees the block, and the clipboard's slots and cursor
    // stay untouched.
    if (const ResultCode code = BlockCopy(state.level(), area.x, area.y, area.width, area.height, block.get());
        code < 0)
        return code;
    StoreBlock(state.clipboard, std::move(block));
    return RESULT_OK;
}

ResultCode CutBlockCommand(EditorState& state)
{
    // Delete runs only after the copy succeeded, so a failed copy loses nothing; without a
    // selection both halves return at once.
    if (const ResultCode copied = CopyBlockCommand(state); copied < 0) return copied;
    return DeleteBlockCommand(state);
}

ResultCode PasteBlockCommand(EditorState& state, GroupPrompts& prompts, bool transparent)
{
    const SquareBlock* block = state.clipboard.block();
    if (!state.hasSelection() || !block) return RESULT_OK;
    const int x = state.selection.x, y = state.selection.y;
    Level& level = state.level();
    // The fit check comes first, so a block that is too big or protrudes gets the out-of-range box
    // rather than a placement refusal.
    if (!BlockFits(*block, level, x, y)) {
        prompts.Tell(kBlockOutOfRange);
        return RESULT_OK;
    }
    const bool allowed = transparent ? BlockCanPasteTransparent(*block, level, x, y)
                                     : BlockCanPasteOverwrite(*block, level, x, y);
    if (!allowed) {
        // Transparent paste merges with what is already there, so it has its own message, which
        // names pipes that cannot share a square.
        prompts.Tell(transparent ? kBlockCannotMerge : kBlockCannotOverwrite);
        return RESULT_OK;
    }
    UndoStep step;
    // The step covers the block's size at the selection's first square, not the selection's size:
    // a 3 by 2 block pasted on a 1 by 1 selection at (5, 4) records columns 5..7, rows 4..5 and
    // their ring.
    const bool taken = TakeStep(state, x, y, block->width(), block->height(), &step);
    if (transparent) BlockPasteTransparent(*block, level, x, y);
    else BlockPasteOverwrite(level, *block, x, y);
    // The selection becomes the pasted area, whatever its size before.
    SelectArea(state, SquareArea{x, y, block->width(), block->height()});
    AfterChange(state, taken, step);
    return RESULT_OK;
}

ResultCode TurnBlockCommand(EditorState& state, GroupPrompts& prompts, BlockTurn turn)
{
    // Turn and flip change the clipboard's block, not the level, so no undo step, change level or
    // redraw follows.
    SquareBlock* block = state.clipboard.block();
    if (!block) return RESULT_OK;
    if (!BlockCanTransform(*block, turn)) {
        prompts.Tell(BlockCannotTurnMessage(turn));
        return RESULT_OK;
    }
    return BlockTransform(*block, turn);
}
