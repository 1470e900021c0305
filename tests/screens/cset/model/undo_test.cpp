/*
 * Tests the editor's undo ring. PlacePipes records one undo step per placement through
 * PlaceObjectCommand, and UndoLastEdit and RedoEdit move index between start and end while isFull
 * and isEmpty tell the two ends apart. The Undoing fixture passes a ring size to EditorFixture,
 * 128 by default and 3 in UndoRingOfThree. Further tests cover corner flags around a crossing
 * pipe, restoring the selection, layer and last-laid pipe, the change mark, and the UndoBuffer
 * functions for allocation, size arithmetic and exchanges at the level's edge.
 */
#include "level/model/level_corners.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/level_pointer.h"
#include "screens/cset/model/object_groups.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undo_commands.h"
#include "screens/cset/model/undoable/square_commands.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

class Undoing : public EditorFixture {
protected:
    explicit Undoing(std::uint32_t size = 128) : EditorFixture(size) {}
    // Places one vertical pipe per step, row by row.
    void PlacePipes(int count)
    {
        Choose(kOrdinaryPipesGroup, kPipeUpDown);
        // Placement i goes to column i % 20 and row 1 + (i / 20) % 11, so 130 placements fill rows
        // 1 to 7 without reusing a square. A failed ASSERT leaves only this helper.
        for (int i = 0; i < count; ++i) ASSERT_NE(PlaceObjectCommand(state, i % 20, 1 + (i / 20) % 11, kNoLayer), kNoLayer);
    }
    int PipesLeft()
    {
        int count = 0;
        // Only layer 0 is counted, since each pipe goes into an empty square.
        for (const LevelSquare& s : level().grid) count += s.layers[0].tile == kPipeUpDown;
        return count;
    }
    const UndoBuffer& buffer() const { return state.undo; }
};

class UndoRingOfThree : public Undoing {
protected:
    UndoRingOfThree() : Undoing(3) {}
};

TEST_F(UndoRingOfThree, FillsWrapsAndBringsEveryStepBack)
{
    PlacePipes(3);
    EXPECT_EQ(buffer().start, 0u);
    EXPECT_EQ(buffer().index, 0u);
    // Three steps fill a ring of three, so end wraps back to start and only isFull tells a full
    // ring from an empty one.
    EXPECT_EQ(buffer().end, 0u);
    EXPECT_TRUE(buffer().isFull);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(UndoLastEdit(state));
    EXPECT_FALSE(UndoLastEdit(state)) << "a fourth undo has nothing left";
    EXPECT_EQ(PipesLeft(), 0);
    EXPECT_EQ(buffer().index, buffer().start);
    EXPECT_EQ(buffer().end, buffer().start);
    // After every step is undone, index, start and end meet, yet isEmpty stays false because the
    // steps remain to be redone.
    EXPECT_FALSE(buffer().isFull);
    EXPECT_FALSE(buffer().isEmpty);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(RedoEdit(state)) << "redo " << i;
    EXPECT_TRUE(buffer().isFull);
    EXPECT_FALSE(RedoEdit(state));
    EXPECT_EQ(PipesLeft(), 3);
}

TEST_F(UndoRingOfThree, AFullRingGivesUpItsOldestStep)
{
    PlacePipes(5);
    // Five steps in a ring of three give up the two oldest, so start moves on to 2.
    EXPECT_EQ(buffer().start, 2u);
    int undone = 0;
    while (UndoLastEdit(state)) ++undone;
    EXPECT_EQ(undone, 3);
    // The two placements whose steps were given up cannot be undone, so their pipes stay.
    EXPECT_EQ(PipesLeft(), 2);
}

TEST_F(Undoing, TheDefaultRingTakesBackTheLast128Of130Placements)
{
    PlacePipes(130);
    int undone = 0;
    while (UndoLastEdit(state)) ++undone;
    EXPECT_EQ(undone, 128);
    EXPECT_EQ(PipesLeft(), 2);
    int redone = 0;
    while (RedoEdit(state)) ++redone;
    EXPECT_EQ(redone, 128);
    EXPECT_EQ(PipesLeft(), 130);
}

