// The speed controls: buttons, bar, keys, pointer buttons 3 and 4 and the
// wheel, each with its clamp to [minimum selectable speed, 180], played
// through the screen with the fake pointer and keyboard.

#include "tests/screens/game/game_screen_fixture.h"

#include "screens/game/panel_layout.h"
#include "screens/game/speed_requests.h"
#include "simulation/replay/player_input.h"

namespace game_screen_test {
namespace {

// A level that runs as long as a test needs: one chicken walking a long row.
Level LongRow()
{
    // The test ends play itself by setting node->finished, so the level only needs to last until
    // frame 12.
    Level level = PipeRow(20);
    level.parameters[LevelSpeed] = 60;
    level.parameters[TimeLimit] = 600;
    level.parameters[TargetChickens] = 1;
    level.parameters[ChickensAtStart] = 0;
    return level;
}

// Each case sets the minimum and asks for startSpeed at the first pass. It calls act with step 0
// on frame 5 and step 1 on frame 6, then compares clock.requestedSpeed on frame 12 with expected.
struct SpeedCase {
    const char* name;
    int startSpeed;          // asked for before the action
    std::uint32_t minimum;   // minimum selectable speed
    std::function<void(FakeRawInput&, int step)> act; // step 0: press, 1: release
    std::uint32_t expected;
};

// Step 0 moves the pointer and holds the given button bits (1, 2, 4 or 8 in the cases below). Step
// 1 clears every bit without moving, so the release lands on the same spot.
void Press(FakeRawInput& in, int x, int y, int buttons, int step)
{
    in.pointer.x = x;
    in.pointer.y = y;
    in.pointer.buttons = step == 0 ? buttons : 0;
}

ControlPlace At(GameControl c) { return kControlPlaces[c]; }

class SpeedControls : public GameScreenTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedControls, GiveTheClampedSpeed)
{
    const SpeedCase& c = GetParam();
    std::uint32_t seen = 0;
    bool started = false;
    // Counts 0, 1 and 2 let each step fire once, even if the script runs more than once while the
    // frame count stays the same.
    int acted = 0;
    // Frame by frame (the loop draws one after every pass): set the speed,
    // act for one pass, let go, look.
    script = [&](long) {
        GameScreen* screen = Playing();
        if (!screen || !screen->session) return;
        LevelClock& clock = screen->clock();
        const int frame = presenter_.FramesShown();
        if (!started) {
            started = true;
            // Set before AskForSpeed, so the starting request and the action are both clamped with
            // the case's own minimum.
            clock.minimumSpeed = c.minimum;
            AskForSpeed(*screen->session, c.startSpeed);
        }
        if (frame == 5 && acted == 0) {
            c.act(input, 0);
            acted = 1;
        }
        if (frame == 6 && acted == 1) {
            c.act(input, 1);
            acted = 2;
        }
        if (frame == 12 && !seen) {
            seen = clock.requestedSpeed;
            // Reading once, guarded by !seen, and then setting finished to -1 ends Play, so the
            // EXPECT below sees the value from frame 12.
            screen->node->finished = -1;
        }
    };
    Play(LongRow());
    EXPECT_EQ(seen, c.expected);
}

// Namespace constants, because the case lambdas capture nothing and can only read globals.
const ControlPlace kBar = At(kSpeedBarControl);
const ControlPlace kDecrease = At(kDecreaseSpeedControl);
const ControlPlace kIncrease = At(kIncreaseSpeedControl);

// The bar cases follow SpeedBarSpeed, which gives 3x - 9 for the offset x: 0 gives -9, which the
// minimum raises to 60; 30 gives 81; and 61 gives 174. The other cases ask past either end and
// expect the clamp, for example 178 plus a right click gives 180 and 62 minus one gives 60.
INSTANTIATE_TEST_SUITE_P(
    Game, SpeedControls,
    testing::Values(
        SpeedCase{"BarLeftEndAsksMinus9ClampedToTheMinimum", 120, 60,
                  [](FakeRawInput& in, int s) { Press(in, kBar.x, kBar.y + 3, 1, s); }, 60},
        SpeedCase{"BarRightEndIs174", 60, 60,
                  [](FakeRawInput& in, int s) { Press(in, kBar.x + 61, kBar.y + 3, 1, s); }, 174},
        SpeedCase{"BarMiddle", 60, 60, [](FakeRawInput& in, int s) { Press(in, kBar.x + 30, kBar.y + 3, 1, s); }, 81},
        SpeedCase{"IncreaseRightClickAt178Gives180", 178, 60,
                  [](FakeRawInput& in, int s) { Press(in, kIncrease.x + 10, kIncrease.y + 10, 2, s); }, 180},
        SpeedCase{"IncreaseLeftClick", 100, 60,
                  [](FakeRawInput& in, int s) { Press(in, kIncrease.x + 10, kIncrease.y + 10, 1, s); }, 101},
        SpeedCase{"DecreaseRightClickStopsAtTheMinimum", 62, 60,
                  [](FakeRawInput& in, int s) { Press(in, kDecrease.x + 10, kDecrease.y + 10, 2, s); }, 60},
        SpeedCase{"DecreaseLeftClick", 100, 60,
                  [](FakeRawInput& in, int s) { Press(in, kDecrease.x + 10, kDecrease.y + 10, 1, s); }, 99},
        SpeedCase{"UpArrowDecreasesByOne", 100, 60, [](FakeRawInput& in, int s) { in.keys[KEY_UP] = s == 0; }, 99},
        SpeedCase{"UpArrowWithShiftDecreasesByFour", 100, 60,
                  [](FakeRawInput& in, int s) { in.keys[KEY_UP] = in.keys[KEY_LSHIFT] = s == 0; }, 96},
        SpeedCase{"DownArrowWithShiftIncreasesByFour", 100, 60,
                  [](FakeRawInput& in, int s) { in.keys[KEY_DOWN] = in.keys[KEY_RSHIFT] = s == 0; }, 104},
        SpeedCase{"DownArrowAt179Gives180", 179, 60, [](FakeRawInput& in, int s) { in.keys[KEY_DOWN] = s == 0; }, 180},
        SpeedCase{"ZGoesToTheMinimum", 150, 90, [](FakeRawInput& in, int s) { in.keys[KEY_Z] = s == 0; }, 90},
        SpeedCase{"XGoesTo180", 60, 60, [](FakeRawInput& in, int s) { in.keys[KEY_X] = s == 0; }, 180},
        SpeedCase{"PointerButton3GoesToTheMinimum", 150, 75,
                  [](FakeRawInput& in, int s) { Press(in, 100, 100, 4, s); }, 75},
        SpeedCase{"PointerButton4GoesTo180", 60, 60, [](FakeRawInput& in, int s) { Press(in, 100, 100, 8, s); }, 180},
        SpeedCase{"WheelUpTwo", 100, 60, [](FakeRawInput& in, int s) { in.pointer.z += s == 0 ? 2 : 0; }, 102},
        SpeedCase{"WheelDownWithShift", 100, 60,
                  [](FakeRawInput& in, int s) {
                      // One wheel notch down with shift held moves four, so 100 becomes 96.
                      in.pointer.z -= s == 0 ? 1 : 0;
                      in.keys[KEY_LSHIFT] = s == 0;
                  },
                  96},
        SpeedCase{"WheelPastTheTopStopsAt180", 170, 60, [](FakeRawInput& in, int s) { in.pointer.z += s == 0 ? 50 : 0; },
                  180}),
    [](const testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

// Shift turns a step of 1 into 4, and the inverted flag flips the sign. WheelChange also
// multiplies by four with shift (6 becomes 24) and flips with inversion.
TEST(SpeedRequests, InvertedSettingSwapsKeysAndWheel)
{
    EXPECT_EQ(KeyStep(false, false), 1);
    EXPECT_EQ(KeyStep(true, false), 4);
    EXPECT_EQ(KeyStep(false, true), -1);
    EXPECT_EQ(KeyStep(true, true), -4);
    EXPECT_EQ(WheelChange(3, 2, false, false), 6);
    EXPECT_EQ(WheelChange(3, 2, true, false), 24);
    EXPECT_EQ(WheelChange(3, 2, false, true), -6);
    EXPECT_EQ(SpeedBarSpeed(0), -9);
    EXPECT_EQ(SpeedBarSpeed(61), 174);
}

TEST_F(GameScreenTest, InvertedWheelSettingTurnsTheArrowKeysRound)
{
    // With inversion on, the up arrow raises the speed by one, so 100 becomes 101.
    settings::invertmousewheelspeedchangedir = 1;
    std::uint32_t seen = 0;
    bool started = false;
    script = [&](long) {
        GameScreen* screen = Playing();
        if (!screen || !screen->session) return;
        if (!started) {
            started = true;
            AskForSpeed(*screen->session, 100);
        }
        const int frame = presenter_.FramesShown();
        // The key is held only while frame 5 is shown and released on every other pass.
        input.keys[KEY_UP] = frame == 5;
        if (frame == 10 && !seen) {
            seen = screen->clock().requestedSpeed;
            screen->node->finished = -1;
        }
    };
    Play(LongRow());
    EXPECT_EQ(seen, 101u);
}

} // namespace
} // namespace game_screen_test
