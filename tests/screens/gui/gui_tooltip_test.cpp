/*
 * Tests the tooltips of GUI controls on the fixture's 640 by 480 screen. It checks how long the
 * pointer must rest before a tooltip opens, where the tooltip is placed and how it is kept on the
 * screen, and how it is drawn. It also checks that a press removes it, that closing it restores
 * what lay beneath, and that its text is copied and wrapped. Each test adds buttons with
 * AddButton, enters the host, moves the pointer with PointTo and advances time with Pass, then
 * reads the button's tooltipWindow and its rectangle.
 */
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>

#include "tests/screens/gui/gui_fixture.h"

namespace {

class TooltipTest : public GuiFixture {
protected:
    GuiButton* AddButton(const Rect& r, const char* tooltip)
    {
        GuiButton* button = nullptr;
        // EXPECT_EQ rather than ASSERT_EQ, since gtest's fatal assertions compile only in void
        // functions. The image is inset 4 pixels from the button in each dimension.
        EXPECT_EQ(guiCreateImageButton(&button, instance, r, 1, kGuiPushButton, LogClick, 0, nullptr, true, r.w - 4,
                                       r.h - 4, tooltip),
                  RESULT_OK);
        guiListAppend(&list, button);
        return button;
    }
    // Passes of 10 ticks until the tooltip opens; 0 if it never does.
    int PassesUntilShown(GuiComponent* component, int limit = 30)
    {
        // Counting from 1 keeps 0 free for a tooltip that never opens, so one that is already open
        // before the first pass reports 1.
        for (int pass = 1; pass <= limit; ++pass) {
            Pass(10);
            if (component->tooltipWindow) return pass;
        }
        return 0;
    }
};

TEST_F(TooltipTest, OpensOnTheTwelfthPassOfTenTicks)
{
    GuiButton* button = AddButton(Rect{100, 100, 40, 20}, "Pause the game");
    guiHostEnter(&list);
    PointTo(110, 110);
    Pass(10); // entering starts the countdown of 115
    // With 115 ticks to go, 11 passes use 110 and leave 5, so the 12th pass opens it.
    EXPECT_EQ(PassesUntilShown(button), 12);
    const Rect r = guiWindowRect(button->tooltipWindow);
    // The window stands 8 pixels right of the pointer at (110, 110) and 12 pixels below it.
    EXPECT_EQ(r.x, 118);
    EXPECT_EQ(r.y, 122);
    Draw();
    // The outermost pixel is the border; one pixel further in is the background.
    EXPECT_EQ(Pixel(r.x, r.y), TestColours().tooltipborder);
    EXPECT_EQ(Pixel(r.x + 1, r.y + 1), TestColours().tooltipbackground);
}

TEST_F(TooltipTest, NeverOpensWhenTooltipsAreOff)
{
    instance->tooltipsEnabled = false;
    GuiButton* button = AddButton(Rect{100, 100, 40, 20}, "Pause the game");
    guiHostEnter(&list);
    PointTo(110, 110);
    EXPECT_EQ(PassesUntilShown(button), 0);
}

TEST_F(TooltipTest, APressRemovesItUntilThePointerLeavesAndComesBack)
{
    GuiButton* button = AddButton(Rect{100, 100, 40, 20}, "Pause the game");
    guiHostEnter(&list);
    PointTo(110, 110);
    Pass(10);
    ASSERT_GT(PassesUntilShown(button), 0);
    Buttons(1);
    Pass(10);
    EXPECT_EQ(button->tooltipWindow, nullptr);
    Buttons(0);
    // With the button released but the pointer still on it, 30 passes bring no tooltip back.
    EXPECT_EQ(PassesUntilShown(button), 0);
    // Moving to (10, 10), off the button, and then back again re-arms the countdown.
    PointTo(10, 10);
    Pass(10);
    PointTo(110, 110);
    Pass(10);
    EXPECT_GT(PassesUntilShown(button), 0);
}

TEST_F(TooltipTest, LeavingPutsBackWhatWasUnderIt)
{
    GuiButton* button = AddButton(Rect{100, 100, 40, 20}, "Pause the game");
    guiHostEnter(&list);
    // Drawn before pointing, so the background is already on the target when the tooltip covers
    // it.
    Draw();
    PointTo(110, 110);
    Pass(10);
    ASSERT_GT(PassesUntilShown(button), 0);
    const Rect r = guiWindowRect(button->tooltipWindow);
    Draw();
    PointTo(400, 400);
    Pass(10);
    Draw();
    // This pixel lies inside the old tooltip but below the button, which ends at y 120, so only
    // the restored background can be there.
    EXPECT_EQ(Pixel(r.x + 2, r.y + r.h - 2), kBackground);
}

TEST_F(TooltipTest, TheTextIsCopied)
{
    std::string name = "Level one";
    GuiButton* button = AddButton(Rect{100, 100, 40, 20}, name.c_str());
    // The string's buffer is overwritten and released, so a tooltip that only kept the pointer
    // would no longer read "Level one".
    name.assign(200, 'x');
    name.clear();
    name.shrink_to_fit();
    EXPECT_EQ(button->tooltipText, "Level one");
    // The temporary string dies at the end of this statement, so guiSetTooltipText must copy its
    // text as well.
    guiSetTooltipText(button, std::string("Level two").c_str());
    EXPECT_EQ(button->tooltipText, "Level two");
}

TEST_F(TooltipTest, AControlInAWindowOfTheScreenShowsItsTooltipOverTheScreen)
{
    GuiComponentList panel;
    guiListInit(&panel, instance);
    GuiButton* button = nullptr;
    ASSERT_EQ(guiCreateImageButton(&button, instance, Rect{10, 10, 40, 20}, 1, kGuiPushButton, LogClick, 0, nullptr,
                                   true, 36, 16, "Faster"),
              RESULT_OK);
    guiListAppend(&panel, button);
    GuiWindow* window = nullptr;
    ASSERT_EQ(guiCreatePlainWindow(&window, &panel, instance, 200, 200, 100, 60, 0), RESULT_OK);
    guiListAppend(&list, window);
    guiHostEnter(&list);
    // The window at (200, 200) puts the button at 210..250 by 210..230 on the screen, so (215,
    // 215) is over it.
    PointTo(215, 215);
    Pass(10);
    ASSERT_GT(PassesUntilShown(button), 0);
    const Rect r = guiWindowRect(button->tooltipWindow);
    clear_to_color(DrawTarget, kBackground); // the screen draws itself again
    Draw(true);
    EXPECT_EQ(Pixel(r.x, r.y), TestColours().tooltipborder) << "drawn over the screen";
    // Leaving the host also closes a tooltip owned by a control nested inside a window.
    guiHostLeave(&list);
    EXPECT_EQ(button->tooltipWindow, nullptr);
    guiListDestroy(&list);
    guiListDestroy(&panel);
}

struct CornerCase {
    const char* name;
    int x, y;
};

class TooltipCorners : public TooltipTest, public testing::WithParamInterface<CornerCase> {};

TEST_P(TooltipCorners, StaysOnTheScreen)
{
    const CornerCase c = GetParam();
    // The button sits in the pointer's corner: x 600 and y 460 put a 40 by 20 button flush against
    // the right and bottom edges.
    GuiButton* button =
        AddButton(Rect{c.x < 320 ? 0 : 600, c.y < 240 ? 0 : 460, 40, 20}, "A tooltip with a few words in it");
    guiHostEnter(&list);
    PointTo(c.x, c.y);
    Pass(10);
    ASSERT_GT(PassesUntilShown(button), 0);
    const Rect r = guiWindowRect(button->tooltipWindow);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, 640);
    EXPECT_LE(r.y + r.h, 480);
    // top_left at (0, 0) expects the window at (8, 12); bottom_right at (639, 479) expects it
    // pushed flush into the corner.
    EXPECT_EQ(r.x, c.x > 320 ? 640 - r.w : c.x + 8) << "touches the right edge, or stands right of the pointer";
    EXPECT_EQ(r.y, c.y > 240 ? 480 - r.h : c.y + 12) << "touches the bottom edge, or stands below the pointer";
}

// The generator names each instance by its case name, such as top_left, instead of by index.
INSTANTIATE_TEST_SUITE_P(Cases, TooltipCorners,
                         testing::Values(CornerCase{"top_left", 0, 0}, CornerCase{"top_right", 639, 0},
                                         CornerCase{"bottom_left", 0, 479}, CornerCase{"bottom_right", 639, 479}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TooltipTest, AVeryLongTooltipWrapsToFitTheScreen)
{
    const std::string text(300, 'w');
    GuiWindow* window = nullptr;
    ASSERT_EQ(guiCreateTooltipWindow(&window, text.c_str(), instance, 0, 0, 0), RESULT_OK);
    // 300 wide characters cannot fit on one line. The width is capped at 640 - 104 + 4 = 540
    // pixels, and a height above one text line plus 4 shows the text wrapped.
    EXPECT_LE(guiWindowRect(window).w, 640 - 104 + 4);
    EXPECT_GT(guiWindowRect(window).h, text_height(font) + 4);
    guiDestroyComponent(window);
}

} // namespace
