/*
 * Tests right-button selection on the level. Right builds a pass holding the right button over a
 * square, with pressed marking the first pass that sets the anchor, and Release sends a release
 * pass flagged with where it ended. The checks cover the rectangle spanned from the anchor,
 * clearing of the last-laid pipe, which releases keep the selection, and selecting the whole
 * level.
 */
#include "screens/cset/model/level_pointer.h"
#include "screens/cset/model/selection.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

class Selecting : public EditorFixture {
protected:
    LevelPointerPass Right(int col, int row, bool pressed)
    {
        LevelPointerPass pass;
        pass.col = col;
        pass.row = row;
        pass.overLevel = true;
        pass.rightHeld = true;
        // Only a pass with rightPressed sets the anchor; later passes only move the opposite
        // corner.
        pass.rightPressed = pressed;
        return pass;
    }
    void Release(bool overLevel, bool overLayerArea, bool panelActivated)
    {
        LevelPointerPass pass;
        pass.overLevel = overLevel;
        pass.overLayerArea = overLayerArea;
        pass.panelActivated = panelActivated;
        pass.rightReleased = true;
        HandleLevelPointer(state, pass);
    }
};

TEST_F(Selecting, DraggingTheRightButtonSpansARectangleFromTheAnchor)
{
    HandleLevelPointer(state, Right(5, 5, true));
    EXPECT_EQ(state.selection, (SquareArea{5, 5, 1, 1}));
    // The rectangle always spans the anchor and the latest square, so (3, 2) against anchor (5, 5)
    // gives columns 3 to 5 and rows 2 to 5: width 3, height 4.
    HandleLevelPointer(state, Right(4, 3, false));
    HandleLevelPointer(state, Right(3, 2, false));
    EXPECT_EQ(state.selection, (SquareArea{3, 2, 3, 4}));
}

TEST_F(Selecting, SelectingClearsTheLastLaidPipe)
{
    state.lastLaid = LastLaidPipe{1, 1, 0, kPipeLeftRight, 0};
    HandleLevelPointer(state, Right(5, 5, true));
    EXPECT_FALSE(state.lastLaid.isSet());
}

struct ReleaseCase {
    const char* where;
    bool overLevel, overLayerArea, panelActivated;
    bool keeps;
};

class ReleasingTheRightButton : public Selecting, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleasingTheRightButton, ClearsTheSelectionOnlyOutsideTheLevelAndTheLayerArea)
{
    const ReleaseCase& c = GetParam();
    HandleLevelPointer(state, Right(2, 2, true));
    Release(c.overLevel, c.overLayerArea, c.panelActivated);
    EXPECT_EQ(state.hasSelection(), c.keeps) << c.where;
}

// Only a release off the level and off the layer buttons, with no panel control activated, clears
// the selection.
INSTANTIATE_TEST_SUITE_P(Table, ReleasingTheRightButton,
                         testing::Values(ReleaseCase{"over the level", true, false, false, true},
                                         ReleaseCase{"over the layer buttons", false, true, false, true},
                                         ReleaseCase{"on a panel control it activated", false, false, true, true},
                                         ReleaseCase{"elsewhere on the panel", false, false, false, false}));

TEST_F(Selecting, WholeLevelAndEscape)
{
    SelectWholeLevel(state);
    // The whole level is 20 columns by 13 rows from (0, 0).
    EXPECT_EQ(state.selection, (SquareArea{0, 0, 20, 13}));
    state.lastLaid = LastLaidPipe{1, 1, 0, kPipeLeftRight, 0};
    // This clears the selection and the last-laid pipe together.
    ClearSelectionAndLastLaid(state);
    EXPECT_FALSE(state.hasSelection());
    EXPECT_FALSE(state.lastLaid.isSet());
}

} // namespace