TEST_F(Undoing, ANewEditAfterUndoLeavesNothingToRedo)
{
    PlacePipes(2);
    ASSERT_TRUE(UndoLastEdit(state));
    Choose(kOrdinaryPipesGroup, kPipeLeftRight);
    ASSERT_NE(PlaceObjectCommand(state, 8, 8, kNoLayer), kNoLayer);
    // The new edit replaces the undone step, so the redo that was possible before is gone.
    EXPECT_FALSE(RedoEdit(state));
}

TEST_F(Undoing, NothingToUndoOrRedoOnAFreshBuffer)
{
    EXPECT_FALSE(UndoLastEdit(state));
    EXPECT_FALSE(RedoEdit(state));
    EXPECT_EQ(state.changeLevel, kUnchanged);
}

TEST_F(Undoing, UndoRestoresTheCornersOfAllFourSquaresAroundACrossing)
{
    // Down-right diagonal from (4,4) to (5,5), then the crossing diagonal
    // from (5,4) to (4,5) placed last, on top.
    Place(level(), 4, 4, kPipeUpLeftDownRight);
    Place(level(), 5, 5, kPipeUpLeftDownRight);
    Place(level(), 5, 4, kPipeUpRightDownLeft);
    std::array<CornerFlags, 4> before{square(4, 4).corners, square(5, 5).corners, square(5, 4).corners,
                                      square(4, 5).corners};
    Choose(kOrdinaryPipesGroup, kPipeUpRightDownLeft);
    // Placing the second crossing pipe changes the corner flags of all four squares around the
    // crossing, and undo has to give each one back.
    ASSERT_NE(PlaceObjectCommand(state, 4, 5, kNoLayer), kNoLayer);
    ASSERT_NE(square(4, 4).corners, before[0]) << "the new pair went on top";
    ASSERT_TRUE(UndoLastEdit(state));
    EXPECT_EQ((std::array<CornerFlags, 4>{square(4, 4).corners, square(5, 5).corners, square(5, 4).corners,
                                          square(4, 5).corners}),
              before);
    EXPECT_EQ(tile(4, 5, 0), kEmptyTile);
    ASSERT_TRUE(RedoEdit(state));
    // After the redo, the corner bit 8 that CrossingCorners reports for (4, 4) is set in that
    // square again.
    EXPECT_EQ(CrossingCorners(level(), 4, 4), 8u);
    EXPECT_EQ(square(4, 4).corners & 8u, 8u) << "the redone pair lies on top again";
}

TEST_F(Undoing, UndoGivesBackTheSelectionTheLayerAndTheLastLaidPipe)
{
    Choose(kOrdinaryPipesGroup, kPipeLeftRight);
    LevelPointerPass pass;
    pass.overLevel = pass.leftHeld = true;
    pass.col = 3;
    pass.row = 3;
    HandleLevelPointer(state, pass);
    const SquareArea selection = state.selection;
    const LastLaidPipe laid = state.lastLaid;
    // The layer is changed between the two passes, and the second pass's step records it.
    state.selectedLayer = 2;
    pass.col = 4;
    HandleLevelPointer(state, pass);
    ASSERT_EQ(state.lastLaid.x, 4);
    ASSERT_TRUE(UndoLastEdit(state));
    // Undo brings back the selection and last-laid pipe from before the second pass, and the layer
    // recorded with that step.
    EXPECT_EQ(state.selection, selection);
    EXPECT_EQ(state.lastLaid, laid);
    EXPECT_EQ(state.selectedLayer, 2);
    EXPECT_EQ(tile(4, 3, 0), kEmptyTile);
}

