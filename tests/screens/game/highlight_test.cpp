// The square under the pointer is highlighted when the player can act on it
// (a player-switched interchange, a delay holding an egg) and loses the
// highlight when the pointer leaves or the delay lets its egg go.

#include "tests/screens/game/game_screen_fixture.h"

#include "screens/game/play_area_input.h"
#include "tests/screens/game/showcase_level.h"

namespace game_screen_test {
namespace {

TEST_F(GameScreenTest, TheHighlightFollowsThePointerOverSquaresThePlayerCanActOn)
{
    struct Seen {
        bool interchange = false; // highlighted with the pointer on it
        bool plainPipe = true;    // highlighted on a plain pipe
        bool leftAfterMove = false;
        bool delayWithEgg = false;
        bool delayAfterRelease = true;
    } seen;
    int phase = 0;
    int phaseFrame = 0;
    script = [&](long) {
        GameScreen* screen = Playing();
        if (!screen || !screen->session) return;
        const int frame = presenter_.FramesShown();
        GameState& game = screen->game();
        RunningSquare* interchange = game.squareAt(kCrossingInterchangeX, kCrossingInterchangeY);
        RunningSquare* delay = game.squareAt(kCrossingDelayX, kCrossingDelayY);
        auto next = [&] {
            ++phase;
            phaseFrame = frame;
        };
        if (frame < phaseFrame + 2) return; // two frames for each step to show
        switch (phase) {
        case 0: PointAtSquare(kCrossingInterchangeX, kCrossingInterchangeY); next(); break;
        case 1:
            seen.interchange = screen->highlighted == interchange;
            PointAtSquare(10, 1);
            next();
            break;
        case 2:
            seen.plainPipe = screen->highlighted != nullptr;
            seen.leftAfterMove = screen->highlighted == nullptr;
            PointAtSquare(kCrossingDelayX, kCrossingDelayY);
            next();
            break;
        case 3: // wait for the nest's egg to be caught
            if (delay->state.occupant.get() && delay->state.occupant.get()->activity == Delayed) {
                seen.delayWithEgg = screen->highlighted == delay;
                Buttons(1);
                next();
            }
            break;
        case 4: Buttons(0); next(); break;
        case 5:
            seen.delayAfterRelease = screen->highlighted == delay;
            screen->node->finished = -1;
            next();
            break;
        default: break;
        }
    };
    Play(LevelCrossing());
    EXPECT_EQ(phase, 6) << "the egg was never caught";
    EXPECT_TRUE(seen.interchange);
    EXPECT_FALSE(seen.plainPipe);
    EXPECT_TRUE(seen.leftAfterMove);
    EXPECT_TRUE(seen.delayWithEgg);
    EXPECT_FALSE(seen.delayAfterRelease);
}

TEST_F(GameScreenTest, OnlyPlayerInterchangesAndOccupiedDelaysCanBeHighlighted)
{
    auto session = StartSession(LevelCrossing(), FullRulesSetup(0));
    GameState& game = session->game();
    EXPECT_TRUE(Highlightable(*game.squareAt(kCrossingInterchangeX, kCrossingInterchangeY)));
    EXPECT_FALSE(Highlightable(*game.squareAt(kCrossingDelayX, kCrossingDelayY))) << "an empty delay";
    EXPECT_FALSE(Highlightable(*game.squareAt(1, 1)));
    EXPECT_EQ(SquareUnderPointer(game, 8 * 32 + 5, 1 * 32 + 5), game.squareAt(8, 1));
    EXPECT_EQ(SquareUnderPointer(game, 100, 416), nullptr) << "the panel";
    EXPECT_EQ(SquareUnderPointer(game, 100, 300), nullptr) << "below the level";
}

} // namespace
} // namespace game_screen_test
