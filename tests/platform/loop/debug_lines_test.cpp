/*
 * Draws debug text and the debug overlay into a MemoryPresenter's DrawTarget, so no screen or
 * driver is opened. It checks the quit confirmation by swapping in a yes/no handler that records
 * the request. Both debug tests count purple pixels to see that something was drawn.
 */
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>

#include "platform/loop/confirm_quit.h"
#include "platform/loop/debug_overlay.h"
#include "platform/display/debug_text.h"
#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/loop/process_hooks.h"
#include "ground/settings/settings.h"
#include "ground/errors/user_messages.h"

namespace {

int CountColour(BITMAP* bitmap, int colour)
{
    int count = 0;
    for (int y = 0; y < bitmap->h; ++y)
        for (int x = 0; x < bitmap->w; ++x) count += getpixel(bitmap, x, y) == colour;
    return count;
}

TEST(DebugText, EachLineIsDrawnInPurpleOneFontHeightBelowTheLast)
{
    ResetSettingsToDefaults();
    MemoryPresenter presenter;
    SetFramePresenter(&presenter);
    SetDebugX(32);
    SetDebugY(52);
    // The return is the character count of "ticks 12", and DebugY moves down one font height.
    EXPECT_EQ(DebugPrintf("%s %d", "ticks", 12), 8);
    EXPECT_EQ(DebugY(), 52 + text_height(font));
    EXPECT_GT(CountColour(DrawTarget, settings::purple), 0);
    DebugNewLine();
    EXPECT_EQ(DebugY(), 52 + 2 * text_height(font));
    SetFramePresenter(nullptr);
}

TEST(DebugOverlay, DrawsItsLinesWithoutAScreenOrDriver)
{
    ResetSettingsToDefaults();
    MemoryPresenter presenter;
    SetFramePresenter(&presenter);
    SetDebugY(52);
    DrawDisplayInfo();
    DrawPointerInfo();
    // The two overlays together write nine lines.
    EXPECT_EQ(DebugY(), 52 + 9 * text_height(font));
    EXPECT_GT(CountColour(DrawTarget, settings::purple), 0);
    SetFramePresenter(nullptr);
}

YesNoRequest gAsked;
// Stores the request for the test to inspect and answers no, so ConfirmQuit returns without any
// box being shown.
int RecordAndSayNo(const YesNoRequest& request)
{
    gAsked = request;
    return kDialogNo;
}

struct QuitCase {
    int closeRequested;
    const char* title;
    const char* text;
};

class ConfirmQuitTexts : public testing::TestWithParam<QuitCase> {};

TEST_P(ConfirmQuitTexts, AskAboutTheProgramWhenClosingElseAboutTheLevel)
{
    SetYesNoBoxHandler(RecordAndSayNo);
    // -1 asks about leaving the program and 0 about leaving the level; afterwards the test resets
    // it to 0 and removes the handler, so other tests see neither.
    CloseRequested.store(GetParam().closeRequested);
    EXPECT_EQ(ConfirmQuit(), kDialogNo);
    EXPECT_EQ(gAsked.instance, BoxInstance::Normal);
    EXPECT_EQ(gAsked.flags, 0x90000);
    EXPECT_EQ(gAsked.title, GetParam().title);
    EXPECT_EQ(gAsked.text, GetParam().text);
    SetYesNoBoxHandler(nullptr);
    CloseRequested.store(0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfirmQuitTexts,
    testing::Values(QuitCase{-1, "Exit confirmation", "You are about to exit the program. Are you sure?"},
                    QuitCase{0, "Quit confirmation", "You are about to quit the level. Are you sure?"}));

} // namespace
