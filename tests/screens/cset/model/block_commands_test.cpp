// The block commands: copy, cut, delete, the two pastes at the selected
// square with their refusals, turning and flipping the clipboard block, the
// ring of nine slots, and undo of a block command as one step.
#include "screens/cset/model/block_commands.h"

#include "level/model/level_corners.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/undo_commands.h"
#include "tests/level/groups/scripted_prompts.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

// Two levels match when they have the same size and every square has equal layers, corners and
// obstacle. Other Level fields are ignored.
bool SameSquares(const Level& a, const Level& b)
{
    if (a.width != b.width || a.height != b.height) return false;
    for (std::size_t i = 0; i < a.grid.size(); ++i)
        if (a.grid[i].layers != b.grid[i].layers || a.grid[i].corners != b.grid[i].corners ||
            a.grid[i].obstacle != b.grid[i].obstacle)
            return false;
    return true;
}

class BlockCommands : public EditorFixture {
protected:
    // Selects the area and copies it into the next clipboard slot. ASSERT_EQ here only leaves this
    // helper, so the calling test goes on after a failure.
    void CopyArea(int x, int y, int w, int h)
    {
        SelectArea(state, SquareArea{x, y, w, h});
        ASSERT_EQ(CopyBlockCommand(state), RESULT_OK);
    }
    // The selected square is where the block's top-left corner goes. transparent picks the merging
    // paste over the overwriting one.
    void PasteAt(int x, int y, bool transparent)
    {
        SelectSquare(state, x, y);
        ASSERT_EQ(PasteBlockCommand(state, prompts, transparent), RESULT_OK);
    }
    // The block in the current clipboard slot. This requires that something has been copied.
    const SquareBlock& block() { return *state.clipboard.block(); }
    // A crossing of two diagonal pipes at the point between (2..3, 2..3).
    void PlaceCrossing()
    {
        Place(level(), 2, 2, kPipeUpLeftDownRight);
        Place(level(), 3, 3, kPipeUpLeftDownRight);
        Place(level(), 3, 2, kPipeUpRightDownLeft);
        Place(level(), 2, 3, kPipeUpRightDownLeft);
    }

    ScriptedPrompts prompts;
};

TEST_F(BlockCommands, PasteFitsAtTheFarEdgeAndIsOutOfRangeOneSquareFurther)
{
    // A 3x2 block at (w-3, h-2) ends exactly on the last column and row. The selection becomes the
    // pasted area and the level is marked changed.
    CopyArea(0, 0, 3, 2);
    const int w = static_cast<int>(level().width), h = static_cast<int>(level().height);
    PasteAt(w - 3, h - 2, false);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(state.selection, (SquareArea{w - 3, h - 2, 3, 2}));
    EXPECT_EQ(state.changeLevel, kChanged);

    // Reset, so it shows that the two refused pastes, one square too far right and one too far
    // down, change nothing.
    state.changeLevel = kUnchanged;
    PasteAt(w - 2, h - 2, false);
    PasteAt(w - 3, h - 1, true);
    ASSERT_EQ(prompts.Titles(), (std::vector<std::string>{"Out of range", "Out of range"}));
    EXPECT_EQ(prompts.shown[0].instance, BoxInstance::Error);
    EXPECT_EQ(prompts.shown[0].button, "OK");
    EXPECT_EQ(state.changeLevel, kUnchanged);
}

TEST_F(BlockCommands, ATapMovedOffItsEdgeCannotBePlaced)
{
    // The tap sits in column 0, and the copied block carries it one square to the right when
    // pasted at x 1.
    Place(level(), 0, 4, kChickensTap);
    CopyArea(0, 4, 2, 1);
    const Level before = level();
    PasteAt(1, 6, false);
    PasteAt(1, 6, true);
    ASSERT_EQ(prompts.Titles(), (std::vector<std::string>{"Cannot be placed here", "Cannot be placed here"}));
    // Both pastes are refused with the same title, but the overwriting and the transparent paste
    // give different texts.
    EXPECT_NE(prompts.shown[0].text, prompts.shown[1].text); // the transparent one names monopolising pipes
    EXPECT_NE(prompts.shown[1].text.find("monopolise"), std::string::npos);
    EXPECT_TRUE(SameSquares(level(), before));
    // Pasted back in column 0, one row further down, the tap is accepted.
    PasteAt(0, 8, false);
    EXPECT_EQ(tile(0, 8, 0), kChickensTap);
}

