// The game screen on memory pages: synthetic tile art and panel pictures,
// the controls made by the game's own code on a toolkit instance of the
// test, a fake pointer, keyboard and clock, and message boxes that are
// recorded (and Yes/No questions answered) instead of shown. A script run at
// every sleep of the main loop plays the player; it sees the running screen.
#pragma once

#include <allegro.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ground/errors/user_messages.h"
#include "level/drawing/level_picture.h"
#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/input/input_state.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/game/game_controls.h"
#include "screens/game/game_data.h"
#include "screens/game/game_screen.h"
#include "screens/game/game_screen_state.h"
#include "screens/gui/gui.h"
#include "tests/level/drawing/drawing_fixture.h"
#include "tests/simulation/level_session_util.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_raw_input.h"

namespace game_screen_test {

inline std::vector<MessageBoxRequest> gBoxes;
inline std::vector<YesNoRequest> gQuestions;
inline int gAnswer = kDialogFirstButton;

inline void RecordBox(const MessageBoxRequest& request) { gBoxes.push_back(request); }
inline int AnswerQuestion(const YesNoRequest& request)
{
    gQuestions.push_back(request);
    return gAnswer;
}

// The screen being played, while the game mode is on top.
inline GameScreen* Playing()
{
    ScreenModeNode* top = TopScreenMode();
    return top && top->mode == &kGameScreenMode ? static_cast<GameScreen*>(top->argument) : nullptr;
}

class GameScreenTest : public drawing_test::DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        SetFramePresenter(&presenter_);
        ResetPointerState(5, false);
        PendingTicks.store(0);
        CloseRequested.store(0);
        gBoxes.clear();
        gQuestions.clear();
        gAnswer = kDialogFirstButton;
        SetMessageBoxHandler(RecordBox);
        SetYesNoBoxHandler(AnswerQuestion);
        // The pointer rests in the middle, away from the edges that scroll.
        PointAt(320, 200);
        MakeData();
        guiCreateInstance(&instance);
        guiSetFont(instance, font);
        guiSetTarget(instance, DrawTarget);
        guiSetPages(instance, PageCount(), CurrentPage());
        guiListInit(&controls, instance);
        ASSERT_EQ(CreateGameControls(&controls, instance, data), RESULT_OK);
        SetLoopSleep([this](int ms) {
            clock_.Advance(ms);
            if (script) script(clock_.Now());
        });
    }
    void TearDown() override
    {
        SetLoopSleep({});
        guiListDestroy(&controls);
        guiDestroyInstance(instance);
        SetMessageBoxHandler(nullptr);
        SetYesNoBoxHandler(nullptr);
        SetFramePresenter(nullptr);
        CloseRequested.store(0);
        PendingTicks.store(0);
        DrawingTest::TearDown();
    }

    // Panel pictures of the documented sizes, each in a colour of its own.
    void MakeData()
    {
        data.panel = Panel(640, 64, kPanelColour);
        for (int icon = 1; icon <= game_objects::kCounterIconCount; ++icon)
            data.icons[static_cast<std::size_t>(icon)] = Panel(20, 24, kIconColour);
        data.panelPicture = Panel(112, 35, 0);
        for (int c = 0; c < kGameControlCount; ++c)
            data.strips[static_cast<std::size_t>(c)] = c == kSpeedBarControl ? Panel(58, 9, 0) : Panel(30, 54, kStripColour);
    }
    BITMAP* Panel(int w, int h, int colour)
    {
        BITMAP* b = Keep(create_bitmap_ex(8, w, h));
        clear_to_color(b, colour);
        return b;
    }

    GameOutcome Play(const Level& level, const LevelSetup& setup = FullRulesSetup(7))
    {
        EXPECT_EQ(CreateLevelPicture(level), RESULT_OK);
        GameScreenSetup screen;
        screen.level = &level;
        screen.sessionSetup = setup;
        screen.data = &data;
        screen.controls = &controls;
        GameOutcome outcome;
        RunGameScreen(screen, &outcome);
        DestroyLevelPicture();
        return outcome;
    }

    // The pointer over a point of the screen.
    void PointAt(int x, int y)
    {
        input.pointer.x = x;
        input.pointer.y = y;
    }
    void PointAtSquare(int x, int y) { PointAt(x * 32 + 16, y * 32 + 16); }
    void Buttons(int bits) { input.pointer.buttons = bits; }
    int ShownPixel(int x, int y) const { return getpixel(presenter_.ShownPage(), x, y); }

    static constexpr int kPanelColour = 130;
    static constexpr int kIconColour = 131;
    static constexpr int kStripColour = 132;

    FakeRawInput input;
    MemoryPresenter presenter_;
    FakeClock clock_;
    GuiInstance* instance = nullptr;
    GuiComponentList controls;
    GameData data;
    std::function<void(long)> script;
};

} // namespace game_screen_test
