/*
 * Tests message boxes, popups, text wrapping and progress boxes. Boxes run as modal dialogs on the
 * main loop, so each test sets the fixture's script, which runs with the fake time at every sleep
 * and presses keys or the pointer at chosen times. A run returns the button message the dialog
 * closed with, and the fake clock shows how long the box stayed open. DialogWindow finds the open
 * box through the top screen mode. The layout and wrapping tests build windows or wrap text
 * directly, with no loop.
 */
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>

#include "platform/loop/screen_mode.h"
#include "screens/gui/gui_text.h"
#include "tests/screens/gui/gui_fixture.h"

namespace {

// The window of the dialog on top, while one runs.
GuiWindow* DialogWindow()
{
    ScreenModeNode* node = TopScreenMode();
    // Returns null when no screen mode is on top, so scripts can run safely before the box opens.
    return node ? static_cast<GuiDialogRun*>(node->argument)->window : nullptr;
}

class MessageBoxTest : public GuiFixture {
protected:
    // Holds key from 200 ms to 300 ms after the box opened.
    void Tap(int key)
    {
        script = [this, key](long now) { input.keys[key] = now >= 200 && now < 300; };
    }
    // Presses and releases the pointer over the n-th component of the box.
    void ClickMember(std::size_t n, long at)
    {
        script = [this, n, at](long now) {
            GuiWindow* window = DialogWindow();
            // Does nothing before at or while no dialog is up. After that the pointer stays on the
            // centre of member n, held down for 100 ms and then released over the same member.
            if (!window || now < at) return;
            // Member rects are relative to the window, so guiAbsoluteRect is needed to get screen
            // coordinates for the pointer.
            const Rect r = guiAbsoluteRect(guiListNth(window->children, n));
            PointTo(r.x + r.w / 2, r.y + r.h / 2);
            Buttons(now < at + 100 ? 1 : 0);
        };
    }
    int RunBox(int buttons, int flags = kGuiBoxFlags, const char* text = "Are you sure?")
    {
        static const char* const kOne[] = {"Oopsie"};
        static const char* const kTwo[] = {"Yes", "No"};
        static const char* const kThree[] = {"Yes", "No", "Cancel"};
        // Any count other than 1 or 2 picks the three captions.
        const char* const* captions = buttons == 1 ? kOne : buttons == 2 ? kTwo : kThree;
        return guiRunMessageBox(instance, captions, buttons, "Title", flags, text);
    }
};

struct KeyCase {
    const char* name;
    int buttons;
    int key;
    int result;
};

class MessageBoxKeys : public MessageBoxTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(MessageBoxKeys, EnterIsTheFirstButtonEscTheLast)
{
    const KeyCase c = GetParam();
    Tap(c.key);
    EXPECT_EQ(RunBox(c.buttons), c.result);
    // Every key goes down at 200 ms, so finishing before 1000 ms shows that the key itself closed
    // the box.
    EXPECT_LT(clock_.Now(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageBoxKeys,
                         testing::Values(KeyCase{"one_enter", 1, KEY_ENTER, kGuiFirstButton},
                                         KeyCase{"one_keypad_enter", 1, KEY_ENTER_PAD, kGuiFirstButton},
                                         KeyCase{"two_enter", 2, KEY_ENTER, kGuiFirstButton},
                                         KeyCase{"two_esc", 2, KEY_ESC, kGuiLastButton},
                                         KeyCase{"three_enter", 3, KEY_ENTER, kGuiFirstButton},
                                         KeyCase{"three_esc", 3, KEY_ESC, kGuiLastButton}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, OneButtonBoxIgnoresEsc)
{
    script = [this](long now) {
        input.keys[KEY_ESC] = now >= 200 && now < 300;
        input.keys[KEY_ENTER] = now >= 2000 && now < 2100;
    };
    EXPECT_EQ(RunBox(1), kGuiFirstButton);
    // Esc at 200 ms must not close a one-button box; only Enter at 2000 ms does, so the clock has
    // to reach 2000.
    EXPECT_GE(clock_.Now(), 2000) << "Esc closed it";
}

TEST_F(MessageBoxTest, TheMiddleButtonOfThreeIsNo)
{
    ClickMember(1, 200);
    // Member 1 is the second button: of three it answers kGuiMiddleNo, while of two (next test) it
    // is the last button.
    EXPECT_EQ(RunBox(3), kGuiMiddleNo);
}

TEST_F(MessageBoxTest, TheSecondOfTwoIsTheLastButton)
{
    ClickMember(1, 200);
    EXPECT_EQ(RunBox(2), kGuiLastButton);
}

TEST_F(MessageBoxTest, ACloseRequestClosesATwoButtonBoxAsNo)
{
    script = [](long now) {
        if (now >= 200) CloseRequested.store(-1);
    };
    // For a normal box, the close request at 200 ms closes it with the No answer, so guiAskYesNo
    // returns false.
    EXPECT_FALSE(guiAskYesNo(instance, "Title", kGuiBoxFlags, "Leave?"));
}

TEST_F(MessageBoxTest, ACriticalBoxStaysOpenOnACloseRequest)
{
    script = [this](long now) {
        if (now >= 200) CloseRequested.store(-1);
        input.keys[KEY_ENTER] = now >= 1500 && now < 1600;
    };
    // A critical box ignores the request and stays open until Enter at 1500 ms answers Yes.
    EXPECT_TRUE(guiAskYesNo(instance, "Title", kGuiCriticalBoxFlags, "Leave?"));
    EXPECT_GE(clock_.Now(), 1500);
}

TEST_F(MessageBoxTest, APressOutsideClosesAPopupWithoutActivatingAnything)
{
    GuiComponentList items;
    guiListInit(&items, instance);
    GuiButton* item = nullptr;
    ASSERT_EQ(guiCreateTextButton(&item, instance, 0, kGuiPushButton, LogClick, kGuiFirstButton, "Cut", 15, -1, 2, 2,
                                  4, 2, nullptr, nullptr, kGuiClosesDialog),
              RESULT_OK);
    guiListAppend(&items, item);
    GuiWindow* menu = nullptr;
    // The script keeps the pointer at (400,400), outside the popup's x 50..149, y 50..89, and
    // presses from 200 ms.
    ASSERT_EQ(guiCreatePlainWindow(&menu, &items, instance, 50, 50, 100, 40, kGuiPopupFlags), RESULT_OK);
    script = [this](long now) {
        PointTo(400, 400);
        Buttons(now >= 200 ? 1 : 0);
    };
    ASSERT_EQ(guiRunWindow(menu, &log), RESULT_OK);
    EXPECT_EQ(log.clicks, 0);
    // A press outside closes the popup with the last-button result, and the item's handler is
    // never called.
    EXPECT_EQ(guiDialogResult(&items), kGuiLastButton);
    guiDestroyComponent(menu);
    guiListDestroy(&items);
}

TEST_F(MessageBoxTest, TheBoxIsLaidOutAroundItsTextAndButtons)
{
    GuiComponentList buttons;
    guiListInit(&buttons, instance);
    GuiButton* ok = nullptr;
    ASSERT_EQ(guiCreateTextButton(&ok, instance, 0, kGuiPushButton, guiDoNothingClick, kGuiFirstButton, "OK", 15, -1,
                                  0, 0, 19, 4),
              RESULT_OK);
    guiListAppend(&buttons, ok);
    const int buttonH = ok->rect.h;
    GuiWindow* window = nullptr;
    ASSERT_EQ(guiCreateMessageWindow(&window, &buttons, "A line of text that is rather longer than the button",
                                     instance, 15, -1, 0, 0, 16, 16, "Title", kGuiCentre),
              RESULT_OK);
    const int h = text_height(font);
    const int textW = text_length(font, "A line of text that is rather longer than the button");
    const Rect r = guiWindowRect(window);
    // The width is the text width plus 17 pixels on each side, 34 in all.
    EXPECT_EQ(r.w, textW + 34);
    // From top to bottom: the title bar (h + 2), a 17-pixel gap, one text line (h), 16 pixels, the
    // button, then 17 pixels at the bottom.
    EXPECT_EQ(r.h, (h + 2) + 17 + h + 16 + buttonH + 17);
    // kGuiCentre centres the box on the 640-wide screen.
    EXPECT_EQ(r.x, (640 - r.w) / 2);
    EXPECT_EQ(ok->rect.y, (h + 2) + 17 + h + 16) << "16 pixels below the text";
    EXPECT_EQ(ok->rect.x, (r.w - ok->rect.w) / 2) << "centred under the text";
    // Making the window appends its title bar to the button list, after the button, as member 1.
    GuiComponent* bar = guiListNth(&buttons, 1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->kind, kGuiTitleBar);
    EXPECT_EQ(bar->rect.x, 1);
    EXPECT_EQ(bar->rect.w, r.w - 2);
    // The face: text from x 17, under the title bar.
    BITMAP* face = guiWindowFace(window);
    bool textInRow = false;
    // Scans the middle row of the text line for colour 15, the text colour passed in.
    for (int x = 17; x < 17 + textW; ++x) textInRow |= getpixel(face, x, h + 2 + 17 + h / 2) == 15;
    EXPECT_TRUE(textInRow);
    // The rows from just below the title bar down to the top of the text hold only the face colour
    // at x 17.
    for (int y = h + 3; y < h + 2 + 17; ++y) EXPECT_EQ(getpixel(face, 17, y), TestColours().controlsmedium);
    guiDestroyComponent(window);
    guiListDestroy(&buttons);
}

TEST_F(MessageBoxTest, AWordWiderThanTheLineBreaksWhereItOverflows)
{
    const std::string word(200, 'm');
    // 640 - 34 is the widest text a box allows. A 200-character word cannot fit that, so it has to
    // be split inside the word.
    const GuiWrappedText wrapped = guiWrapText(font, "start " + word + " end", 640 - 34);
    ASSERT_GE(wrapped.lines.size(), 3u);
    EXPECT_EQ(wrapped.lines[0].text, "start");
    EXPECT_LE(text_length(font, wrapped.lines[1].text.c_str()), 640 - 34);
    EXPECT_GT(text_length(font, (wrapped.lines[1].text + "m").c_str()), 640 - 34);
    EXPECT_TRUE(wrapped.lines.back().endsParagraph);
}

TEST_F(MessageBoxTest, ALongWordBreaksBetweenCharactersNotInsideThem)
{
    std::string word;
    // Each é is two UTF-8 bytes, 300 bytes in all; a break between the two would start a line with
    // a continuation byte.
    for (int i = 0; i < 150; ++i) word += "\xC3\xA9"; // é
    const GuiWrappedText wrapped = guiWrapText(font, word, 100);
    ASSERT_GE(wrapped.lines.size(), 2u);
    std::string joined;
    for (const GuiWrappedLine& line : wrapped.lines) {
        ASSERT_FALSE(line.text.empty());
        // Continuation bytes look like 10xxxxxx, so masking with 0xC0 gives 0x80 only for them.
        EXPECT_NE(static_cast<unsigned char>(line.text[0]) & 0xC0, 0x80) << "a line starts inside a character";
        joined += line.text;
    }
    // Joining the lines gives back the word, so no bytes are dropped or added at the breaks.
    EXPECT_EQ(joined, word);
}

TEST_F(MessageBoxTest, LineBreaksInTheTextEndParagraphs)
{
    // Both \n and \r\n end a line, giving three lines with no empty line left by the \r.
    const GuiWrappedText wrapped = guiWrapText(font, "one\ntwo\r\nthree", 600);
    ASSERT_EQ(wrapped.lines.size(), 3u);
    EXPECT_EQ(wrapped.lines[2].text, "three");
    EXPECT_TRUE(wrapped.lines[0].endsParagraph);
}

// A box that cannot be built whole answers No at once and prints its text.
TEST_F(MessageBoxTest, ABoxWhoseButtonsCannotBeMadeIsNotRunHalfMade)
{
    // Without a font the buttons cannot be made. The box answers kGuiLastButton, prints its text
    // and runs no loop, so the clock stays at 0.
    instance->font = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunBox(2, kGuiBoxFlags, "Save the group?"), kGuiLastButton);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Save the group?"), std::string::npos);
    EXPECT_EQ(clock_.Now(), 0) << "no dialog ran";
}

TEST_F(MessageBoxTest, ABoxThatCannotBeShownPrintsItsTextAndCancels)
{
    // With no runWindow the box cannot be shown, so it prints its text and answers kGuiLastButton.
    instance->runWindow = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunBox(1, kGuiBoxFlags, "The level-file is gone"), kGuiLastButton);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("The level-file is gone"), std::string::npos);
}

TEST_F(MessageBoxTest, ARememberingBoxPutsTheScreenBackWhenItCloses)
{
    Tap(KEY_ENTER);
    // The target is cleared to the background first; after Enter closes the frozen box, the centre
    // pixel it covered must be background again.
    clear_to_color(DrawTarget, kBackground);
    guiMessageBox(instance, "Oopsie", "Level group file does not exist!", kGuiFrozenBoxFlags, "%s", "Gone.");
    EXPECT_EQ(getpixel(DrawTarget, 320, 240), kBackground);
}

TEST_F(MessageBoxTest, TheBoxIsDrawnWhileItRuns)
{
    int seen = -1;
    script = [this, &seen](long now) {
        GuiWindow* window = DialogWindow();
        // Samples the shown page at 150 ms, before Enter at 200, 5 pixels inside the box's
        // bottom-left corner, where the face colour should be.
        if (now == 150 && window) {
            const Rect r = guiWindowRect(window);
            seen = getpixel(presenter_.ShownPage(), r.x + 5, r.y + r.h - 5);
        }
        input.keys[KEY_ENTER] = now >= 200 && now < 300;
    };
    guiMessageBox(instance, "OK", "Title", kGuiBoxFlags, "%s", "Text");
    EXPECT_EQ(seen, TestColours().controlsmedium);
}

TEST_F(MessageBoxTest, OkCancelRowHasTheStandardMessagesAndKeys)
{
    GuiComponentList dialog;
    guiListInit(&dialog, instance);
    // The row goes at (10,20) with a 10-pixel gap between buttons; OK carries kGuiFirstButton and
    // Cancel kGuiLastButton.
    ASSERT_EQ(guiAddOkCancelRow(&dialog, 10, 20, "Select", "Cancel", "Play it", "Go back"), RESULT_OK);
    GuiButton* ok = guiAsButton(guiListNth(&dialog, 0));
    GuiButton* cancel = guiAsButton(guiListNth(&dialog, 1));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->message, kGuiFirstButton);
    EXPECT_EQ(cancel->message, kGuiLastButton);
    EXPECT_EQ(cancel->rect.x, ok->rect.x + ok->rect.w + 10);
    EXPECT_EQ(ok->rect.y, 20);
    EXPECT_EQ(ok->tooltipText, "Play it");
    // Besides the two buttons the row appends three more members.
    EXPECT_EQ(guiListCount(&dialog), 5u);
    guiListDestroy(&dialog);
}

