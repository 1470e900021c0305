// The title screen run headless: its boards, its keys, the superfowl.
#include <allegro.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/loop/exit_transition.h"
#include "screens/frontend/board_motion.h"
#include "screens/frontend/superfowl.h"
#include "screens/frontend/title_boards.h"
#include "screens/frontend/title_screen.h"
#include "screens/gui/windows/gui_dialog.h"
#include "tests/screens/frontend/front_fixture.h"

namespace {

class TitleScreenTest : public FrontFixture {
protected:
    TitleScreenTest() { StartAll(); }

    // Main-set boards use ids 0 to kBoardsPerSet-1, and the group set uses the next kBoardsPerSet.
    // A set counts as up only when every one of its boards is BOARD_UP and it is the active set.
    bool SetUp(BoardSet set)
    {
        const int first = set == MainSet ? 0 : kBoardsPerSet;
        for (int id = first; id < first + kBoardsPerSet; ++id)
            if (Board(id).motion.state != BOARD_UP) return false;
        return ActiveBoardSet() == set;
    }
};

TEST_F(TitleScreenTest, TheMainBoardsStartRisingOneAfterAnotherFromTheGround)
{
    LayOutBoards();
    // Each board starts rising 9 ticks after the one before it, the first at tick 2.
    const int expectedStart[kBoardsPerSet] = {2, 11, 20, 29, 38, 47};
    int started[kBoardsPerSet] = {};
    int lastBoardAfterTwoMoves = 0;
    for (int tick = 1; tick <= 60; ++tick) {
        MoveBoards(1);
        for (int id = 0; id < kBoardsPerSet; ++id)
            if (!started[id] && Board(id).motion.state == BOARD_RISING) started[id] = tick;
        // The last board starts at tick 47, so by tick 49 it has moved twice.
        if (tick == 49) lastBoardAfterTwoMoves = Board(BoardHelpQuit).motion.y;
    }
    for (int id = 0; id < kBoardsPerSet; ++id) EXPECT_EQ(started[id], expectedStart[id]) << "board " << id;
    // 16 pixels a tick from y 425.
    EXPECT_EQ(lastBoardAfterTwoMoves, 425 - 2 * 16);
    EXPECT_EQ(Board(BoardMain).motion.state, BOARD_UP);
    EXPECT_EQ(Board(BoardMain).motion.y, settings::frontendboardmainpos.y);
    // BoardSelectLevel stays parked while the main set rises.
    EXPECT_EQ(Board(BoardSelectLevel).motion.state, BOARD_PARKED);
}

TEST_F(TitleScreenTest, PlayWhileRisingMakesEveryBoardSinkAndTheGroupsRiseAfterTheMainBoardParked)
{
    LayOutBoards();
    // After 20 ticks the first boards are up and the third has only just started, so the sink
    // order comes while boards are still rising.
    for (int tick = 0; tick < 20; ++tick) MoveBoards(1);
    SendSetDown(MainSet);
    bool groupsRoseEarly = false;
    for (int tick = 0; tick < 200; ++tick) {
        MoveBoards(1);
        // SwitchBoardSets runs on every tick. The group set must not become active before the main
        // board has parked.
        SwitchBoardSets();
        if (ActiveBoardSet() == GroupSet && Board(BoardMain).motion.state != BOARD_PARKED) groupsRoseEarly = true;
    }
    EXPECT_FALSE(groupsRoseEarly);
    EXPECT_TRUE(SetUp(GroupSet));
    for (int id = 0; id < kBoardsPerSet; ++id) EXPECT_EQ(Board(id).motion.state, BOARD_PARKED);
}

TEST_F(TitleScreenTest, BoardNumbersOutsideOneToFourTakeTheBoardsOwnDefault)
{
    struct Case {
        int setting, defaultNumber, object;
    };
    // Settings 1 to 4 map to objects 6 to 9. Any other value uses the board's default number
    // instead. For example, setting 5 with default 3 gives 3 + 5 = 8.
    for (const Case c : {Case{1, 2, 6}, Case{4, 1, 9}, Case{0, 2, 7}, Case{5, 3, 8}, Case{-7, 4, 9}, Case{30, 1, 6}})
        EXPECT_EQ(BoardPictureObject(c.setting, c.defaultNumber), c.object) << c.setting;
}

TEST_F(TitleScreenTest, PAndBSwapTheBoardSetsAndEscQuitsThroughTheExitTransitionOnce)
{
    // Entries into the exit transition are counted on the change of the top mode. This way a
    // transition that stays on top for many sleeps counts once.
    bool groupsSeen = false, mainSeenAgain = false;
    int transitionsEntered = 0;
    const ScreenMode* lastTop = nullptr;
    script = [&](long now) {
        input.keys[KEY_P] = During(now, 2000);
        input.keys[KEY_B] = During(now, 5000);
        input.keys[KEY_ESC] = During(now, 8000);
        // Each check falls in the half second before the next key. P at 2000 ms should bring the
        // group set up by 4500–5000 ms, and B at 5000 ms should bring the main set back by
        // 7500–8000 ms.
        if (now > 4500 && now < 5000 && SetUp(GroupSet)) groupsSeen = true;
        if (now > 7500 && now < 8000 && SetUp(MainSet)) mainSeenAgain = true;
        const ScreenMode* top = TopScreenMode() ? TopScreenMode()->mode : nullptr;
        if (top == &ExitTransitionMode && lastTop != &ExitTransitionMode) ++transitionsEntered;
        lastTop = top;
    };
    EXPECT_EQ(RunTitleScreen(), RESULT_OK);
    EXPECT_TRUE(groupsSeen);
    EXPECT_TRUE(mainSeenAgain);
    EXPECT_EQ(transitionsEntered, 1);
    EXPECT_LT(clock_.Now(), 10000);
}

TEST_F(TitleScreenTest, AOpensTheAboutBoxOverTheTitleScreen)
{
    bool boxSeen = false;
    script = [&](long now) {
        input.keys[KEY_A] = During(now, 1500);
        input.keys[KEY_ENTER] = During(now, 3000);
        input.keys[KEY_ESC] = During(now, 4000);
        ScreenModeNode* top = TopScreenMode();
        // The about box counts as open only when the dialog mode is on top and the title screen's
        // mode sits directly below it.
        if (top && top->mode == &guiDialogScreenMode() && top->below && top->below->mode == &TitleScreenMode())
            boxSeen = true;
    };
    EXPECT_EQ(RunTitleScreen(), RESULT_OK);
    EXPECT_TRUE(boxSeen);
}

TEST_F(TitleScreenTest, ZSendsTheSuperfowlOffScreenToChargeInAgain)
{
    long zAt = -1;
    int chickenAfterZ = 0, duckAfterZ = 0;
    script = [&](long now) {
        input.keys[KEY_Z] = During(now, 3000);
        // Positions are recorded at the first sleep after Z while the pair is running. Z sends
        // them off screen, with the chicken past its end mark on the right and the duck past its
        // own on the left.
        if (input.keys[KEY_Z] && zAt < 0 && TitleSuperfowl().charge == CHARGE_RUNNING) {
            zAt = now;
            chickenAfterZ = TitleSuperfowl().chickenX;
            duckAfterZ = TitleSuperfowl().duckX;
        }
        input.keys[KEY_ESC] = During(now, 6000);
    };
    EXPECT_EQ(RunTitleScreen(), RESULT_OK);
    ASSERT_GT(zAt, 0);
    EXPECT_GT(chickenAfterZ, settings::frontendsuperchickenposend.x + 200);
    EXPECT_LT(duckAfterZ, settings::frontendsuperduckposend.x - 200);
    // By the time Esc ends the screen, the pair has charged back in and arrived.
    EXPECT_EQ(TitleSuperfowl().charge, CHARGE_ARRIVED);
}

// Clicks on the superfowl, tested on the rules themselves.
class SuperfowlTest : public FrontFixture {
protected:
    SuperfowlTest()
    {
        places = SuperfowlPlacesFromSettings();
        StartCharge(fowl, places, true);
        // AdvanceCharge returns true once both have reached their marks, so the fixture starts
        // every test with the pair at rest.
        while (!AdvanceCharge(fowl, places, 1)) {
        }
        // These are the fixture's own copies of the fake pictures, with the same transparent hole,
        // so the tests can pass them to ClickSuperfowl.
        chicken = data.Picture(140, 128, 5);
        putpixel(chicken, kChickenHoleX, kChickenHoleY, 0);
        duck = data.Picture(96, 100, 6);
    }
    EggThrow ClickChicken(int x, int y)
    {
        // Click coordinates are given relative to the chicken's resting corner.
        return ClickSuperfowl(fowl, places, places.chickenEndX + x, places.chickenY + y, chicken, duck);
    }

