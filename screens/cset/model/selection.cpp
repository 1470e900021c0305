/*
 * Keeps the editor's selected rectangle and asks for a layer area refresh only when its first
 * square moves.
 */
#include "screens/cset/model/selection.h"

#include <algorithm>
#include <cstdlib>

#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"

void SelectArea(EditorState& state, const SquareArea& area)
{
    // A negative corner means no selection, stored as the default SquareArea.
    const SquareArea chosen = area.x < 0 || area.y < 0 ? SquareArea{} : area;
    if (chosen == state.selection) return;
    if (chosen.x != state.selection.x || chosen.y != state.selection.y) state.refresh.layerArea = true;
    state.selection = chosen;
}

void SelectSquare(EditorState& state, int x, int y) { SelectArea(state, SquareArea{x, y, 1, 1}); }

void ClearSelection(EditorState& state) { SelectArea(state, SquareArea{}); }

void SelectWholeLevel(EditorState& state)
{
    const Level& level = state.level();
    SelectArea(state, SquareArea{0, 0, static_cast<int>(level.width), static_cast<int>(level.height)});
}

void ClearSelectionAndLastLaid(EditorState& state)
{
    ClearSelection(state);
    ClearLastLaid(state);
}

SquareArea AreaSpanning(int x0, int y0, int x1, int y1)
{
    // E.g. squares (5, 1) and (2, 3) span x 2, y 1, 4 wide and 3 high, in either order.
    return SquareArea{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
}
