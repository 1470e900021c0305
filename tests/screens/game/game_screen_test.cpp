// The game screen as a mode: the level start (view, first draw, speed),
// quitting with the confirmation, pausing, the level information, W, the
// result box, and the debug lines.

#include "tests/screens/game/game_screen_fixture.h"

#include "platform/display/level_view.h"
#include "screens/game/game_debug_lines.h"
#include "screens/game/panel_layout.h"
#include "simulation/replay/player_input.h"
#include "tests/screens/game/showcase_level.h"

namespace game_screen_test {
namespace {

using FrameAction = std::function<void(GameScreen&, int)>;

// act(screen, frame) on every frame, and the mode ends after lastFrame.
FrameAction Until(int lastFrame, FrameAction act)
{
    // The returned action runs act first, so the last frame still gets its checks, and then sets
    // the node's finished flag to -1 on lastFrame or any later frame, which ends the game mode.
    return [lastFrame, act](GameScreen& screen, int frame) {
        act(screen, frame);
        if (frame >= lastFrame) screen.node->finished = -1;
    };
}

// Turns the fixture's per-sleep script into a per-frame hook: the main loop can sleep several
// times for one shown frame, but perFrame runs once for each new shown-frame count, and only while
// the game screen is on top and has a session.
class GameModeTest : public GameScreenTest {
protected:
    void SetUp() override
    {
        GameScreenTest::SetUp();
        script = [this](long) {
            GameScreen* screen = Playing();
            if (!screen || !screen->session || !perFrame) return;
            const int frame = presenter_.FramesShown();
            // Without this check a key set with "frame == 3" would be set again on every sleep of
            // that frame, and a read taken "on frame 8" would be taken several times.
            if (frame == lastFrame_) return;
            lastFrame_ = frame;
            perFrame(*screen, frame);
        };
    }
    // Each test sets this before Play; while it is empty the script does nothing and the level
    // runs until it ends by itself.
    FrameAction perFrame;

private:
    // Starts at -1 so that the first frame seen is always handed to perFrame.
    int lastFrame_ = -1;
};

TEST_F(GameModeTest, TheLevelStartsAtItsSpeedWithItsViewAndEverySquareDrawn)
{
    Level level = LevelCrossing();
    level.startViewX = 0;
    level.startViewY = 0;
    std::uint32_t speed = 0;
    int tapPixel = -1, beyondLevel = -1;
    // The values are read on frame 1, once a frame has been shown, and the mode ends at frame 2;
    // with the view at 0,0, square (0, 1) covers pixels 0-31 across and 32-63 down, so (26, 36)
    // lies inside it.
    perFrame = Until(2, [&](GameScreen& screen, int frame) {
        if (frame != 1) return;
        speed = screen.clock().currentSpeed;
        tapPixel = ShownPixel(26, 36);   // square (0, 1): the chickens tap, above its pipe
        beyondLevel = ShownPixel(100, 300);
    });
    const GameOutcome outcome = Play(level);
    EXPECT_EQ(outcome.result, RESULT_OK);
    EXPECT_EQ(speed, 60u);
    EXPECT_EQ(tapPixel, drawing_test::TileColour(kChickensTap));
    EXPECT_EQ(beyondLevel, settings::black) << "below a level lower than the play area";
    // MakeData fills the whole panel picture with kPanelColour, so any pixel inside the panel,
    // here 30 rows below its top, must show that colour.
    EXPECT_EQ(ShownPixel(5, kPanelTop + 30), kPanelColour);
}

TEST_F(GameModeTest, EscapeAsksAndQuitsWithTheQuitMessage)
{
    gAnswer = kDialogFirstButton;
    // Escape is down on frame 3 only, and the question is answered with the first button, so the
    // level ends as a quit, shows the quit box and records a single Quit action.
    perFrame = [&](GameScreen&, int frame) { input.keys[KEY_ESC] = frame == 3; };
    const GameOutcome outcome = Play(LevelCrossing());
    ASSERT_EQ(gQuestions.size(), 1u);
    EXPECT_EQ(gQuestions[0].title, "Quit confirmation");
    EXPECT_EQ(gQuestions[0].text, "You are about to quit the level. Are you sure?");
    EXPECT_EQ(outcome.outcome, LevelOutcome::Quit);
    ASSERT_EQ(gBoxes.size(), 1u);
    EXPECT_EQ(gBoxes[0].title, "Level failed (quit)");
    EXPECT_EQ(gBoxes[0].button, "Waaaah!");
    ASSERT_EQ(outcome.replay.actions.size(), 1u);
    EXPECT_EQ(outcome.replay.actions[0].kind, PlayerActionKind::Quit);
    EXPECT_FALSE(outcome.closeRequested);
}

TEST_F(GameModeTest, SayingNoForgetsTheRequestTheCloseButtonIncluded)
{
    gAnswer = kDialogNo;
    bool quitting = true;
    int closeAfter = -1;
    perFrame = Until(12, [&](GameScreen& screen, int frame) {
        // Setting CloseRequested to -1 stands for the window's close button; answered No, the quit
        // flag seen on frame 8 stays false, CloseRequested is back to 0 and no action is recorded.
        if (frame == 3) CloseRequested.store(-1);
        if (frame == 8) {
            quitting = screen.clock().quit;
            closeAfter = CloseRequested.load();
        }
    });
    const GameOutcome outcome = Play(LevelCrossing());
    ASSERT_EQ(gQuestions.size(), 1u);
    EXPECT_EQ(gQuestions[0].title, "Exit confirmation");
    EXPECT_FALSE(quitting);
    EXPECT_EQ(closeAfter, 0);
    EXPECT_TRUE(outcome.replay.actions.empty());
}

TEST_F(GameModeTest, QuittingToCloseTheProgramSaysSo)
{
    gAnswer = kDialogFirstButton;
    // No Until is needed: the Yes answer ends the mode by itself.
    perFrame = [&](GameScreen&, int frame) {
        if (frame == 3) CloseRequested.store(-1);
    };
    const GameOutcome outcome = Play(LevelCrossing());
    EXPECT_EQ(outcome.outcome, LevelOutcome::Quit);
    EXPECT_TRUE(outcome.closeRequested);
}

TEST_F(GameModeTest, PauseAndInfoShowTheirBoxesAndTheSimulationWaits)
{
    std::uint32_t ticksBefore = 0, ticksAfter = 0;
    perFrame = Until(20, [&](GameScreen& screen, int frame) {
        input.keys[KEY_SPACE] = frame == 3;
        input.keys[KEY_I] = frame == 6;
        if (frame == 3) ticksBefore = screen.session->ticksRun;
        if (frame == 5) ticksAfter = screen.session->ticksRun;
    });
    Play(LevelCrossing());
    ASSERT_GE(gBoxes.size(), 2u);
    EXPECT_EQ(gBoxes[0].title, "Game Paused");
    EXPECT_EQ(gBoxes[0].text, "Game Paused.");
    EXPECT_EQ(gBoxes[0].button, "Press to continue!");
    EXPECT_EQ(gBoxes[1].title, "Level info");
    EXPECT_EQ(gBoxes[1].button, "Press to continue!");
    EXPECT_EQ(gBoxes[1].text.rfind("Name: Level crossing\nPassword: crossing\n", 0), 0u) << gBoxes[1].text;
    // The box stood for no time of the fake clock, and nothing is caught up.
    EXPECT_LE(ticksAfter - ticksBefore, 3u);
}

TEST_F(GameModeTest, WPutsTheViewBackToTheLevelsStart)
{
    Level level = LevelCrossing();
    // The left 20 columns copy the crossing and the rest are empty squares; startViewX is in
    // pixels, 64 being two squares of 32.
    level.width = 40; // wide enough to scroll
    level.grid.resize(40 * level.height);
    for (std::uint32_t y = 0; y < level.height; ++y)
        for (std::uint32_t x = 0; x < 40; ++x)
            level.grid[y * 40 + x] = x < 20 ? LevelCrossing().Square(static_cast<int>(x), static_cast<int>(y)) : LevelSquare{};
    level.startViewX = 64;
    level.startViewY = 0;
    int startX = -1, scrolledX = -1, backX = -1;
    perFrame = Until(14, [&](GameScreen&, int frame) {
        if (frame == 2) startX = ViewX();
        // Numpad 6 is held for frames 3 to 5 to scroll right; W on frame 8 must bring the view
        // back to 64 by frame 10.
        input.keys[KEY_6_PAD] = frame >= 3 && frame < 6;
        if (frame == 7) scrolledX = ViewX();
        input.keys[KEY_W] = frame == 8;
        if (frame == 10) backX = ViewX();
    });
    Play(level);
    EXPECT_EQ(startX, 64);
    EXPECT_GT(scrolledX, 64);
    EXPECT_EQ(backX, 64);
}

TEST_F(GameModeTest, DebugLinesTellPoolsPointerAndView)
{
    std::vector<std::string> lines;
    perFrame = Until(4, [&](GameScreen& screen, int frame) {
        if (frame != 3) return;
        screen.clock().extraTimePool = 12;
        lines = GameDebugLines(screen.game(), {5, 1, 32, 0, 99});
    });
    Play(LevelCrossing());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("Number of sprites active:", 0), 0u);
    EXPECT_NE(lines[0].find("Number of effect-sprites active:"), std::string::npos);
    EXPECT_EQ(lines[1], "Mouse Square: X:  5, Y:  1 ");
    EXPECT_EQ(lines[2], "DrawnLevelWindow: X:   32, Y:    0");
    EXPECT_EQ(lines[3], "Screensquare 0,0 is levelsquare: X:  1, Y:  0 ");
    EXPECT_EQ(lines[4], "Extra time pool:         12, Take-away time pool:          0 ");
    EXPECT_EQ(lines[5], "Music tempo: 99 ");
}

TEST_F(GameModeTest, TheDebugOverlayIsDrawnWhileTabIsHeld)
{
    int purpleWithTab = 0, purpleAfter = 0;
    auto countPurple = [&] {
        int n = 0;
        // Counts purple pixels in a block of the play area; with Tab down on frames 2 to 4 the
        // count on frame 4 must pass 100, and by frame 8 none must be left.
        for (int y = 52; y < 200; ++y)
            for (int x = 32; x < 400; ++x) n += ShownPixel(x, y) == settings::purple;
        return n;
    };
    perFrame = Until(10, [&](GameScreen&, int frame) {
        input.keys[KEY_TAB] = frame >= 2 && frame < 5;
        if (frame == 4) purpleWithTab = countPurple();
        if (frame == 8) purpleAfter = countPurple();
    });
    Play(LevelCrossing());
    EXPECT_GT(purpleWithTab, 100);
    EXPECT_EQ(purpleAfter, 0) << "the lines are wiped when Tab is let go";
}

} // namespace
} // namespace game_screen_test