TEST_F(Undoing, ChoosingALayerByKeyIsUndoneLikeAnEdit)
{
    SelectSquare(state, 2, 2);
    state.selectedLayer = 3;
    // Choosing a layer by key records an undo step of its own, so undo restores layer 3.
    ChooseLayerByKeyCommand(state, 0);
    EXPECT_EQ(state.selectedLayer, 0);
    ASSERT_TRUE(UndoLastEdit(state));
    EXPECT_EQ(state.selectedLayer, 3);
}

TEST_F(Undoing, UndoMarksTheGroupChanged)
{
    PlacePipes(1);
    // Undo counts as a change even when it restores saved content.
    state.changeLevel = kUnchanged; // as after a save
    ASSERT_TRUE(UndoLastEdit(state));
    EXPECT_EQ(state.changeLevel, kChanged);
}

// Mends.

TEST(UndoBuffer, SizeZeroRunsWithoutUndo)
{
    UndoBuffer buffer;
    ASSERT_EQ(AllocateUndoBuffer(buffer, 0), RESULT_OK);
    // A size-0 buffer has no room, so the push is ignored and no step can be undone or redone.
    PushUndoStep(buffer, UndoStep{});
    EXPECT_EQ(StepToUndo(buffer), nullptr);
    EXPECT_EQ(StepToRedo(buffer), nullptr);
    // FinishRedo on the empty buffer leaves index at 0.
    FinishRedo(buffer);
    EXPECT_EQ(buffer.index, 0u);
}

TEST(UndoBuffer, TheSizeCalculationRefusesWhatWouldWrapAround)
{
    std::size_t bytes = 0;
    // UndoBytes reports false when count times step size would overflow size_t, and writes the
    // product only when it returns true.
    EXPECT_TRUE(UndoBytes(128, sizeof(UndoStep), &bytes));
    EXPECT_EQ(bytes, 128 * sizeof(UndoStep));
    // Here 2^40 steps of 2^30 bytes would need 2^70 bytes.
    EXPECT_FALSE(UndoBytes(std::uint64_t{1} << 40, std::size_t{1} << 30, &bytes));
    EXPECT_FALSE(UndoBytes(0xFFFFFFFFu, std::numeric_limits<std::size_t>::max() / 2, &bytes));
}

// GCC names AddressSanitizer with a macro, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define COOPLA_UNDO_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COOPLA_UNDO_TEST_ASAN 1
#endif
#endif

TEST(UndoBuffer, AnImpossibleSizeFailsWithOutOfMemory)
{
#if defined(COOPLA_UNDO_TEST_ASAN)
    GTEST_SKIP() << "the sanitizer stops on a failed allocation of this size";
#endif
    UndoBuffer buffer;
    // The failure leaves the buffer at size 0, so undo behaves as in the size-0 test.
    EXPECT_EQ(AllocateUndoBuffer(buffer, 0xFFFFFFFFu), ERR_NO_MEMORY);
    EXPECT_EQ(buffer.size, 0u);
    EXPECT_EQ(StepToUndo(buffer), nullptr);
}

TEST_F(Undoing, ExchangingAtTheLevelsEdgeLeavesSquaresOutsideAlone)
{
    // A step recorded in the left column with neighbour bits that differ:
    // the partner of those bits would lie in column -1.
    UndoStep step = TakeUndoStep(state, 0, 5);
    step.neighbourCorners = 4 | 1; // above: down-left, below: up-left
    square(0, 4).corners = 0;
    square(0, 6).corners = 0;
    ExchangeUndoStep(state, step);
    // The bits go to the squares above and below, and nothing is written to a column outside the
    // level.
    EXPECT_EQ(square(0, 4).corners, 4u);
    EXPECT_EQ(square(0, 6).corners, 1u);
    // And in the right column, the partner to the right lies outside.
    UndoStep right = TakeUndoStep(state, 19, 5);
    right.neighbourCorners = 8 | 2;
    ExchangeUndoStep(state, right);
    // The same holds at column 19, whose partner squares would lie in column 20.
    EXPECT_EQ(square(19, 4).corners, 8u);
    EXPECT_EQ(square(19, 6).corners, 2u);
}

} // namespace
