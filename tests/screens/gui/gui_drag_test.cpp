/*
 * Checks dragging a shown window by its title bar. A press over the bar makes the bar the
 * instance's drag source, and moving the pointer moves the window by the same offset. Esc puts the
 * window back where it started and ends the drag, while releasing the button ends it where the
 * pointer is. Each step sets the fake pointer, buttons or keys and then runs one Pass, so the host
 * sees the change.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "tests/screens/gui/gui_fixture.h"

namespace {

// A window at (100, 100) with a title bar along its top, shown.
class DragTest : public GuiFixture {
protected:
    DragTest()
    {
        guiListInit(&children, instance);
        EXPECT_EQ(guiCreateTitleBar(&bar, instance, Rect{1, 1, 98, 10}, "Title"), RESULT_OK);
        guiListAppend(&children, bar);
        // The bar's rect is relative to the window, so on screen it spans x 101 to 198 and y 101
        // to 110, and (110,105) lands on it.
        EXPECT_EQ(guiCreatePlainWindow(&window, &children, instance, 100, 100, 100, 60, 0), RESULT_OK);
        guiListAppend(&list, window);
        guiHostEnter(&list);
    }
    ~DragTest() override
    {
        guiListDestroy(&list);
        guiListDestroy(&children);
    }
    GuiComponentList children;
    GuiTitleBar* bar = nullptr;
    GuiWindow* window = nullptr;
};

TEST_F(DragTest, TitleBarDragMovesTheWindowAndEscPutsItBack)
{
    PointTo(110, 105);
    Pass();
    Buttons(1);
    Pass();
    EXPECT_EQ(instance->dragSource, bar);
    PointTo(150, 145);
    Pass();
    // The pointer moved by (40,40) from (110,105), so the window goes from (100,100) to (140,140).
    EXPECT_EQ(window->rect.x, 140);
    EXPECT_EQ(window->rect.y, 140);
    input.keys[KEY_ESC] = true;
    Pass();
    EXPECT_EQ(window->rect.x, 100);
    EXPECT_EQ(window->rect.y, 100);
    EXPECT_EQ(instance->dragSource, nullptr);
    input.keys[KEY_ESC] = false;
    PointTo(200, 200);
    Pass();
    EXPECT_EQ(window->rect.x, 100) << "the drag has ended";
    Buttons(0);
    Pass();
}

TEST_F(DragTest, ReleasingEndsTheDragWhereThePointerIs)
{
    PointTo(110, 105);
    Pass();
    Buttons(1);
    Pass();
    PointTo(120, 125);
    Pass();
    Buttons(0);
    Pass();
    EXPECT_EQ(window->rect.x, 110);
    EXPECT_EQ(window->rect.y, 120);
    EXPECT_EQ(instance->dragSource, nullptr);
    PointTo(300, 300);
    Pass();
    EXPECT_EQ(window->rect.x, 110);
}

} // namespace
