/*
 * Takes and exchanges the undo steps of single squares, and does the bookkeeping every
 * square-editing command shares. A step holds the square, the border corner bits of the squares
 * above and below, and the editor marks. Exchanging a step puts the recorded state back and leaves
 * the present state in the same slot, so that slot serves for redo. A corner bit is paired with
 * the bit across its diagonal, and every flip here flips both bits of the pair. RecordSquareEdit
 * must get a step taken before the change; it then raises the change level and feeds completeness
 * to the Test animation.
 */
#include "screens/cset/model/square_edit.h"

#include "level/model/level_completeness.h"
#include "screens/cset/model/block_undo.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/selection.h"

namespace {

// Bit values of LevelSquare::corners; a square with its top-left and bottom-right corners set
// holds 1 | 8 = 9.
constexpr CornerFlags kUpLeft = 1, kUpRight = 2, kDownLeft = 4, kDownRight = 8;

// Coordinates outside the level are ignored, so partners of edge squares need no bounds check by
// the callers.
void FlipCorner(Level& level, int x, int y, CornerFlags bit)
{
    if (LevelSquare* square = level.SquareAt(x, y)) {
        square->corners ^= bit;
        square->redraw = -1;
    }
}

// One corner bit of the vertical neighbour differs from the step: it and the
// other end of its diagonal flip back.
void RestoreNeighbourBit(Level& level, int x, int y, int ny, CornerFlags bit, CornerFlags recorded, int partnerX,
                         CornerFlags partnerBit)
{
    // Nothing happens when the neighbour is off the level or its bit already equals the recorded
    // one. Example: the recorded step has the upper square's kDownLeft clear but it is set now, so
    // that bit and kUpRight of (x-1, y) both flip.
    LevelSquare* neighbour = level.SquareAt(x, ny);
    if (!neighbour || (neighbour->corners & bit) == (recorded & bit)) return;
    FlipCorner(level, x, ny, bit);
    FlipCorner(level, partnerX, y, partnerBit);
}

} // namespace

// Off-level coordinates leave the default square in the step. Of the vertical neighbours, only the
// bits on this square's border are kept. The horizontal neighbours' matching bits are their
// diagonal partners, so they are rebuilt from these bits.
UndoStep TakeUndoStep(const EditorState& state, int x, int y)
{
    UndoStep step;
    const Level& level = state.level();
    if (const LevelSquare* square = level.SquareAt(x, y)) step.square = *square;
    step.x = x;
    step.y = y;
    if (const LevelSquare* above = level.SquareAt(x, y - 1)) step.neighbourCorners |= above->corners & (kDownLeft | kDownRight);
    if (const LevelSquare* below = level.SquareAt(x, y + 1)) step.neighbourCorners |= below->corners & (kUpLeft | kUpRight);
    step.selection = state.selection;
    step.selectedLayer = state.selectedLayer;
    step.lastLaid = state.lastLaid;
    step.dirOfPrev = state.dirOfPrev;
    return step;
}

void ExchangeUndoStep(EditorState& state, UndoStep& step)
{
    // Block commands keep a whole rectangle and are exchanged by the block code instead.
    if (step.block) {
        ExchangeBlockUndoStep(state, step);
        return;
    }
    Level& level = state.level();
    const int x = step.x, y = step.y;
    LevelSquare* square = level.SquareAt(x, y);
    if (!square) return; // the level changed shape since: the buffer should have been emptied
    // Taken before anything is restored, so it holds the present state that the opposite exchange
    // needs.
    UndoStep replacement = TakeUndoStep(state, x, y);

    // The diagonals of the horizontal neighbours through the square's top
    // and bottom corners, recorded in the vertical neighbours' bits.
    RestoreNeighbourBit(level, x, y, y - 1, kDownLeft, step.neighbourCorners, x - 1, kUpRight);
    RestoreNeighbourBit(level, x, y, y - 1, kDownRight, step.neighbourCorners, x + 1, kUpLeft);
    RestoreNeighbourBit(level, x, y, y + 1, kUpLeft, step.neighbourCorners, x - 1, kDownRight);
    RestoreNeighbourBit(level, x, y, y + 1, kUpRight, step.neighbourCorners, x + 1, kDownLeft);

    // The square's own diagonals: the partner across each changed corner.
    const CornerFlags changed = (square->corners ^ step.square.corners) & kCornerBits;
    // `changed` must be computed before the square's corners are overwritten below, or it would
    // always be 0. The neighbour restores above never touch (x, y) or its diagonal squares.
    if (changed & kUpLeft) FlipCorner(level, x - 1, y - 1, kDownRight);
    if (changed & kUpRight) FlipCorner(level, x + 1, y - 1, kDownLeft);
    if (changed & kDownLeft) FlipCorner(level, x - 1, y + 1, kUpRight);
    if (changed & kDownRight) FlipCorner(level, x + 1, y + 1, kUpLeft);

    // Only layers, corners and obstacle come from the step; the square's other fields stay as they
    // are.
    square->layers = step.square.layers;
    square->corners = step.square.corners;
    square->obstacle = step.square.obstacle;
    square->redraw = -1;

    RestoreEditorMarks(state, step);
    // The slot now holds the state just replaced, so exchanging it again reverses this exchange.
    step = replacement;
}

void RestoreEditorMarks(EditorState& state, const UndoStep& step)
{
    state.lastLaid = step.lastLaid;
    state.dirOfPrev = step.dirOfPrev;
    SelectArea(state, step.selection);
    // The selected-layer refresh is requested only on a real change, but the layer area is always
    // redrawn.
    if (step.selectedLayer != state.selectedLayer) {
        state.selectedLayer = step.selectedLayer;
        state.refresh.selectedLayer = true;
    }
    state.refresh.layerArea = true;
}

void RecordSquareEdit(EditorState& state, const UndoStep& before)
{
    // `before` must have been taken before the command changed the square; this pushes it and
    // discards any redo beyond it.
    PushUndoStep(state.undo, before);
    RaiseChangeLevel(state, kChanged);
    UpdateCompleteness(state);
    state.refresh.layerArea = true;
}

void SetLastLaid(EditorState& state, int x, int y, int layer)
{
    const LevelSquare* square = state.level().SquareAt(x, y);
    // An off-level square or an out-of-range layer, kNoLayer included, clears the last laid pipe
    // instead.
    if (!square || layer < 0 || layer >= kLayerCount) {
        ClearLastLaid(state);
        return;
    }
    const TileLayer& laid = square->layers[static_cast<std::size_t>(layer)];
    state.lastLaid = LastLaidPipe{x, y, layer, laid.tile, laid.type};
    state.dirOfPrev = NoDirection;
}

void ClearLastLaid(EditorState& state)
{
    state.lastLaid = LastLaidPipe{};
    state.dirOfPrev = NoDirection;
}

void UpdateCompleteness(EditorState& state)
{
    // NoteCompleteness starts a change strip only when completeness differs from what the
    // animation shows.
    NoteCompleteness(state.test, LevelIsComplete(state.level()), state.testTimings);
}
