/*
 * Records and swaps back the squares that a block command changes. CopyArea copies the rectangle,
 * grown by one square on each side and clipped to the level, into a small Level.
 * ExchangeBlockUndoStep writes layers and obstacles back only inside the rectangle and corner bits
 * over the whole area. It first takes a fresh step of the present squares, so undo and redo
 * alternate through the same step.
 */
#include "screens/cset/model/block_undo.h"

#include <algorithm>
#include <new>

#include "level/model/level_resize.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"

namespace {

ResultCode CopyArea(const Level& level, int x, int y, int width, int height, std::shared_ptr<BlockUndo>* out)
{
    std::shared_ptr<BlockUndo> undo;
    try {
        undo = std::make_shared<BlockUndo>();
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    undo->x = x;
    undo->y = y;
    undo->width = width;
    undo->height = height;
    // For x 0 and width 3 on a level 10 wide, ringX is 0 and right is min(3, 9) = 3, so the copy
    // is 4 columns wide, with no column left of the rectangle.
    undo->ringX = std::max(x - 1, 0);
    undo->ringY = std::max(y - 1, 0);
    const int right = std::min(x + width, static_cast<int>(level.width) - 1);
    const int bottom = std::min(y + height, static_cast<int>(level.height) - 1);
    const ResultCode code =
        CopyLevelIntoGrid(level, static_cast<std::uint32_t>(right - undo->ringX + 1),
                          static_cast<std::uint32_t>(bottom - undo->ringY + 1), -undo->ringX, -undo->ringY, &undo->ring);
    if (code < 0) return code;
    // The copy's texts are dropped; restoring reads only its squares.
    undo->ring.name.reset();
    undo->ring.author.reset();
    undo->ring.password.reset();
    undo->ring.text.reset();
    undo->ring.finishedMessage.reset();
    *out = std::move(undo);
    return RESULT_OK;
}

bool Inside(const BlockUndo& undo, int col, int row)
{
    return col >= undo.x && col < undo.x + undo.width && row >= undo.y && row < undo.y + undo.height;
}

} // namespace

ResultCode TakeBlockUndoStep(const EditorState& state, int x, int y, int width, int height, UndoStep* step)
{
    const Level& level = state.level();
    // An empty rectangle, or one leaving the level, is ERR_SANITY; *step is written only once the
    // copy succeeds.
    if (width < 1 || height < 1 || !level.Contains(x, y) || !level.Contains(x + width - 1, y + height - 1))
        return ERR_SANITY;
    UndoStep taken = TakeUndoStep(state, x, y);
    if (const ResultCode code = CopyArea(level, x, y, width, height, &taken.block); code < 0) return code;
    *step = std::move(taken);
    return RESULT_OK;
}

void ExchangeBlockUndoStep(EditorState& state, UndoStep& step)
{
    Level& level = state.level();
    const BlockUndo& undo = *step.block;
    const int right = undo.ringX + static_cast<int>(undo.ring.width) - 1;
    const int bottom = undo.ringY + static_cast<int>(undo.ring.height) - 1;
    if (!level.Contains(undo.ringX, undo.ringY) || !level.Contains(right, bottom)) return; // the level changed shape
    UndoStep replacement;
    // The present squares are copied before any square is overwritten; if that copy fails, the
    // step is left unapplied and unchanged.
    if (TakeBlockUndoStep(state, undo.x, undo.y, undo.width, undo.height, &replacement) < 0) return;
    for (int row = undo.ringY; row <= bottom; ++row)
        for (int col = undo.ringX; col <= right; ++col) {
            LevelSquare& square = level.Square(col, row);
            const LevelSquare& was = undo.ring.Square(col - undo.ringX, row - undo.ringY);
            if (Inside(undo, col, row)) {
                square.layers = was.layers;
                square.obstacle = was.obstacle;
            }
            square.corners = was.corners;
            square.redraw = -1;
        }
    RestoreEditorMarks(state, step);
    state.refresh.overview = true;
    // With the replacement swapped in, the next exchange of this step reverses this one.
    step = std::move(replacement);
}
