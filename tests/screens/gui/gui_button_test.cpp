/*
 * These tests cover GUI buttons through GuiFixture. Buttons are created into a list and entered
 * with guiHostEnter. Then PointTo and Buttons set the fake pointer, Pass handles one input pass
 * and returns the component it activated, Draw renders, and Pixel reads the result. LogClick
 * counts clicks in log and records the last button and click info. The tests check strip and
 * framed looks, which press and release make a click, disabled stippling, refused drops, text
 * sizing, error codes, redraws on two pages, and radio groups built from toggles in the list.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "tests/screens/gui/gui_fixture.h"

namespace {

// Every button sits at (100, 100) and is 40 by 20 unless a test passes another x.
constexpr int kX = 100, kY = 100, kW = 40, kH = 20;

// A strip of three looks: each third filled with its own colour.
constexpr int kNormalColour = 30, kHoverColour = 31, kPressedColour = 32;

class ButtonTest : public GuiFixture {
protected:
    ButtonTest()
    {
        // The strip is 8-bit, 36 wide and 48 high. It holds three 16-row frames: rows 0 to 15 for
        // normal, 16 to 31 for hover and 32 to 47 for pressed.
        strip = create_bitmap_ex(8, kW - 4, 3 * (kH - 4));
        rectfill(strip, 0, 0, strip->w - 1, kH - 5, kNormalColour);
        rectfill(strip, 0, kH - 4, strip->w - 1, 2 * (kH - 4) - 1, kHoverColour);
        rectfill(strip, 0, 2 * (kH - 4), strip->w - 1, strip->h - 1, kPressedColour);
    }
    ~ButtonTest() override
    {
        // The list is destroyed before the strip bitmap its buttons were created with.
        guiListDestroy(&list);
        destroy_bitmap(strip);
    }
    GuiButton* AddStripButton(int x = kX, int y = kY, const char* tooltip = nullptr)
    {
        GuiButton* button = nullptr;
        // The button comes back through the out pointer, which must start null;
        // CreationRefusesAnOccupiedOrMissingOutPointer checks this.
        EXPECT_EQ(guiCreateStripButtonAt(&button, instance, x, y, 1, kGuiPushButton, LogClick, 7, strip, tooltip),
                  RESULT_OK);
        guiListAppend(&list, button);
        return button;
    }
    GuiButton* AddPlainButton(std::intptr_t message = 0, int toggleMode = kGuiPushButton,
                              GuiClickHandler handler = LogClick, int x = kX)
    {
        GuiButton* button = nullptr;
        // A framed button with no image and a 36 by 16 face, whose frame colours
        // PlainButtonFrameIsFlatRaisedOrSunken reads.
        EXPECT_EQ(guiCreateImageButton(&button, instance, Rect{x, kY, kW, kH}, 1, toggleMode, handler, message,
                                       nullptr, true, kW - 4, kH - 4),
                  RESULT_OK);
        guiListAppend(&list, button);
        return button;
    }
    // Face samples the centre, (120, 110). Edge samples the top row at (120, 100), where the frame
    // is drawn.
    int Face() const { return Pixel(kX + kW / 2, kY + kH / 2); }
    int Edge() const { return Pixel(kX + kW / 2, kY); }

    BITMAP* strip = nullptr;
};

TEST_F(ButtonTest, StripShowsNormalHoverAndPressedLooks)
{
    AddStripButton();
    guiHostEnter(&list);
    // (10, 10) is outside the button, so it is not hovered.
    PointTo(10, 10);
    Pass();
    Draw();
    EXPECT_EQ(Face(), kNormalColour);
    PointTo(kX + 5, kY + 5);
    Pass();
    Draw();
    EXPECT_EQ(Face(), kHoverColour);
    Buttons(1);
    Pass();
    Draw();
    EXPECT_EQ(Face(), kPressedColour);
    Buttons(0);
    Pass();
    Draw();
    EXPECT_EQ(Face(), kHoverColour);
    PointTo(10, 10);
    Pass();
    Draw();
    EXPECT_EQ(Face(), kNormalColour);
}

TEST_F(ButtonTest, PlainButtonFrameIsFlatRaisedOrSunken)
{
    AddPlainButton();
    guiHostEnter(&list);
    PointTo(10, 10);
    Pass();
    Draw();
    // The frame is medium when idle, very light when hovered and very dark when pressed.
    EXPECT_EQ(Edge(), TestColours().controlsmedium);
    PointTo(kX + 5, kY + 5);
    Pass();
    Draw();
    EXPECT_EQ(Edge(), TestColours().controlslightvery);
    Buttons(1);
    Pass();
    Draw();
    EXPECT_EQ(Edge(), TestColours().controlsdarkvery);
}

struct ClickCase {
    const char* name;
    bool pressInside;
    bool releaseInside;
    int clicks;
};

class ButtonClicks : public ButtonTest, public testing::WithParamInterface<ClickCase> {};

// Whatever was pressed, only a release over the button clicks. The logged x and y, 6 and 7, are
// the release point kX + 6, kY + 7 measured from the button's corner.
TEST_P(ButtonClicks, ClickNeedsOnlyTheReleaseOverTheButton)
{
    const ClickCase c = GetParam();
    AddStripButton();
    guiHostEnter(&list);
    PointTo(c.pressInside ? kX + 5 : 10, c.pressInside ? kY + 5 : 10);
    Pass();
    Buttons(1);
    Pass();
    PointTo(c.releaseInside ? kX + 6 : 10, c.releaseInside ? kY + 7 : 10);
    Pass();
    Buttons(0);
    GuiComponent* activated = Pass();
    EXPECT_EQ(log.clicks, c.clicks);
    // Pass returns the activated component only on the pass that clicked.
    EXPECT_EQ(activated != nullptr, c.clicks == 1);
    if (c.clicks) {
        EXPECT_EQ(log.info.button, 1);
        EXPECT_EQ(log.info.x, 6);
        EXPECT_EQ(log.info.y, 7);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonClicks,
                         testing::Values(ClickCase{"inside_inside", true, true, 1},
                                         ClickCase{"outside_inside", false, true, 1},
                                         ClickCase{"inside_outside", true, false, 0},
                                         ClickCase{"outside_outside", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, TwoPressesInARowClickTwice)
{
    AddStripButton();
    guiHostEnter(&list);
    PointTo(kX + 5, kY + 5);
    // Two separate press and release pairs at one spot give two clicks.
    for (int bits : {1, 0, 1, 0}) {
        Buttons(bits);
        Pass();
    }
    EXPECT_EQ(log.clicks, 2);
}

TEST_F(ButtonTest, OnlyItsOwnPointerButtonOperatesIt)
{
    AddStripButton();
    guiHostEnter(&list);
    PointTo(kX + 5, kY + 5);
    // Bit 2 is a different pointer button from the one the strip button was created with, so
    // nothing happens.
    Buttons(2);
    Pass();
    Buttons(0);
    Pass();
    EXPECT_EQ(log.clicks, 0);
}

TEST_F(ButtonTest, DisabledButtonIgnoresInputAndIsStippledUntilEnabled)
{
    GuiButton* button = AddStripButton();
    guiHostEnter(&list);
    guiDisable(button);
    PointTo(kX + 5, kY + 5);
    Buttons(1);
    Pass();
    Buttons(0);
    Pass();
    Draw();
    EXPECT_EQ(log.clicks, 0);
    // Disabled before any pass, so the button never takes hover.
    EXPECT_FALSE(button->hover);
    // (column xor row) odd is stippled, counted from the button's corner.
    EXPECT_EQ(Pixel(kX + 3, kY + 2), TestColours().controlsmedium);
    // Offsets (3, 2) give 3 xor 2 = 1, which is odd, so the pixel is stippled. Offsets (4, 2) give
    // 6, which is even, so the face shows through.
    EXPECT_EQ(Pixel(kX + 4, kY + 2), kNormalColour);
    guiEnable(button);
    Draw();
    EXPECT_EQ(Pixel(kX + 3, kY + 2), kNormalColour);
    // One pass without pressing comes first so the button sees the pointer again before the press.
    Pass();
    Buttons(1);
    Pass();
    Buttons(0);
    Pass();
    EXPECT_EQ(log.clicks, 1);
}

TEST_F(ButtonTest, ADropHandlerThatRefusesSwallowsTheClick)
{
    struct Drops {
        static ResultCode Refuse(GuiComponent*, GuiComponent*, const GuiClickInfo&) { return 0; }
    };
    // The source spans x 10 to 49, so pressing at (15, 105) starts a drag from it. The release
    // lands on the target, whose drop handler returns 0.
    GuiButton* source = AddPlainButton(0, kGuiPushButton, LogClick, 10);
    GuiButton* target = nullptr;
    ASSERT_EQ(guiCreateImageButton(&target, instance, Rect{kX, kY, kW, kH}, 1, kGuiPushButton, LogClick, 0, nullptr,
                                   true, kW - 4, kH - 4, nullptr, Drops::Refuse),
              RESULT_OK);
    guiListAppend(&list, target);
    guiHostEnter(&list);
    PointTo(15, kY + 5);
    Pass();
    Buttons(1);
    Pass();
    EXPECT_EQ(instance->dragSource, source);
    PointTo(kX + 5, kY + 5);
    Pass();
    Buttons(0);
    Pass();
    EXPECT_EQ(log.clicks, 0);
    // The refused drop must clear the target's pressed state and the drag source, not just hold
    // back the click.
    EXPECT_FALSE(target->pressed) << "no button is held any more";
    EXPECT_EQ(instance->dragSource, nullptr);
}

TEST_F(ButtonTest, WithoutADropHandlerTheReleaseClicks)
{
    // With no drop handler, releasing over a different button than the one pressed clicks the
    // target.
    AddPlainButton(0, kGuiPushButton, LogClick, 10);
    GuiButton* target = AddPlainButton(0, kGuiPushButton, LogClick, kX);
    guiHostEnter(&list);
    PointTo(15, kY + 5);
    Pass();
    Buttons(1);
    Pass();
    PointTo(kX + 5, kY + 5);
    Pass();
    Buttons(0);
    Pass();
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(log.last, target);
}

TEST_F(ButtonTest, TextButtonIsSizedByItsTextAndPadding)
{
    GuiButton* button = nullptr;
    ASSERT_EQ(guiCreateTextButton(&button, instance, 0, kGuiPushButton, guiDoNothingClick, 0, "Oopsie", 15, -1, 0, 0,
                                  19, 4),
              RESULT_OK);
    guiListAppend(&list, button);
    // With the last two arguments 19 and 4, the text grows by 44 in width and 14 in height, which
    // is twice each argument plus 6.
    EXPECT_EQ(button->rect.w, text_length(font, "Oopsie") + 44);
    EXPECT_EQ(button->rect.h, text_height(font) + 14);
}

TEST_F(ButtonTest, TogglingAPushButtonIsABadButtonMessageAndChangesNothing)
{
    GuiButton* button = AddPlainButton();
    // The flags are cleared first, so the check below shows that the failed toggle asked for no
    // redraw.
    button->redrawFlags = 0;
    EXPECT_EQ(guiButtonChangeState(button, kGuiToggle), ERR_GUI_BAD_BUTTON_MESSAGE);
    EXPECT_FALSE(button->on);
    EXPECT_EQ(button->redrawFlags, 0u);
}

TEST_F(ButtonTest, CreationRefusesAnOccupiedOrMissingOutPointer)
{
    EXPECT_EQ(guiCreateStripButtonAt(nullptr, instance, 0, 0, 1, 0, LogClick, 0, strip), ERR_SANITY);
    // The out pointer is non-null, so creation must refuse it with ERR_POINTER_OCCUPIED.
    GuiButton* occupied = reinterpret_cast<GuiButton*>(&list);
    EXPECT_EQ(guiCreateStripButtonAt(&occupied, instance, 0, 0, 1, 0, LogClick, 0, strip), ERR_POINTER_OCCUPIED);
}

TEST_F(ButtonTest, ALookChangeReachesBothPagesOnTwoDraws)
{
    // Redone on two pages.
    SetFramePresenter(nullptr);
    // Both pages start at the background colour, and guiSetPages tells the GUI there are two. Two
    // draws after the hover change must leave the hover look on each page.
    MemoryPresenter pages(2);
    SetFramePresenter(&pages);
    clear_to_color(pages.Page(0), kBackground);
    clear_to_color(pages.Page(1), kBackground);
    guiSetPages(instance, 2, CurrentPage());
    AddStripButton();
    guiHostEnter(&list);
    Draw();
    Draw();
    PointTo(kX + 5, kY + 5);
    Pass();
    Draw();
    Draw();
    for (int page = 0; page < 2; ++page)
        EXPECT_EQ(getpixel(pages.Page(page), kX + kW / 2, kY + kH / 2), kHoverColour) << "page " << page;
    // The fixture's presenter is put back so later drawing goes to it again.
    SetFramePresenter(&presenter_);
}

// Radio groups.

ResultCode OtherHandler(GuiComponent*, void*, const GuiClickInfo&) { return RESULT_OK; }

class RadioTest : public ButtonTest {
protected:
    void Click(GuiButton* button)
    {
        // The click uses the button's absolute rectangle, 3 pixels inside its corner, with a full
        // press and release.
        const Rect r = guiAbsoluteRect(button);
        PointTo(r.x + 3, r.y + 3);
        Pass();
        Buttons(1);
        Pass();
        Buttons(0);
        Pass();
    }
};

TEST_F(RadioTest, ClickingTheMiddleOfThreeTurnsItOnAndTheOthersOff)
{
    // Adjacent toggles with one handler and messages 0, 1 and 2 form a group. Clicking b1 turns it
    // on and the others off, and the group logs one click.
    GuiButton* b0 = AddPlainButton(0, kGuiToggleButton, LogClick, 0);
    GuiButton* b1 = AddPlainButton(1, kGuiToggleButton, LogClick, 50);
    GuiButton* b2 = AddPlainButton(2, kGuiToggleButton, LogClick, 100);
    guiButtonSetOn(b0, true);
    guiHostEnter(&list);
    Click(b1);
    EXPECT_FALSE(b0->on);
    EXPECT_TRUE(b1->on);
    EXPECT_FALSE(b2->on);
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(log.last, b1);
    EXPECT_EQ(list.lastActivated, b1);
    Click(b1);
    EXPECT_TRUE(b1->on) << "a radio button stays on when clicked again";
}

TEST_F(RadioTest, AMemberWithAnotherHandlerEndsTheGroup)
{
    GuiButton* b0 = AddPlainButton(0, kGuiToggleButton, LogClick, 0);
    GuiButton* b1 = AddPlainButton(1, kGuiToggleButton, LogClick, 50);
    // A different handler breaks the group, so other keeps its on state while b0 and b1 switch.
    GuiButton* other = AddPlainButton(2, kGuiToggleButton, OtherHandler, 100);
    guiButtonSetOn(other, true);
    guiHostEnter(&list);
    Click(b0);
    EXPECT_TRUE(b0->on);
    Click(b1);
    EXPECT_FALSE(b0->on);
    EXPECT_TRUE(b1->on);
    EXPECT_TRUE(other->on) << "not in the group";
}

TEST_F(RadioTest, AToggleWhoseMessageIsNoGroupIndexIsAGroupOfOne)
{
    // The walk back would otherwise run past the start of the list.
    GuiButton* lone = AddPlainButton(5, kGuiToggleButton, LogClick, 0);
    // Message 6 right after the lone button does not pull it into a group, so next stays on.
    GuiButton* next = AddPlainButton(6, kGuiToggleButton, LogClick, 50);
    guiButtonSetOn(next, true);
    guiHostEnter(&list);
    Click(lone);
    EXPECT_TRUE(lone->on);
    EXPECT_TRUE(next->on);
    Click(lone);
    EXPECT_FALSE(lone->on) << "a group of one toggles";
    EXPECT_EQ(log.clicks, 2);
}

TEST_F(RadioTest, TheWalkBackCrossesOnlyMembersOfTheSameGroup)
{
    // A push button with message 0 stands before a toggle with message 1.
    GuiButton* push = AddPlainButton(0, kGuiPushButton, LogClick, 0);
    // The push button before it is not a group member, so the toggle is alone and flips on each
    // click.
    GuiButton* toggle = AddPlainButton(1, kGuiToggleButton, LogClick, 50);
    guiHostEnter(&list);
    Click(toggle);
    EXPECT_TRUE(toggle->on);
    Click(toggle);
    EXPECT_FALSE(toggle->on);
    EXPECT_FALSE(push->on);
}

TEST_F(RadioTest, ASingleToggleFlipsOnEachClick)
{
    GuiButton* toggle = AddPlainButton(0, kGuiToggleButton, LogClick, 0);
    guiHostEnter(&list);
    Click(toggle);
    EXPECT_TRUE(toggle->on);
    // Bit 0x10 of the state must be set while the toggle is on.
    EXPECT_EQ(guiButtonState(toggle) & 0x10, 0x10);
    Click(toggle);
    EXPECT_FALSE(toggle->on);
}

} // namespace
