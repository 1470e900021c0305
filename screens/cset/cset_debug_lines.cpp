/*
 * Builds the construction set's debug display as one string per line, from the editor state and a
 * few screen-side inputs. The order of the lines is the order of the initializer list, and the
 * empty strings are spacer lines. The level lines come from the level-info helpers, and the change
 * marker comes from change_level.
 */
#include "screens/cset/cset_debug_lines.h"

#include "ground/text_format.h"
#include "level/model/level_info.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_state.h"

namespace {

// Flags are printed as upper-case words.
const char* Truth(bool value) { return value ? "TRUE" : "FALSE"; }

} // namespace

std::vector<std::string> CsetDebugLines(const EditorState& state, const CsetDebugInputs& in)
{
    // These are references into the state, so the lines show its current values. state.group is
    // dereferenced below, so the state must have a group.
    const Level& level = state.level();
    const LastLaidPipe& laid = state.lastLaid;
    const UndoBuffer& undo = state.undo;
    const SquareArea& s = state.selection;
    // The fixed %3d widths keep line lengths steady while coordinates change. key_shifts is shown
    // as eight hex digits.
    return {
        FormatText("Mouse Square: X:%3d, Y:%3d ", in.mouseCol, in.mouseRow),
        FormatText("Current tile (or object) index: %d, current tile-type: %d", state.currentObject(),
                   static_cast<int>(state.currentTileType)),
        DrawnLevelWindowLine(in.viewX, in.viewY),
        FormatText("Selected Area: X:%3d, Y:%3d W:%3d, H:%3d ", s.x, s.y, s.width, s.height),
        FormatText("Carried object co-ords: X:%3d, Y:%3d ", in.carriedX, in.carriedY),
        FormatText("Last laid pipe: Set: %s, X:%3d, Y:%3d, index:%d, type:%d, layer #:%d, DirOfPrev:%d ",
                   Truth(laid.isSet()), laid.x, laid.y, laid.object, static_cast<int>(laid.type), laid.layer,
                   state.dirOfPrev),
        FormatText("Undo buffer: Start=%d, Index=%d, End=%d, IsFull=%s, IsEmpty=%s, Size=%d ",
                   static_cast<int>(undo.start), static_cast<int>(undo.index), static_cast<int>(undo.end),
                   Truth(undo.isFull), Truth(undo.isEmpty), static_cast<int>(undo.size)),
        "",
        LevelNameLine(level),
        LevelSizeLine(level),
        GroupTextLine(*state.group),
        LevelsInGroupLine(*state.group),
        CurrentLevelLine(*state.group),
        FormatText("Changed since last save: %s ", ChangeMarker(state.changeLevel)),
        "",
        FormatText("F1 : %d, F2: %d, F3: %d", in.f1, in.f2, in.f3),
        FormatText("key_shifts: %08X", static_cast<unsigned>(in.keyShifts)),
    };
}
