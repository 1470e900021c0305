/*
 * Saves the group's level pointers in their current order, together with the change level.
 * Restoring moves each saved level back to its saved index. When the memory cannot be reserved the
 * list stays empty, and restoring it does nothing.
 */
#include "screens/cset/model/level_order.h"

#include <new>

RememberedOrder RememberLevelOrder(const LevelGroup& group, int changeLevel, GroupPrompts& prompts)
{
    RememberedOrder order;
    order.changeLevel = changeLevel;
    try {
        // Reserving first keeps the later push_backs from allocating, so the list is either whole
        // or empty.
        order.levels.reserve(group.levels.size());
    } catch (const std::bad_alloc&) {
        prompts.Tell({BoxInstance::Error, "Warning",
                      "Could not allocate memory to remember order of levels.\nIf re-arranging the level-order and "
                      "'Cancel' is pressed, the original order of the levels will not be restored.",
                      "OK"});
        return order;
    }
    for (const auto& level : group.levels) order.levels.push_back(level.get());
    return order;
}

void RestoreLevelOrder(LevelGroup& group, const RememberedOrder& order)
{
    // Moving the level saved at index i to index i, from the front, rebuilds the saved order.
    for (std::size_t i = 0; i < order.levels.size(); ++i) MoveLevel(group, order.levels[i], i);
}
