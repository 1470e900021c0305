/*
 * Builds the construction set's status texts from the editor state and the pointer, and lists the
 * dots of the selection's two-ring outline. Both return plain values and draw nothing.
 */
#include "screens/cset/status_lines.h"

#include "ground/text_format.h"
#include "screens/cset/model/editor_state.h"

StatusTexts MakeStatusTexts(const EditorState& state, bool overLevel, int col, int row, bool hex)
{
    StatusTexts texts;
    const SquareArea& s = state.selection;
    if (state.hasSelection()) {
        // The corners are inclusive: x 10 with width 5 ends at 14.
        const int x1 = s.x + s.width - 1, y1 = s.y + s.height - 1;
        texts.selection.text = hex ? FormatText("%04X,%04X - %04X,%04X (%04X,%04X)", s.x, s.y, x1, y1, s.width, s.height)
                                   : FormatText("%04d,%04d - %04d,%04d (%04d,%04d)", s.x, s.y, x1, y1, s.width, s.height);
    } else {
        texts.selection = {"NO AREA SELECTED", true};
    }
    const Level& level = state.level();
    texts.size.text = hex ? FormatText("%04Xx%04X", level.width, level.height)
                          : FormatText("%04dx%04d", level.width, level.height);
    if (overLevel) texts.square.text = hex ? FormatText("%04X,%04X", col, row) : FormatText("%04d,%04d", col, row);
    else texts.square = {"NOT OVER ANY LEVEL SQUARE", true};
    return texts;
}

namespace {

void Ring(std::vector<OutlineDot>& dots, int x0, int y0, int x1, int y1, int& colour)
{
    // An empty ring adds nothing and leaves the colour alone. The inner ring of an area one or two
    // pixels across is one.
    if (x1 < x0 || y1 < y0) return;
    std::vector<std::pair<int, int>> walk;
    for (int x = x0; x <= x1; ++x) walk.emplace_back(x, y0);
    for (int y = y0 + 1; y <= y1; ++y) walk.emplace_back(x1, y);
    // The walk takes the top row and the right column, then the bottom row and the left column
    // only when there is more than one row or column, so no pixel is walked twice. A 3x3 ring
    // walks 8 pixels and gets dots at 0, 2, 4 and 6.
    if (y1 > y0)
        for (int x = x1 - 1; x >= x0; --x) walk.emplace_back(x, y1);
    if (x1 > x0)
        for (int y = y1 - 1; y > y0; --y) walk.emplace_back(x0, y);
    for (std::size_t i = 0; i < walk.size(); i += 2) {
        dots.push_back({walk[i].first, walk[i].second, colour});
        // The colour is passed by reference, so the inner ring takes up the cycle where the outer
        // one ended.
        colour = (colour + 1) % 8;
    }
}

} // namespace

std::vector<OutlineDot> DottedOutline(const Rect& area, int phase)
{
    std::vector<OutlineDot> dots;
    if (RectEmpty(area)) return dots;
    // A true modulo into 0..7: phase -3 starts at 5.
    int colour = ((phase % 8) + 8) % 8;
    const int x1 = area.x + area.w - 1, y1 = area.y + area.h - 1;
    Ring(dots, area.x, area.y, x1, y1, colour);
    Ring(dots, area.x + 1, area.y + 1, x1 - 1, y1 - 1, colour);
    return dots;
}
