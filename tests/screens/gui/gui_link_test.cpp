/*
 * Tests how the GUI toolkit is linked to the rest of the program. guiStart makes a normal and an
 * error instance in the game colour scheme. User messages, quit confirmations and assertions then
 * become dialog boxes on the matching instance, and page flips retarget both instances. Dialogs
 * run on the main loop, so each test sets a script that presses a key at a fake time and records
 * which instance owns the top dialog window. The GuiLinkDown tests run without guiStart and expect
 * printing or nothing at all.
 */
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>

#include "ground/errors/user_messages.h"
#include "ground/settings/settings.h"
#include "platform/loop/confirm_quit.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "tests/screens/gui/gui_fixture.h"

namespace {

// The GUI link up on a memory page, with the fake devices of the fixture.
class GuiLinkTest : public GuiFixture {
protected:
    GuiLinkTest()
    {
        ResetSettingsToDefaults();
        EXPECT_EQ(guiStart(), RESULT_OK);
    }
    ~GuiLinkTest() override
    {
        guiShutdown();
        ResetSettingsToDefaults();
    }
    // The script runs at every main-loop sleep. It records the top dialog's instance whenever a
    // screen mode is on top, and holds key for 100 ms starting at from, e.g. down from 200 through
    // 299.
    void PressAt(int key, long from)
    {
        script = [this, key, from](long now) {
            if (TopScreenMode()) seenTitle = TopWindowInstance();
            input.keys[key] = now >= from && now < from + 100;
        };
    }
    GuiInstance* TopWindowInstance() const
    {
        // Valid only while a dialog is the top screen mode, whose argument is taken to be a
        // GuiDialogRun.
        auto* run = static_cast<GuiDialogRun*>(TopScreenMode()->argument);
        return run->window->instance;
    }
    GuiInstance* seenTitle = nullptr;
};

TEST_F(GuiLinkTest, MakesBothInstancesInTheGameScheme)
{
    ASSERT_NE(guiNormalInstance(), nullptr);
    ASSERT_NE(guiErrorInstance(), nullptr);
    EXPECT_TRUE(GuiIsUp());
    EXPECT_EQ(guiNormalInstance()->colours.controlsmedium, settings::guicolourschemes[GuiSchemeGame][ControlsMedium]);
    EXPECT_EQ(guiErrorInstance()->colours.tooltiptext,
              settings::guicolourschemes[GuiSchemeErrorGame][TooltipText]);
    EXPECT_EQ(guiNormalInstance()->tooltipDelay, 115);
    EXPECT_EQ(guiNormalInstance()->target, DrawTarget);
    EXPECT_NE(guiNormalInstance()->font, nullptr);
    // One call switches both instances, each to its own scheme row.
    guiApplyScheme(GuiScheme::Frontend);
    EXPECT_EQ(guiNormalInstance()->colours.controlsmedium,
              settings::guicolourschemes[GuiSchemeFrontend][ControlsMedium]);
    EXPECT_EQ(guiErrorInstance()->colours.controlsmedium,
              settings::guicolourschemes[GuiSchemeErrorFrontend][ControlsMedium]);
}

TEST_F(GuiLinkTest, MessagesToTheUserBecomeBoxesOnTheirInstance)
{
    EXPECT_TRUE(MessageBoxesAvailable());
    PressAt(KEY_ENTER, 200);
    testing::internal::CaptureStdout();
    ShowMessageBox({BoxInstance::Error, "Oopsie", "Level group file does not exist!", kBoxCentreRememberModal,
                    "The level-file \"x.pmg\" specified on the command-line does not exist:"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "shown, not printed";
    EXPECT_EQ(seenTitle, guiErrorInstance());
}

struct QuitCase {
    const char* name;
    int key;
    int answer;
};

class ConfirmQuitKeys : public GuiLinkTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(ConfirmQuitKeys, AsksWithAYesNoBox)
{
    PressAt(GetParam().key, 200);
    EXPECT_EQ(ConfirmQuit(), GetParam().answer);
    EXPECT_EQ(seenTitle, guiNormalInstance());
}

// The last argument names each case by its name field, giving test names such as enter_is_yes.
INSTANTIATE_TEST_SUITE_P(Cases, ConfirmQuitKeys,
                         testing::Values(QuitCase{"enter_is_yes", KEY_ENTER, kDialogFirstButton},
                                         QuitCase{"esc_is_no", KEY_ESC, kDialogLastOrClosed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuiLinkTest, ExitConfirmationStaysOpenThroughTheCloseRequest)
{
    // The close request is already pending when the box opens; the box still waits for Enter at
    // 500 ms.
    CloseRequested.store(-1);
    PressAt(KEY_ENTER, 500);
    EXPECT_EQ(ConfirmQuit(), kDialogFirstButton);
    EXPECT_GE(clock_.Now(), 500) << "a critical box is not closed by the request that opened it";
}

TEST_F(GuiLinkTest, AnAssertionIsShownInABoxOnTheErrorInstance)
{
    unsetenv("ALLEGRO_ASSERT");
    PressAt(KEY_ENTER, 200);
    testing::internal::CaptureStdout();
    // The hook returns 1 and prints nothing, because the text goes to a box that Enter at 200 ms
    // closes.
    EXPECT_EQ(AssertionHook("level.cpp(12): width > 0"), 1) << "the program goes on";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(seenTitle, guiErrorInstance());
}

TEST_F(GuiLinkTest, PageFlipsReachBothInstances)
{
    BITMAP* page = create_bitmap_ex(8, 640, 480);
    // Page 1 reaches both instances as target and page index. Page 0 and DrawTarget are handed
    // back before the bitmap is freed, so no instance keeps a pointer to it.
    guiPageChanged(1, page);
    EXPECT_EQ(guiNormalInstance()->target, page);
    EXPECT_EQ(guiErrorInstance()->target, page);
    EXPECT_EQ(guiErrorInstance()->pageIndex, 1);
    guiPageChanged(0, DrawTarget);
    destroy_bitmap(page);
}

TEST(GuiLinkDown, MessagesArePrintedBeforeTheGuiIsUp)
{
    // With no guiStart there are no message boxes, so ShowMessageBox falls back to printing its
    // text to standard output.
    ASSERT_FALSE(GuiIsUp());
    EXPECT_FALSE(MessageBoxesAvailable());
    testing::internal::CaptureStdout();
    ShowMessageBox({BoxInstance::Error, "Oopsie", "Level group file does not exist!", kBoxCentreRememberModal,
                    "gone"});
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Level group file does not exist!"), std::string::npos);
}

TEST(GuiLinkDown, AnAssertionBeforeTheGuiIsUpIsIgnored)
{
    unsetenv("ALLEGRO_ASSERT");
    testing::internal::CaptureStdout();
    // Before the link is up the hook still returns 1 and prints nothing.
    EXPECT_EQ(AssertionHook("early"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

} // namespace
