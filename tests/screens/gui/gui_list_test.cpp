/*
 * Tests the component list: bounding boxes, lookup by index and by neighbour, unlinking on
 * destroy, shifting, and absolute positions through owning windows. It also checks how disabling
 * changes drawing and hover. AddPicture creates a picture with the given rect and appends it to
 * the fixture's list, which the other tests use as their members.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "tests/screens/gui/gui_fixture.h"

namespace {

class ListTest : public GuiFixture {
protected:
    GuiPicture* AddPicture(const Rect& r)
    {
        GuiPicture* picture = nullptr;
        EXPECT_EQ(guiCreatePicture(&picture, instance, r, nullptr, true, r.w, r.h), RESULT_OK);
        guiListAppend(&list, picture);
        return picture;
    }
};

TEST_F(ListTest, AnEmptyListHasAnEmptyBoundingBox)
{
    // An empty list gives an empty rect; a shortcut has no area, so adding one leaves the rect
    // empty.
    EXPECT_TRUE(RectEmpty(guiListBoundingBox(&list)));
    GuiShortcut* shortcut = nullptr;
    ASSERT_EQ(guiCreateFunctionShortcut(&shortcut, instance, KEY_A, kGuiAnyModifiers, kGuiOnPress, LogClick),
              RESULT_OK);
    guiListAppend(&list, shortcut);
    EXPECT_TRUE(RectEmpty(guiListBoundingBox(&list))) << "shortcuts do not count";
}

TEST_F(ListTest, BoundingBoxIsTheUnionOfTheMembers)
{
    AddPicture(Rect{10, 20, 5, 5});
    AddPicture(Rect{30, 5, 10, 10});
    // The union of (10,20,5,5) and (30,5,10,10) spans x 10 to 40 and y 5 to 25, giving
    // (10,5,30,20).
    const Rect box = guiListBoundingBox(&list);
    EXPECT_EQ(box.x, 10);
    EXPECT_EQ(box.y, 5);
    EXPECT_EQ(box.w, 30);
    EXPECT_EQ(box.h, 20);
}

TEST_F(ListTest, NthPastTheEndIsNone)
{
    EXPECT_EQ(guiListNth(&list, 0), nullptr);
    GuiPicture* first = AddPicture(Rect{0, 0, 4, 4});
    GuiPicture* second = AddPicture(Rect{0, 0, 4, 4});
    EXPECT_EQ(guiListNth(&list, 0), first);
    EXPECT_EQ(guiListNth(&list, 1), second);
    EXPECT_EQ(guiListNth(&list, 2), nullptr);
    EXPECT_EQ(guiListNth(&list, 100), nullptr);
    EXPECT_EQ(guiListNext(&list, second), nullptr);
    EXPECT_EQ(guiListPrevious(&list, first), nullptr);
}

TEST_F(ListTest, FreeingAMemberUnlinksItAndForgetsIt)
{
    GuiPicture* first = AddPicture(Rect{0, 0, 4, 4});
    GuiPicture* second = AddPicture(Rect{0, 0, 4, 4});
    // The doomed member is first made the list's lastActivated and the instance's dragSource, so
    // the test can check that destroying it clears both.
    list.lastActivated = second;
    instance->dragSource = second;
    guiDestroyComponent(second);
    EXPECT_EQ(guiListCount(&list), 1u);
    EXPECT_EQ(list.lastActivated, nullptr);
    EXPECT_EQ(instance->dragSource, nullptr);
    EXPECT_EQ(guiListFirst(&list), first);
}

TEST_F(ListTest, ShiftSubtractsFromEveryPosition)
{
    GuiPicture* picture = AddPicture(Rect{10, 10, 4, 4});
    // Shift subtracts dx and dy: (10,10) shifted by (3,-2) becomes (7,12).
    guiListShift(&list, 3, -2);
    EXPECT_EQ(picture->rect.x, 7);
    EXPECT_EQ(picture->rect.y, 12);
}

TEST_F(ListTest, AbsoluteRectAddsEveryOwner)
{
    GuiComponentList children;
    guiListInit(&children, instance);
    GuiWindow* window = nullptr;
    ASSERT_EQ(guiCreatePlainWindow(&window, &children, instance, 100, 50, 80, 60, 0), RESULT_OK);
    guiListAppend(&list, window);
    GuiPicture* inner = nullptr;
    ASSERT_EQ(guiCreatePicture(&inner, instance, Rect{5, 6, 4, 4}, nullptr, true, 4, 4), RESULT_OK);
    guiListAppend(&children, inner);
    // A child's rect is relative to its window: (5,6) inside a window at (100,50) is (105,56) on
    // screen.
    const Rect r = guiAbsoluteRect(inner);
    EXPECT_EQ(r.x, 105);
    EXPECT_EQ(r.y, 56);
    guiListDestroy(&list);
    guiListDestroy(&children);
}

TEST_F(ListTest, DisablingStipplesCheckerboardInControlsMedium)
{
    BITMAP* face = create_bitmap_ex(8, 6, 4);
    clear_to_color(face, 40);
    GuiPicture* picture = nullptr;
    ASSERT_EQ(guiCreatePicture(&picture, instance, Rect{20, 20, 6, 4}, face, false, 0, 0), RESULT_OK);
    guiListAppend(&list, picture);
    guiHostEnter(&list);
    guiDisable(picture);
    Draw();
    // While disabled, pixels where column XOR row is odd become controlsmedium and the rest keep
    // the face colour 40. For example (1,0) is stippled, while (0,0) and (1,1) are not.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(Pixel(20 + column, 20 + row), ((column ^ row) & 1) ? TestColours().controlsmedium : 40)
                << column << "," << row;
    guiEnable(picture);
    Draw();
    // (21,20) is column 1, row 0, a stippled pixel while disabled, so seeing 40 there shows that
    // enabling removed the stipple.
    EXPECT_EQ(Pixel(21, 20), 40);
    guiListDestroy(&list);
    destroy_bitmap(face);
}

TEST_F(ListTest, ADisabledPictureTakesNoHover)
{
    GuiPicture* picture = AddPicture(Rect{20, 20, 10, 10});
    guiHostEnter(&list);
    guiDisable(picture);
    PointTo(25, 25);
    Pass();
    EXPECT_FALSE(picture->hover);
}

} // namespace