    SuperfowlPlaces places{};
    Superfowl fowl;
    BITMAP* chicken = nullptr;
    BITMAP* duck = nullptr;
};

TEST_F(SuperfowlTest, TheyChargeInAndStopOnTheirMarks)
{
    EXPECT_EQ(fowl.chickenX, places.chickenEndX);
    EXPECT_EQ(fowl.duckX, places.duckEndX);
    EXPECT_EQ(fowl.charge, CHARGE_ARRIVED);
}

TEST_F(SuperfowlTest, AnOpaqueClickThrowsOneEggAtATimeAndATransparentOneNone)
{
    EXPECT_EQ(ClickChicken(kChickenHoleX, kChickenHoleY), EggThrow::None);
    EXPECT_EQ(ClickChicken(20, 60), EggThrow::None); // left of its rectangle
    EXPECT_EQ(ClickChicken(90, 60), EggThrow::Chicken);
    // The egg starts 83 pixels right of and 28 below the chicken's corner. It then moves 20 right
    // and 10 down each tick.
    EXPECT_EQ(fowl.chickenEgg.x, places.chickenEndX + 83);
    EXPECT_EQ(fowl.chickenEgg.y, places.chickenY + 28);
    EXPECT_EQ(ClickChicken(91, 61), EggThrow::None); // still in the air
    AdvanceEggs(fowl, 1, 480);
    EXPECT_EQ(fowl.chickenEgg.x, places.chickenEndX + 83 + 20);
    EXPECT_EQ(fowl.chickenEgg.y, places.chickenY + 28 + 10);
    AdvanceEggs(fowl, 100, 480);
    // After 100 ticks the egg has landed, and only then can the chicken throw another.
    EXPECT_FALSE(fowl.chickenEgg.flying);
    EXPECT_EQ(ClickChicken(90, 60), EggThrow::Chicken);
}

TEST_F(SuperfowlTest, APictureSmallerThanItsRectangleIsNeverReadPastItsEdge)
{
    BITMAP* small = data.Picture(90, 40, 5);
    // The click lies inside the chicken's rectangle but outside the 90 × 40 picture. It must throw
    // nothing rather than read pixels beyond the picture.
    EXPECT_EQ(ClickSuperfowl(fowl, places, places.chickenEndX + 120, places.chickenY + 100, small, duck),
              EggThrow::None);
    EXPECT_EQ(PixelOrMask(small, 200, 5), bitmap_mask_color(small));
    EXPECT_EQ(PixelOrMask(small, -1, 5), bitmap_mask_color(small));
    EXPECT_EQ(PixelOrMask(small, 10, 5), 5);
}

TEST_F(SuperfowlTest, TheDuckThrowsItsEggBackwards)
{
    EXPECT_EQ(ClickSuperfowl(fowl, places, places.duckEndX + 20, places.duckY + 50, chicken, duck), EggThrow::Duck);
    AdvanceEggs(fowl, 1, 480);
    // The duck's egg moves 15 pixels left each tick, against the chicken's 20 to the right.
    EXPECT_EQ(fowl.duckEgg.x, places.duckEndX + 21 - 15);
}

} // namespace
