/*
 * Checks the cset editor's text and drawing helpers against fixed expected values: the three
 * status-line texts, the dotted selection outline, the debug lines, the error texts and where a
 * carried object is drawn. The status and debug tests read the editor state that EditorFixture
 * provides. The others call free functions with plain values.
 */
#include <gtest/gtest.h>

#include "screens/cset/cset_debug_lines.h"
#include "screens/cset/status_lines.h"
#include "screens/cset/report_editor_error.h"
#include "screens/cset/carried_object.h"
#include "screens/cset/model/selection.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

class StatusLines : public EditorFixture {};

TEST_F(StatusLines, SayWhatIsSelectedAndWhereThePointerIs)
{
    // The last argument picks decimal or hex output. Width 20 and height 13 show as 0020x0013 here
    // and as 0014x000D in hex.
    StatusTexts texts = MakeStatusTexts(state, false, 0, 0, false);
    EXPECT_EQ(texts.selection.text, "NO AREA SELECTED");
    EXPECT_TRUE(texts.selection.plain);
    EXPECT_EQ(texts.square.text, "NOT OVER ANY LEVEL SQUARE");
    EXPECT_EQ(texts.size.text, "0020x0013");
    SelectArea(state, SquareArea{3, 2, 3, 4});
    texts = MakeStatusTexts(state, true, 12, 7, false);
    // An area at 3,2 that is 3 wide and 4 high ends at 3+3-1 = 5 and 2+4-1 = 5. Its width and
    // height follow in brackets.
    EXPECT_EQ(texts.selection.text, "0003,0002 - 0005,0005 (0003,0004)");
    EXPECT_FALSE(texts.selection.plain);
    EXPECT_EQ(texts.square.text, "0012,0007");
    texts = MakeStatusTexts(state, true, 12, 7, true);
    // In hex the square column 12 reads 000C, while row 7 reads the same in either base.
    EXPECT_EQ(texts.square.text, "000C,0007");
    EXPECT_EQ(texts.size.text, "0014x000D");
}

TEST(DottedOutline, TwoRingsOfEveryOtherPixelWalkedClockwise)
{
    // The colour starts at 3 and goes up by one for each dot, wrapping from 7 back to 0. The dots
    // go round the outer ring first and the inner ring after.
    const std::vector<OutlineDot> dots = DottedOutline(Rect{10, 20, 4, 4}, 3);
    // Outer ring: 12 pixels, 6 dots; inner ring: 4 pixels, 2 dots.
    ASSERT_EQ(dots.size(), 8u);
    EXPECT_EQ(dots[0], (OutlineDot{10, 20, 3}));
    EXPECT_EQ(dots[1], (OutlineDot{12, 20, 4}));
    EXPECT_EQ(dots[2], (OutlineDot{13, 21, 5})); // down the right edge
    EXPECT_EQ(dots[3], (OutlineDot{13, 23, 6}));
    EXPECT_EQ(dots[4], (OutlineDot{11, 23, 7})); // back along the bottom
    EXPECT_EQ(dots[5], (OutlineDot{10, 22, 0})); // up the left edge, the colours wrap
    EXPECT_EQ(dots[6], (OutlineDot{11, 21, 1}));
    EXPECT_EQ(dots[7], (OutlineDot{12, 22, 2}));
}

TEST_F(StatusLines, DebugLinesShowTheUndoRingAndTheLastLaidPipe)
{
    state.lastLaid = LastLaidPipe{4, 5, 1, kPipeLeftRight, 2};
    // The expected lines keep their exact padding and trailing spaces, so any change to the debug
    // format fails here. The undo ring is still empty in a fresh fixture.
    const std::vector<std::string> lines = CsetDebugLines(state, CsetDebugInputs{});
    ASSERT_GE(lines.size(), 17u);
    EXPECT_EQ(lines[5], "Last laid pipe: Set: TRUE, X:  4, Y:  5, index:1, type:2, layer #:1, DirOfPrev:127 ");
    EXPECT_EQ(lines[6], "Undo buffer: Start=0, Index=0, End=0, IsFull=FALSE, IsEmpty=TRUE, Size=128 ");
    EXPECT_EQ(lines[13], "Changed since last save:  ");
}

TEST(EditorErrors, NothingForSuccessAdviceForMemoryElseTheErrorsText)
{
    EXPECT_FALSE(EditorErrorText(0).has_value());
    EXPECT_NE(EditorErrorText(ERR_NO_MEMORY)->find("memory-upgrade"), std::string::npos);
    // An rfind at position 0 returns 0 only when the text begins with this header.
    EXPECT_EQ(EditorErrorText(ERR_SANITY)->rfind("The The following error occured:\n", 0), 0u);
}

TEST(CarriedObject, FollowsThePointerSnapsToSquaresAndCentresObstacles)
{
    CarriedPlace place;
    place.pointerX = 100;
    place.pointerY = 450;
    // Away from the level and its buttons, the object follows the pointer, shifted 16 pixels left:
    // 100 - 16 = 84.
    EXPECT_EQ(PlaceCarried(place, 2, false).x, 84);
    place.overLevel = true;
    place.squareX = 96;
    place.squareY = 64;
    EXPECT_EQ(PlaceCarried(place, 2, false).y, 64);
    // Over the level the object snaps to the square's corner. Each kind of obstacle is then moved
    // right by its own amount: 8 for an arrow, 12 for a splitter arrow, 10 for a bomb.
    EXPECT_EQ(PlaceCarried(place, ObjectOfObstacle(kFirstArrow), false).x, 96 + 8);
    EXPECT_EQ(PlaceCarried(place, ObjectOfObstacle(kFirstSplitterArrow), false).x, 96 + 12);
    EXPECT_EQ(PlaceCarried(place, ObjectOfObstacle(kBomb), false).x, 96 + 10);
    EXPECT_EQ(PlaceCarried(place, ObjectOfObstacle(kBomb), true).x, 96) << "the eraser is not moved";
    place.overLayerButton = true;
    place.buttonX = 252;
    place.buttonY = 420;
    // Over a layer button the object goes to the button: 252 + 4 = 256.
    EXPECT_EQ(PlaceCarried(place, 2, false).x, 256);
}

} // namespace
