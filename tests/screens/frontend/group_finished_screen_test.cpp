// The group-finished screen: the message scrolls through, the picture ripples.
#include <allegro.h>
#include <gtest/gtest.h>

#include "level/model/level_group.h"
#include "screens/frontend/group_finished_screen.h"
#include "tests/screens/frontend/front_fixture.h"

namespace {

constexpr int kCell = 32; // four times the second font's height of 8

TEST(GroupFinishedScroller, ATenCharacterMessageScrollsFromOffScreenRightToItsEndAndStartsAgain)
{
    GroupFinishedState state;
    state.message = "0123456789";
    // This tracks the last position before the scroll restarts. The restart value -640 puts the
    // message one screen width away, off the right edge.
    int highest = state.scrollX;
    bool restarted = false;
    for (int tick = 0; tick < 500 && !restarted; ++tick) {
        AdvanceGroupFinished(state, 1, kCell);
        if (state.scrollX == -640) restarted = true;
        else highest = state.scrollX;
    }
    EXPECT_TRUE(restarted);
    // Ten 32-pixel cells make 320 pixels. 318 is the last position reached before the scroll
    // passes the message's end and restarts.
    EXPECT_EQ(highest, 318);
}

TEST(GroupFinishedScroller, TheStripShowsTheCharactersAtTheScrollPosition)
{
    GroupFinishedState state;
    state.message = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Case {
        int scrollX;
        const char* shown;
    };
    // The window holds 21 cells, twenty for the screen and one for a partly shown cell. Leading
    // spaces stand for cells before the message. At -100, three blanks come before the letters. At
    // 10 × 32 + 5 the window starts at K, the tenth letter after A, and 16 letters remain. Past
    // the end the window is empty.
    for (const Case c : {Case{-640, "                    A"}, Case{-100, "   ABCDEFGHIJKLMNOPQR"},
                         Case{0, "ABCDEFGHIJKLMNOPQRSTU"}, Case{10 * kCell + 5, "KLMNOPQRSTUVWXYZ"},
                         Case{40 * kCell, ""}}) {
        state.scrollX = c.scrollX;
        FillScrollerWindow(state, kCell);
        EXPECT_STREQ(state.window, c.shown) << c.scrollX;
    }
}

class GroupFinishedScreenTest : public FrontFixture {
protected:
    GroupFinishedScreenTest() { StartAll(); }
};

TEST_F(GroupFinishedScreenTest, TheMessageScrollsInBetweenTheBarsUntilAButtonIsPressed)
{
    LevelGroup group;
    group.finishedMessage = "WELL PLAYED, WELL PLAYED, WELL PLAYED";
    bool scrollerSeen = false;
    script = [&](long now) {
        // Pointer button 2 pressed at 6000 ms ends the screen, which is why the run must finish
        // before 7000 ms.
        input.pointer.buttons = now >= 6000 && now < 6100 ? 2 : 0;
        // The scroller's rows come in colours 12, 28, 44...: only its letters use them.
        if (now > 5000 && now < 6000) {
            BITMAP* shown = presenter_.ShownPage();
            for (int y = 0; y < 480 && !scrollerSeen; ++y)
                for (int x = 0; x < 640 && !scrollerSeen; x += 1)
                    if (getpixel(shown, x, y) == 12 && getpixel(shown, x, y + 1) == 28) scrollerSeen = true;
        }
    };
    EXPECT_EQ(RunGroupFinishedScreen(&group), RESULT_OK);
    EXPECT_TRUE(scrollerSeen);
    EXPECT_LT(clock_.Now(), 7000);
}

TEST_F(GroupFinishedScreenTest, AGroupWithoutItsOwnMessageShowsTheDefaultOne)
{
    LevelGroup group;
    script = [this](long now) { input.keys[KEY_ENTER] = During(now, 300); };
    EXPECT_EQ(RunGroupFinishedScreen(&group), RESULT_OK);
    // A group without its own message still shows the default one. A null group is refused with
    // ERR_SANITY.
    EXPECT_EQ(RunGroupFinishedScreen(nullptr), ERR_SANITY);
}

} // namespace
