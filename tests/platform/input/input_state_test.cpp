/*
 * Runs the input layer against FakeRawInput, whose key and pointer fields the tests set before
 * each UpdateInput pass. Each pass turns the raw state into edges (pressed and released for one
 * pass only, held for as long as it lasts). It maps the primary button through shift and control
 * when virtual buttons are on, and it divides pointer positions and mickeys by WindowScale.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/display/display_state.h"
#include "platform/input/input_devices.h"
#include "tests/support/fake_raw_input.h"

namespace {

class InputStateTest : public testing::Test {
protected:
    void SetUp() override
    {
        ClearKeyTable();
        // Three buttons and no virtual buttons; tests that need others call ResetPointerState
        // again.
        ResetPointerState(3, false);
        WindowScale = 1;
    }
    void TearDown() override
    {
        WindowScale = 1;
        ResetPointerState(0, false);
        ClearKeyTable();
    }
    FakeRawInput input;
};

TEST_F(InputStateTest, AKeyHeldForThreePassesIsPressedOnceAndReleasedAfter)
{
    input.keys[KEY_A] = true;
    // Pressed holds only on the first pass the key is down, and released only on the first pass it
    // is up.
    UpdateInput();
    EXPECT_TRUE(KeyPressed(KEY_A));
    EXPECT_TRUE(KeyHeldDown(KEY_A));
    for (int pass = 2; pass <= 3; ++pass) {
        UpdateInput();
        EXPECT_FALSE(KeyPressed(KEY_A)) << "pass " << pass;
        EXPECT_TRUE(KeyHeldDown(KEY_A)) << "pass " << pass;
        EXPECT_FALSE(KeyReleased(KEY_A)) << "pass " << pass;
    }
    input.keys[KEY_A] = false;
    UpdateInput();
    EXPECT_TRUE(KeyReleased(KEY_A));
    EXPECT_TRUE(KeyHeldUp(KEY_A));
    UpdateInput();
    EXPECT_FALSE(KeyReleased(KEY_A));
}

TEST_F(InputStateTest, KeyCodesOutsideTheTableAreNeverDown)
{
    EXPECT_FALSE(KeyHeldDown(-1));
    EXPECT_FALSE(KeyPressed(KEY_MAX));
}

TEST_F(InputStateTest, ShiftWithThePrimaryButtonIsTheSecondVirtualButton)
{
    // UsableButtonCount(1, true) is 4, enough for the virtual buttons.
    ResetPointerState(UsableButtonCount(1, true), true);
    input.keys[KEY_LSHIFT] = true;
    input.pointer.buttons = 1;
    UpdateInput();
    EXPECT_EQ(ButtonPressed(2), 2);
    EXPECT_EQ(ButtonHeldDown(1), 0);

    input.keys[KEY_LSHIFT] = false; // the button stays down
    UpdateInput();
    // The mapping is worked out again on each pass, so dropping shift with the button still down
    // releases button 2 and presses button 1.
    EXPECT_EQ(ButtonReleased(2), 2);
    EXPECT_EQ(ButtonPressed(1), 1);
}

struct VirtualButtonCase {
    bool shift;
    bool ctrl;
    int held;
};

class VirtualButtons : public InputStateTest, public testing::WithParamInterface<VirtualButtonCase> {};

TEST_P(VirtualButtons, ModifiersChooseTheButtonThePrimaryStandsFor)
{
    ResetPointerState(4, true);
    input.keys[KEY_RSHIFT] = GetParam().shift;
    input.keys[KEY_RCONTROL] = GetParam().ctrl;
    input.pointer.buttons = 1;
    UpdateInput();
    // Button 0 asks about any button and answers with the number of the one held.
    EXPECT_EQ(ButtonHeldDown(0), GetParam().held);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(ButtonHeldDown(b) != 0, b == GetParam().held) << "button " << b;
}

INSTANTIATE_TEST_SUITE_P(Table, VirtualButtons,
                         testing::Values(VirtualButtonCase{false, false, 1}, VirtualButtonCase{true, false, 2},
                                         VirtualButtonCase{false, true, 3}, VirtualButtonCase{true, true, 4}));

TEST_F(InputStateTest, WithoutVirtualButtonsModifiersChangeNothing)
{
    input.keys[KEY_LSHIFT] = true;
    input.pointer.buttons = 1;
    UpdateInput();
    EXPECT_EQ(ButtonHeldDown(1), 1);
    EXPECT_EQ(ButtonHeldDown(2), 0);
}

TEST_F(InputStateTest, AnyButtonAnswersWithTheLowestInThatState)
{
    input.pointer.buttons = 0b110; // buttons 2 and 3 together
    UpdateInput();
    EXPECT_EQ(ButtonPressed(0), 2);
    EXPECT_EQ(ButtonHeldDown(0), 2);
    EXPECT_EQ(ButtonReleased(0), 0);
    EXPECT_EQ(ButtonHeldUp(0), 0);
    EXPECT_EQ(ButtonHeldUp(1), 1);
    EXPECT_EQ(PointerStateFlags(), 0x550u); // held and pressed, for buttons 2 and 3
    input.pointer.buttons = 0b100;
    UpdateInput();
    // Button 2 is let go while button 3 stays down, so any-button held now answers 3.
    EXPECT_EQ(ButtonReleased(0), 2);
    EXPECT_EQ(ButtonPressed(0), 0);
    EXPECT_EQ(ButtonHeldDown(0), 3);
}

TEST_F(InputStateTest, ButtonsBeyondTheDeviceAreNeverReported)
{
    input.pointer.buttons = 0xFF;
    UpdateInput();
    // With three buttons, button 4 is neither down nor up, and the higher bits of the raw mask are
    // ignored.
    EXPECT_EQ(ButtonHeldDown(4), 0);
    EXPECT_EQ(ButtonHeldUp(4), 0);
    EXPECT_EQ(ButtonPressed(9), 0);
}

TEST_F(InputStateTest, AScaledWindowGivesInternalPictureCoordinates)
{
    WindowScale = 2;
    input.pointer.x = 639;
    input.pointer.y = 479;
    input.pointer.mickeyX = -7;
    input.pointer.mickeyY = 9;
    UpdateInput();
    EXPECT_EQ(PointerX(), 319);
    EXPECT_EQ(PointerY(), 239);
    // Mickeys are divided like positions: -7 / 2 truncates to -3, and 9 / 2 to 4.
    EXPECT_EQ(PointerMickeys().x, -3);
    EXPECT_EQ(PointerMickeys().y, 4);
}

TEST_F(InputStateTest, TheWheelDeltaIsTheChangeSinceTheLastPass)
{
    input.pointer.z = 3;
    UpdateInput();
    // The first pass gives 3 from z 3; each later pass reports only its own change.
    EXPECT_EQ(PointerWheelDelta(), 3);
    input.pointer.z = 1;
    UpdateInput();
    EXPECT_EQ(PointerWheelDelta(), -2);
    UpdateInput();
    EXPECT_EQ(PointerWheelDelta(), 0);
}

struct ButtonCountCase {
    int reported;
    bool virtualButtons;
    int usable;
};

class ButtonCounts : public testing::TestWithParam<ButtonCountCase> {};

TEST_P(ButtonCounts, VirtualButtonsNeedFourAndNoDeviceGetsMoreThanEight)
{
    EXPECT_EQ(UsableButtonCount(GetParam().reported, GetParam().virtualButtons), GetParam().usable);
}

// 1 with virtual buttons is raised to 4, 5 stays 5, and 12 is capped at 8.
INSTANTIATE_TEST_SUITE_P(Table, ButtonCounts,
                         testing::Values(ButtonCountCase{1, true, 4}, ButtonCountCase{1, false, 1},
                                         ButtonCountCase{5, true, 5}, ButtonCountCase{12, false, 8}));

} // namespace