TEST_F(BlockCommands, PipesPastedOffTheLevelEdgeAreRefused)
{
    Place(level(), 5, 5, kPipeLeftRight);
    CopyArea(5, 5, 1, 1);
    // A left-right pipe placed in column 0 would have its left opening beyond the level edge.
    PasteAt(0, 3, false);
    EXPECT_EQ(prompts.Titles(), std::vector<std::string>{"Cannot be placed here"});
}

TEST_F(BlockCommands, TransparentPasteMergesIntoTheNextFreeLayerOrRefuses)
{
    Place(level(), 5, 5, kPipeLeftRight);
    Place(level(), 7, 5, kPipeLeftRight);
    CopyArea(5, 5, 1, 1);
    // The same pipe onto itself cannot merge.
    PasteAt(7, 5, true); // the same pipe
    EXPECT_EQ(prompts.Titles(), std::vector<std::string>{"Cannot be placed here"});

    Place(level(), 9, 5, kPipeUpDown);
    // An up-down pipe crosses the left-right one without sharing an opening. The pasted pipe goes
    // into layer 1, above the one already there.
    PasteAt(9, 5, true);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(tile(9, 5, 0), kPipeUpDown);
    EXPECT_EQ(tile(9, 5, 1), kPipeLeftRight);

    // A pipe sharing an opening, and anything beside a monopolising tile, are refused.
    Place(level(), 11, 5, Pipe(DirLeft, DirUp));
    // This pipe shares the left opening with the pasted one. The spacewarp at (13, 5) monopolises
    // its square, so both pastes are refused and the prompt count reaches 3.
    PasteAt(11, 5, true);
    Place(level(), 13, 5, kFirstSpacewarp);
    PasteAt(13, 5, true);
    EXPECT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(tile(11, 5, 1), kEmptyTile);
    EXPECT_EQ(tile(13, 5, 1), kEmptyTile);
}

TEST_F(BlockCommands, TransparentPasteKeepsTheBlocksPipeOnTopAtCrossings)
{
    PlaceCrossing();
    ASSERT_NE(CrossingCorners(level(), 2, 2), 0u);
    // Toggling the crossing's corners changes which pipe lies on top. This lets the test tell
    // whether the paste keeps the block's order rather than the level's.
    ToggleCorners(level(), 2, 2, CrossingCorners(level(), 2, 2));
    const CornerFlags corners = level().Square(2, 2).corners;
    CopyArea(2, 2, 2, 2);
    PasteAt(8, 6, true);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(level().Square(8, 6).corners, corners);
    // The block lands with an offset of (6, 4), so (9, 7) must carry the corners copied from (3,
    // 3).
    EXPECT_EQ(level().Square(9, 7).corners, level().Square(3, 3).corners);
}

TEST_F(BlockCommands, OverwritingPasteReplacesSquaresAndSettlesCornersAcrossItsBorder)
{
    // A diagonal pipe beside the target whose partner arrives with the block.
    Place(level(), 7, 5, kPipeUpLeftDownRight);
    Place(level(), 2, 2, kPipeUpLeftDownRight);
    CopyArea(2, 2, 2, 2);
    Place(level(), 9, 6, kPipeLeftRight);
    // The block's empty square at (3, 2) overwrites the left-right pipe at (9, 6). Its diagonal at
    // (8, 6) meets the one already at (7, 5).
    PasteAt(8, 6, false);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(tile(8, 6, 0), kPipeUpLeftDownRight);
    EXPECT_EQ(tile(9, 6, 0), kEmptyTile);
    Level repaired = level();
    // After an overwriting paste, the corner bits must already be what RepairCorners would compute
    // for the whole level.
    RepairCorners(repaired);
    EXPECT_TRUE(SameSquares(repaired, level())) << "corner bits left inconsistent";
}

TEST_F(BlockCommands, ASpacewarpSetNeverExceedsTwo)
{
    Place(level(), 5, 5, kFirstSpacewarp, 0);
    Place(level(), 6, 5, kFirstSpacewarp + 1, 0);
    CopyArea(5, 5, 2, 1);
    // Pasting over the pair itself keeps two of the set.
    PasteAt(5, 5, false);
    EXPECT_TRUE(prompts.shown.empty());
    // One of them overwritten, one added elsewhere: three.
    PasteAt(6, 7, false);
    PasteAt(9, 9, true);
    EXPECT_EQ(prompts.Titles(), (std::vector<std::string>{"Cannot be placed here", "Cannot be placed here"}));
    // Over one of the pair: the level keeps one, the block brings two.
    PasteAt(6, 5, false);
    EXPECT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(tile(5, 5, 0), kFirstSpacewarp);
    EXPECT_EQ(tile(6, 5, 0), kFirstSpacewarp + 1);
}