TEST_F(MessageBoxTest, EditBuffersHoldUtf8)
{
    // Both sizes fit (n + 1) * 4 bytes: 0 characters give 4 and 31 give 128.
    EXPECT_EQ(guiEditBufferSize(0), 4);
    EXPECT_EQ(guiEditBufferSize(31), 128);
}

// The progress box.

class ProgressBoxTest : public GuiFixture {};

TEST_F(ProgressBoxTest, ShownWhileWorkRunsAndGoneAfter)
{
    int during = -1;
    const ResultCode result = guiWithProgressBox(instance, nullptr, "Loading group...", [&] {
        // This runs inside the work, while the box is on the shown page; the point is 5 pixels
        // above the text line at the screen centre.
        during = getpixel(presenter_.ShownPage(), 320, 240 - text_height(font) / 2 - 5);
        return RESULT_OK;
    });
    EXPECT_EQ(result, RESULT_OK);
    EXPECT_EQ(during, TestColours().controlsmedium);
    // After the work returns, the same pixel is background again, so the box was removed.
    EXPECT_EQ(getpixel(presenter_.ShownPage(), 320, 240 - text_height(font) / 2 - 5), kBackground);
}

TEST_F(ProgressBoxTest, SaysErrorWhenTheWorkFails)
{
    GuiProgressBox* box = guiShowProgressBox(instance, "Saving", "Saving group...", kGuiCentre);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(guiProgressBoxText(box), "Saving group...");
    // Failing replaces the text with Error!, and hiding the box restores the background under it.
    guiProgressBoxFailed(box);
    EXPECT_STREQ(guiProgressBoxText(box), "Error!");
    guiHideProgressBox(box);
    EXPECT_EQ(getpixel(DrawTarget, 320, 240), kBackground);
    // The work's result is passed back unchanged, here ERR_IO.
    EXPECT_EQ(guiWithProgressBox(instance, nullptr, "Loading", [] { return ERR_IO; }), ERR_IO);
}

TEST_F(ProgressBoxTest, WorkRunsEvenWithoutABox)
{
    instance->font = nullptr;
    bool ran = false;
    // Without a font no box can be made, but the work still runs and its result is returned.
    EXPECT_EQ(guiWithProgressBox(instance, nullptr, "Loading", [&] {
                  ran = true;
                  return RESULT_OK;
              }),
              RESULT_OK);
    EXPECT_TRUE(ran);
}

} // namespace
