// Dragging one level's button onto another in the select and split dialogs:
// the left pointer button exchanges the two levels, the right one moves the
// dragged level to the target's place and shifts those between.
#pragma once

#include <cstddef>

struct EditorState;

enum class LevelDrag { Exchange, Shuffle };

// Where a shuffled level lands. Dropped on the half of the target that faces
// where it came from, it goes beside the target on that side; elsewhere it
// takes the target's place. Equal to from when nothing moves.
std::size_t ShuffledPosition(std::size_t from, std::size_t to, bool onLeftHalf);

// Rearranges the group's levels for a drag from position `from` onto `to`
// and raises the change level to at least "changed". Returns false (and
// changes nothing) when nothing moves; else the first and last positions
// whose level changed are in *firstChanged and *lastChanged.
bool RearrangeLevels(EditorState& state, LevelDrag drag, std::size_t from, std::size_t to, bool onLeftHalf,
                     std::size_t* firstChanged, std::size_t* lastChanged);