TEST_F(BlockCommands, ABlockOfPipesTurnsAndFlipsBackToItself)
{
    PlaceCrossing();
    Place(level(), 4, 2, Pipe(DirLeft, DirDown));
    // An arrow obstacle is included, so turning and flipping must turn obstacles as well as pipes.
    SetObstacle(level(), 4, 2, kFirstArrow + DirLeft);
    CopyArea(2, 2, 3, 2);
    const Level original = block().squares;
    for (BlockTurn turn : {BlockTurn::RotateLeft, BlockTurn::RotateRight}) {
        // Four quarter turns in either direction give back the original. Each flip applied twice
        // does the same.
        for (int i = 0; i < 4; ++i) ASSERT_EQ(TurnBlockCommand(state, prompts, turn), RESULT_OK);
        EXPECT_TRUE(SameSquares(block().squares, original));
    }
    for (BlockTurn turn : {BlockTurn::FlipVertical, BlockTurn::FlipHorizontal}) {
        ASSERT_EQ(TurnBlockCommand(state, prompts, turn), RESULT_OK);
        EXPECT_FALSE(SameSquares(block().squares, original));
        ASSERT_EQ(TurnBlockCommand(state, prompts, turn), RESULT_OK);
        EXPECT_TRUE(SameSquares(block().squares, original));
    }
    ASSERT_EQ(TurnBlockCommand(state, prompts, BlockTurn::RotateRight), RESULT_OK);
    ASSERT_EQ(TurnBlockCommand(state, prompts, BlockTurn::RotateLeft), RESULT_OK);
    EXPECT_TRUE(SameSquares(block().squares, original));
    EXPECT_TRUE(prompts.shown.empty());
    // Turning changes only the clipboard block, so no prompt appears and the level is not marked
    // changed.
    EXPECT_EQ(state.changeLevel, kUnchanged);
}

TEST_F(BlockCommands, TurningLeftPutsTheRightHandSquareOnTop)
{
    Place(level(), 2, 2, kPipeLeftRight);
    Place(level(), 4, 2, Pipe(DirLeft, DirUp));
    CopyArea(2, 2, 3, 1);
    ASSERT_EQ(TurnBlockCommand(state, prompts, BlockTurn::RotateLeft), RESULT_OK);
    // A 3x1 block becomes 1x3 when turned left.
    ASSERT_EQ(block().width(), 1);
    ASSERT_EQ(block().height(), 3);
    // The right-hand left-up pipe goes to the top. Turning left carries left to down and up to
    // left. The left-right pipe at the left end ends at the bottom as up-down.
    EXPECT_EQ(block().squares.Square(0, 0).layers[0].tile, Pipe(DirDown, DirLeft));
    EXPECT_EQ(block().squares.Square(0, 2).layers[0].tile, kPipeUpDown);
}

TEST_F(BlockCommands, SpecialTilesRefuseTheTurnsTheyCannotTake)
{
    Place(level(), static_cast<int>(level().width) - 1, 4, kExit);
    // Copies the last two columns, with the exit in the right-hand one.
    CopyArea(static_cast<int>(level().width) - 2, 4, 2, 1);
    const Level original = block().squares;
    ASSERT_EQ(TurnBlockCommand(state, prompts, BlockTurn::RotateLeft), RESULT_OK);
    ASSERT_EQ(TurnBlockCommand(state, prompts, BlockTurn::FlipHorizontal), RESULT_OK);
    // The refused turns still return RESULT_OK. They only show a prompt and leave the block
    // untouched.
    EXPECT_EQ(prompts.Titles(), (std::vector<std::string>{"Cannot be rotated", "Cannot be flipped horizontally"}));
    EXPECT_TRUE(SameSquares(block().squares, original));

    Place(level(), 0, 6, kChickensTap);
    CopyArea(0, 6, 1, 1);
    // The tap refuses a vertical flip in the same way.
    ASSERT_EQ(TurnBlockCommand(state, prompts, BlockTurn::FlipVertical), RESULT_OK);
    EXPECT_EQ(prompts.shown.back().title, "Cannot be flipped vertically");
}

