/*
 * Lays pipe one square at a time from the keypad, carrying on from the selected square and the
 * last laid pipe. LayPipeFromKeypad clips the direction to the level and bends the last laid pipe
 * to open that way. Unless the next square already opens back, it places a new pipe entering from
 * the opposite side and makes it the selection. dirOfPrev records the end each pipe was entered
 * by, and EndToKeep prefers that end when bending. The view is asked to scroll when the step nears
 * its edge.
 */
#include "screens/cset/model/keypad_pipe_laying.h"

#include "level/model/level_pipe_laying.h"
#include "level/model/level_queries.h"
#include "level/tiles/tile_catalogue.h"
#include "screens/cset/model/current_object.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/level_pointer.h"
#include "screens/cset/model/object_groups.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/undoable/square_commands.h"

namespace {

// Square size in pixels, used only for the scroll amounts.
constexpr int kSquare = 32;

// Which end of the last laid pipe stays when it bends: the end it was
// entered by when that is known, else the end that is joined to its
// neighbour; none when both ends are joined.
Direction EndToKeep(const EditorState& state, TileIndex pipe)
{
    // dirOfPrev is used only when the pipe really has that opening.
    if (IsDirection(state.dirOfPrev) && (Tiles().Exits(pipe) & DirectionBit(state.dirOfPrev))) return state.dirOfPrev;
    Direction ends[2] = {NoDirection, NoDirection};
    int found = 0;
    for (Direction d = 0; d < kDirectionCount && found < 2; ++d)
        if (Tiles().Exits(pipe) & DirectionBit(d)) ends[found++] = d;
    // A pipe with fewer than two openings has no end to keep.
    if (found < 2) return NoDirection;
    const LastLaidPipe& laid = state.lastLaid;
    const auto joined = [&](Direction end) {
        const DirectionStep step = StepOf(end);
        return HasOpeningTowards(state.level(), laid.x + step.dx, laid.y + step.dy, Opposite(end));
    };
    const bool first = joined(ends[0]);
    const bool second = joined(ends[1]);
    // With both ends joined, bending would break a join, so no bend is made; with neither joined,
    // the second end is kept.
    if (first && second) return NoDirection;
    return first ? ends[0] : ends[1];
}

// Bends the last laid ordinary pipe so that it opens towards d.
void BendLastPipe(EditorState& state, Direction d)
{
    const LastLaidPipe laid = state.lastLaid;
    if (!IsOrdinaryPipe(laid.object)) return;
    // If the square already opens towards d, nothing needs bending.
    if (SquareExits(state.level().Square(laid.x, laid.y)) & DirectionBit(d)) return;
    const Direction keep = EndToKeep(state, laid.object);
    if (!IsDirection(keep)) return;
    // The bent piece opens at the kept end and towards d; when no such pipe exists, nothing
    // changes.
    const TileIndex bent = Tiles().FindPipe(DirectionBit(keep) | DirectionBit(d));
    if (bent == NoTile) return;
    // dirOfPrev moves to the kept end only when the replacement succeeded.
    if (ReplaceLayerCommand(state, laid.x, laid.y, laid.layer, bent, laid.type) != kNoLayer) state.dirOfPrev = keep;
}

// Keeps the step inside the level: at a side edge only the vertical part
// of d is left, at the top or bottom only the horizontal part.
Direction StepInside(const Level& level, int x, int y, Direction d)
{
    if (!level.Contains(x + StepOf(d).dx, y)) d = VerticalComponent(d);
    if (IsDirection(d) && !level.Contains(x, y + StepOf(d).dy)) d = HorizontalComponent(d);
    return d;
}

void ScrollAlong(EditorState& state, int x, int y, Direction d, const ViewWindow& view)
{
    const DirectionStep step = StepOf(d);
    const int left = x * kSquare - view.x, top = y * kSquare - view.y;
    // Scrolls one square when the new square lies within a square of the view's edge in the
    // direction of travel. For example, moving right with left = 544 in a 608-pixel view, 544 + 64
    // > 608 adds 32 to scrollX.
    if (step.dx < 0 && left < kSquare) state.refresh.scrollX -= kSquare;
    if (step.dx > 0 && left + 2 * kSquare > view.width) state.refresh.scrollX += kSquare;
    if (step.dy < 0 && top < kSquare) state.refresh.scrollY -= kSquare;
    if (step.dy > 0 && top + 2 * kSquare > view.height) state.refresh.scrollY += kSquare;
}

} // namespace

bool LayPipeFromKeypad(EditorState& state, Direction d, const ViewWindow& view)
{
    if (!state.hasSelection() || !state.lastLaid.isSet() || !IsDirection(d)) return false;
    const Level& level = state.level();
    const int fromX = state.selection.x, fromY = state.selection.y;
    d = StepInside(level, fromX, fromY, d);
    if (!IsDirection(d)) return false;
    const int x = fromX + StepOf(d).dx, y = fromY + StepOf(d).dy;

    const ObjectIndex last = state.lastLaid.object;
    // A last object that is not an ordinary pipe cannot be bent, so it must already open towards
    // d.
    if (!IsOrdinaryPipe(last) && !(Tiles().Exits(last) & DirectionBit(d))) return false;

    const Direction e = Opposite(d);
    bool laid = false;
    // If the next square already opens back towards the selection, only the bend is made and
    // nothing new is laid.
    if (HasOpeningTowards(level, x, y, e)) {
        BendLastPipe(state, d);
    } else {
        BendLastPipe(state, d);
        const Direction out = NextLayableDirection(state.level(), x, y, d, e);
        if (IsDirection(out)) {
            const TileIndex pipe = Tiles().FindPipe(DirectionBit(e) | DirectionBit(out));
            // UsableType decides which tile type the new pipe gets, starting from the current one.
            const int layer = PlaceIntoLayerCommand(state, x, y, kNoLayer, pipe, UsableType(pipe, state.currentTileType));
            if (layer != kNoLayer) {
                // The new pipe becomes the selected square and layer, with the ordinary-pipes
                // group chosen, so the next keypress continues from it.
                SelectSquare(state, x, y);
                SelectLayer(state, layer);
                ChooseObjectGroup(state, kOrdinaryPipesGroup);
                state.dirOfPrev = e;
                laid = true;
            }
        }
    }
    // Scrolling is requested even when nothing was laid.
    ScrollAlong(state, x, y, d, view);
    return laid;
}
