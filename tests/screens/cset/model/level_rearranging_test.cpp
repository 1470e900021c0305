// Dragging level buttons in the select and split dialogs: exchanges, and
// shuffles that land beside the target or in its place.
#include "screens/cset/model/level_rearranging.h"

#include <algorithm>
#include <string>

#include "level/model/level_group.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

class LevelRearranging : public EditorFixture {
protected:
    LevelRearranging()
    {
        LevelAt(*state.group, 0)->name = "A";
        for (const char* name : {"B", "C", "D", "E"}) {
            auto level = std::make_unique<Level>();
            EXPECT_EQ(NewLevel(*level), RESULT_OK);
            level->name = name;
            EXPECT_EQ(AppendLevel(*state.group, std::move(level)), RESULT_OK);
        }
        state.changeLevel = kUnchanged;
    }
    // Back to A..E, unchanged.
    void Reset()
    {
        std::sort(state.group->levels.begin(), state.group->levels.end(),
                  [](const auto& a, const auto& b) { return *a->name < *b->name; });
        state.changeLevel = kUnchanged;
    }
    std::string Order() const
    {
        std::string order;
        for (std::size_t i = 0; i < LevelCount(*state.group); ++i) order += *LevelAt(*state.group, i)->name;
        return order;
    }
};

struct DragCase {
    LevelDrag drag;
    std::size_t from, to;
    bool onLeftHalf;
    const char* order; // "" when nothing moves
    std::size_t first, last;
};

TEST_F(LevelRearranging, DragsRearrangeTheGroupAndMarkItChanged)
{
    const DragCase cases[] = {
        {LevelDrag::Exchange, 0, 3, true, "DBCAE", 0, 3},
        {LevelDrag::Exchange, 4, 1, false, "AECDB", 1, 4},
        // Forwards: the target's left half faces the dragged level.
        {LevelDrag::Shuffle, 0, 3, true, "BCADE", 0, 2},
        {LevelDrag::Shuffle, 0, 3, false, "BCDAE", 0, 3},
        // Backwards: the right half faces it.
        {LevelDrag::Shuffle, 4, 1, false, "ABECD", 2, 4},
        {LevelDrag::Shuffle, 4, 1, true, "AEBCD", 1, 4},
        // Beside the neighbour it already stands next to: nothing moves.
        {LevelDrag::Shuffle, 1, 2, true, "", 0, 0},
        {LevelDrag::Shuffle, 2, 1, false, "", 0, 0},
        {LevelDrag::Shuffle, 2, 2, true, "", 0, 0},
        {LevelDrag::Exchange, 2, 2, true, "", 0, 0},
        {LevelDrag::Exchange, 2, 5, true, "", 0, 0},
    };
    for (const DragCase& c : cases) {
        Reset();
        std::size_t first = 99, last = 99;
        const bool moved = RearrangeLevels(state, c.drag, c.from, c.to, c.onLeftHalf, &first, &last);
        const std::string expected = *c.order ? c.order : "ABCDE";
        SCOPED_TRACE(std::to_string(c.from) + " onto " + std::to_string(c.to));
        EXPECT_EQ(moved, *c.order != '\0');
        EXPECT_EQ(Order(), expected);
        EXPECT_EQ(state.changeLevel, moved ? kChanged : kUnchanged);
        if (moved) {
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(last, c.last);
        }
    }
}

} // namespace