TEST_F(BlockCommands, CommandsWithoutSelectionOrBlockDoNothing)
{
    const Level before = level();
    EXPECT_EQ(DeleteBlockCommand(state), RESULT_OK);
    EXPECT_EQ(CutBlockCommand(state), RESULT_OK);
    EXPECT_EQ(CopyBlockCommand(state), RESULT_OK);
    SelectSquare(state, 1, 1);
    // A square is selected, but the clipboard is empty, so the paste still does nothing; current
    // -1 marks the empty clipboard.
    EXPECT_EQ(PasteBlockCommand(state, prompts, false), RESULT_OK);
    EXPECT_EQ(TurnBlockCommand(state, prompts, BlockTurn::RotateLeft), RESULT_OK);
    EXPECT_EQ(state.clipboard.current, -1);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(SameSquares(level(), before));
    EXPECT_EQ(state.changeLevel, kUnchanged);
}

TEST_F(BlockCommands, TheClipboardIsARingOfNineSlots)
{
    // Widths 1 to 10 go into slots 0 to 8 and then wrap. The tenth copy lands in slot 0, and slot
    // 8 keeps the ninth copy, width 9.
    for (int i = 0; i < 10; ++i) CopyArea(0, 0, i + 1, 1);
    EXPECT_EQ(state.clipboard.current, 0);
    EXPECT_EQ(block().width(), 10);
    EXPECT_EQ(state.clipboard.slots[8]->width(), 9);
}

TEST_F(BlockCommands, CutMovesTheAreaIntoTheClipboard)
{
    PlaceCrossing();
    CopyArea(2, 2, 2, 2);
    const Level copied = block().squares;
    // The cut takes the next slot with the same squares as the earlier copy, so current moves from
    // 0 to 1, and the area is emptied.
    ASSERT_EQ(CutBlockCommand(state), RESULT_OK);
    EXPECT_TRUE(SameSquares(block().squares, copied));
    EXPECT_EQ(state.clipboard.current, 1);
    for (int y = 2; y <= 3; ++y)
        for (int x = 2; x <= 3; ++x) EXPECT_TRUE(SquareIsEmpty(square(x, y)));
}

TEST_F(BlockCommands, DeletingTheWholeLevelIsUndoneAsOneStep)
{
    PlaceCrossing();
    Place(level(), 0, 4, kChickensTap);
    Place(level(), 1, 4, kPipeLeftRight);
    const Level before = level();
    SelectWholeLevel(state);
    // The whole level is emptied by one command, and one undo gives all of it back. A redo and a
    // second undo check that the step replays as a whole.
    ASSERT_EQ(DeleteBlockCommand(state), RESULT_OK);
    EXPECT_TRUE(SquareIsEmpty(square(2, 2)));
    EXPECT_EQ(state.changeLevel, kChanged);
    ASSERT_TRUE(UndoLastEdit(state));
    EXPECT_TRUE(SameSquares(level(), before));
    ASSERT_TRUE(RedoEdit(state));
    EXPECT_TRUE(SquareIsEmpty(square(2, 2)));
    ASSERT_TRUE(UndoLastEdit(state));
    EXPECT_TRUE(SameSquares(level(), before));
}

TEST_F(BlockCommands, UndoOfAPasteGivesBackTheSquaresAroundItToo)
{
    Place(level(), 7, 5, kPipeUpLeftDownRight);
    Place(level(), 9, 5, kPipeUpRightDownLeft);
    Place(level(), 2, 2, kPipeUpLeftDownRight);
    Place(level(), 3, 2, kPipeUpRightDownLeft);
    CopyArea(2, 2, 2, 1);
    const Level before = level();
    const SquareArea selectionBefore{8, 6, 1, 1};
    // The block's diagonals at (8, 6) and (9, 6) meet the diagonals already at (7, 5) and (9, 5),
    // so their corner bits change too. The undo must restore those neighbours as well as the
    // selection, the single target square.
    PasteAt(8, 6, false);
    ASSERT_FALSE(SameSquares(level(), before));
    ASSERT_TRUE(UndoLastEdit(state));
    EXPECT_TRUE(SameSquares(level(), before));
    EXPECT_EQ(state.selection, selectionBefore);
}

} // namespace
