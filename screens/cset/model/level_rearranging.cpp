/*
 * Rearranges the levels of the editor's group for a button drag, either exchanging two levels or
 * moving one to a new position, and reports the span of positions that changed.
 */
#include "screens/cset/model/level_rearranging.h"

#include <algorithm>

#include "level/model/level_group.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_state.h"

std::size_t ShuffledPosition(std::size_t from, std::size_t to, bool onLeftHalf)
{
    if (from == to) return from;
    // The target's near half puts the level beside it, on the near side.
    if (from < to) return onLeftHalf ? to - 1 : to;
    // E.g. from 5 onto 2: the left half lands at 2, the right half at 3; from 2 onto 5: the left
    // half lands at 4, the right half at 5.
    return onLeftHalf ? to : to + 1;
}

bool RearrangeLevels(EditorState& state, LevelDrag drag, std::size_t from, std::size_t to, bool onLeftHalf,
                     std::size_t* firstChanged, std::size_t* lastChanged)
{
    LevelGroup& group = *state.group;
    const std::size_t count = LevelCount(group);
    if (from >= count || to >= count || from == to) return false;
    Level* const dragged = LevelAt(group, from);
    if (drag == LevelDrag::Exchange) {
        if (!ExchangeLevels(group, dragged, LevelAt(group, to))) return false;
        *firstChanged = std::min(from, to);
        *lastChanged = std::max(from, to);
    } else {
        const std::size_t landing = ShuffledPosition(from, to, onLeftHalf);
        // A shuffle can land where it started, e.g. from 4 onto 5's left half, which counts as no
        // move.
        if (landing == from || !MoveLevel(group, dragged, landing)) return false;
        *firstChanged = std::min(from, landing);
        *lastChanged = std::max(from, landing);
    }
    RaiseChangeLevel(state, kChanged);
    return true;
}
