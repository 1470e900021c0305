/*
 * Tests keyboard shortcuts that act on a target component or call a function. On each Pass, a
 * shortcut in the host list checks its key and modifier mask. When it fires at a button, the
 * button stays pressed (holdCount and the pressed look) while the key is down, and its handler
 * runs once. On release the button goes back to its normal or hover look. The parameterised cases
 * show which held modifiers match each mask.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "tests/screens/gui/gui_fixture.h"

namespace {

class ShortcutTest : public GuiFixture {
protected:
    GuiButton* AddButton()
    {
        GuiButton* button = nullptr;
        // A 40x20 image button at (100,100) with LogClick as handler. Pixel (120,100) lies on its
        // top row, and that colour tells which look the button has.
        EXPECT_EQ(guiCreateImageButton(&button, instance, Rect{100, 100, 40, 20}, 1, kGuiPushButton, LogClick, 0,
                                       nullptr, true, 36, 16),
                  RESULT_OK);
        guiListAppend(&list, button);
        return button;
    }
    GuiShortcut* AddShortcut(GuiComponent* target, int key, int mask, int trigger = kGuiOnPress)
    {
        GuiShortcut* shortcut = nullptr;
        EXPECT_EQ(guiCreateShortcut(&shortcut, instance, key, mask, trigger, target), RESULT_OK);
        guiListAppend(&list, shortcut);
        return shortcut;
    }
};

TEST_F(ShortcutTest, HeldEnterShowsTheButtonPressedAndActsOnce)
{
    GuiButton* button = AddButton();
    AddShortcut(button, KEY_ENTER, kGuiAnyModifiers);
    guiHostEnter(&list);
    Pass();
    Draw();
    input.keys[KEY_ENTER] = true;
    GuiComponent* activated = Pass();
    EXPECT_EQ(activated, button);
    Draw();
    EXPECT_EQ(Pixel(120, 100), TestColours().controlsdarkvery) << "pressed look";
    // Five more passes with Enter still held add no clicks; the handler runs once per press.
    for (int i = 0; i < 5; ++i) Pass();
    EXPECT_EQ(log.clicks, 1);
    // The click comes from a key, so its button field is 0.
    EXPECT_EQ(log.info.button, 0) << "a shortcut gives an empty click";
    EXPECT_GT(button->holdCount, 0);
    input.keys[KEY_ENTER] = false;
    Pass();
    Draw();
    // Releasing the key clears holdCount, and the click count stays at 1.
    EXPECT_EQ(button->holdCount, 0);
    EXPECT_EQ(Pixel(120, 100), TestColours().controlsmedium) << "normal look again";
    EXPECT_EQ(log.clicks, 1);
}

TEST_F(ShortcutTest, ReleasingTheKeyOverAHoveredButtonGivesTheHoverLook)
{
    GuiButton* button = AddButton();
    AddShortcut(button, KEY_SPACE, kGuiAnyModifiers);
    guiHostEnter(&list);
    PointTo(110, 110);
    Pass();
    input.keys[KEY_SPACE] = true;
    Pass();
    input.keys[KEY_SPACE] = false;
    Pass();
    Draw();
    // The pointer has been over the button since (110,110), so once the key is up the button shows
    // the hover colour.
    EXPECT_EQ(Pixel(120, 100), TestColours().controlslightvery);
}

struct ModifierCase {
    const char* name;
    int mask;
    bool shift, ctrl, alt;
    bool fires;
};

class ShortcutModifiers : public ShortcutTest, public testing::WithParamInterface<ModifierCase> {};

TEST_P(ShortcutModifiers, FireOnlyWithMatchingModifiers)
{
    const ModifierCase c = GetParam();
    GuiButton* button = AddButton();
    AddShortcut(button, KEY_S, c.mask);
    guiHostEnter(&list);
    // The modifiers are set and seen by one pass before S goes down.
    input.keys[KEY_LSHIFT] = c.shift;
    input.keys[KEY_RCONTROL] = c.ctrl;
    input.keys[KEY_ALT] = c.alt;
    Pass();
    input.keys[KEY_S] = true;
    Pass();
    EXPECT_EQ(log.clicks, c.fires ? 1 : 0);
}

// A plain mask fires only with no modifier held. kGuiCtrl needs Ctrl alone, so adding Shift stops
// it; right Ctrl counts as Ctrl. kGuiAnyOf | kGuiCtrl fires whenever Ctrl is held, whatever else
// is, and kGuiAnyModifiers fires even with all three held.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutModifiers,
    testing::Values(ModifierCase{"plain_key_plain_mask", kGuiNoModifier, false, false, false, true},
                    ModifierCase{"shift_key_plain_mask", kGuiNoModifier, true, false, false, false},
                    ModifierCase{"ctrl_mask_ctrl", kGuiCtrl, false, true, false, true},
                    ModifierCase{"ctrl_mask_ctrl_shift", kGuiCtrl, true, true, false, false},
                    ModifierCase{"any_of_ctrl_ctrl_shift", kGuiAnyOf | kGuiCtrl, true, true, false, true},
                    ModifierCase{"any_of_ctrl_alone_shift", kGuiAnyOf | kGuiCtrl, true, false, false, false},
                    ModifierCase{"alt_mask_alt", kGuiAlt, false, false, true, true},
                    ModifierCase{"any_modifiers_all", kGuiAnyModifiers, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShortcutTest, FunctionShortcutCallsItsFunctionAndBecomesLastActivated)
{
    GuiShortcut* shortcut = nullptr;
    ASSERT_EQ(guiCreateFunctionShortcut(&shortcut, instance, KEY_F1, kGuiAnyModifiers, kGuiOnRelease, LogClick),
              RESULT_OK);
    guiListAppend(&list, shortcut);
    guiHostEnter(&list);
    input.keys[KEY_F1] = true;
    Pass();
    EXPECT_EQ(log.clicks, 0) << "fires on the way up";
    input.keys[KEY_F1] = false;
    // On release the function runs, Pass returns the shortcut itself as activated, and the list
    // records it as lastActivated.
    EXPECT_EQ(Pass(), shortcut);
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(list.lastActivated, shortcut);
}

TEST_F(ShortcutTest, ADisabledTargetIsNeitherHeldNorActivated)
{
    GuiButton* button = AddButton();
    AddShortcut(button, KEY_ENTER, kGuiAnyModifiers);
    guiHostEnter(&list);
    // The button is disabled after the host is entered; Enter then neither holds it nor clicks it.
    guiDisable(button);
    input.keys[KEY_ENTER] = true;
    Pass();
    EXPECT_EQ(log.clicks, 0);
    EXPECT_EQ(button->holdCount, 0);
}

TEST_F(ShortcutTest, ACopyTargetsTheSameComponent)
{
    GuiButton* button = AddButton();
    GuiShortcut* original = AddShortcut(button, KEY_Y, kGuiAnyModifiers);
    GuiShortcut* copy = nullptr;
    // The copy keeps the original's target and key. Only the copy is destroyed here; the original
    // stays in the list, which the fixture frees.
    ASSERT_EQ(guiCopyShortcut(&copy, original), RESULT_OK);
    EXPECT_EQ(copy->targetComponent, button);
    EXPECT_EQ(copy->key, KEY_Y);
    guiDestroyComponent(copy);
}

} // namespace
