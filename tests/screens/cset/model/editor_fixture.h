// An editor state on a new group, with a small undo ring, fixed animation
// timings and a random source the test scripts.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "level/model/level_editing.h"
#include "level/tiles/tile_catalogue.h"
#include "screens/cset/model/editor_session.h"
#include "screens/cset/model/editor_state.h"
#include "tests/level/level_test_util.h"

inline std::deque<int> gScriptedRandom;
// Takes the scripted numbers in turn (each modulo n), 0 when they run out.
inline int ScriptedRandom(int n)
{
    if (n <= 0) return 0;
    if (gScriptedRandom.empty()) return 0;
    const int value = gScriptedRandom.front();
    gScriptedRandom.pop_front();
    return value % n;
}

class EditorFixture : public testing::Test {
protected:
    explicit EditorFixture(std::uint32_t undoSize = 128)
    {
        gScriptedRandom.clear();
        EXPECT_EQ(AllocateUndoBuffer(state.undo, undoSize), RESULT_OK);
        for (StripTiming& timing : state.testTimings.strips) timing = StripTiming{2, 3};
        state.random = ScriptedRandom;
        EXPECT_EQ(StartEditing(state), RESULT_OK);
        state.refresh = EditorRefresh{};
    }

    Level& level() { return state.level(); }
    LevelSquare& square(int x, int y) { return level().Square(x, y); }
    TileIndex tile(int x, int y, int layer) { return square(x, y).layers[static_cast<std::size_t>(layer)].tile; }
    // Chooses an object as the current one, in its group.
    void Choose(int group, ObjectIndex object)
    {
        state.currentPalette = group;
        state.paletteObject[static_cast<std::size_t>(group)] = object;
    }
    static TileIndex Pipe(Direction a, Direction b) { return Tiles().FindPipe(DirectionBit(a) | DirectionBit(b)); }

    EditorState state;
};
