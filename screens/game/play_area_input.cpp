/*
 * Turns one frame's pointer and keyboard input over the play area into game actions.
 * HandlePlayAreaInput first scrolls the view. It then maps the pointer to a square for clicks,
 * checks pointer buttons 2 to 4 and the wheel for egg release and speed changes, and passes on a
 * close request. It ends with UpdateHighlight. The highlight lives in screen.highlighted, and the
 * square that loses it is made dirty so the drawing code repaints it.
 */
#include "screens/game/play_area_input.h"

#include <allegro.h>

#include "ground/settings/settings.h"
#include "platform/display/level_view.h"
#include "platform/input/input_state.h"
#include "platform/loop/process_hooks.h"
#include "screens/game/game_screen_state.h"
#include "screens/game/level_commands.h"
#include "screens/game/panel_layout.h"
#include "screens/game/speed_requests.h"
#include "simulation/eggs/square_delay.h"
#include "simulation/replay/player_input.h"
#include "simulation/squares/square_interchange.h"

namespace {

// This is the scroll distance per display tick, so the scroll speed does not depend on how many
// ticks a frame covers.
constexpr int kScrollPerTick = 3;

bool ShiftHeld() { return KeyHeldDown(KEY_LSHIFT) || KeyHeldDown(KEY_RSHIFT); }

bool AnyHeld(std::initializer_list<int> keys)
{
    for (int key : keys)
        if (KeyHeldDown(key)) return true;
    return false;
}

void Scroll(int displayTicks)
{
    // Example: a frame spanning 2 display ticks gives a step of 3 * 2 = 6.
    const int step = kScrollPerTick * displayTicks;
    EdgeScroll(PointerX(), PointerY(), -step, -step);
    EdgeScroll(PointerX(), PointerY(), step, step);
    int dx = 0, dy = 0;
    // The numeric keypad works as a direction pad. The corner keys count on both axes, so 9 adds
    // to dx and subtracts from dy. Opposite keys cancel: holding 4 and 6 leaves dx at 0, and
    // ScrollView is not called at all.
    if (AnyHeld({KEY_3_PAD, KEY_6_PAD, KEY_9_PAD})) dx += step;
    if (AnyHeld({KEY_1_PAD, KEY_4_PAD, KEY_7_PAD})) dx -= step;
    if (AnyHeld({KEY_1_PAD, KEY_2_PAD, KEY_3_PAD})) dy += step;
    if (AnyHeld({KEY_7_PAD, KEY_8_PAD, KEY_9_PAD})) dy -= step;
    if (dx || dy) ScrollView(dx, dy);
}

} // namespace

RunningSquare* SquareUnderPointer(GameState& game, int x, int y)
{
    // Points outside the play area are rejected before the view converts them to a square.
    if (x < 0 || y < 0 || x >= kPlayAreaWidth || y >= kPlayAreaHeight) return nullptr;
    const ViewPoint square = ViewSquareAt(x, y);
    return game.squareAt(square.x, square.y);
}

bool Highlightable(const RunningSquare& square)
{
    if (square.behaviour == &kPlayerInterchangeSquare) return true;
    // A delay square counts only while it holds an occupant. Once the egg leaves, UpdateHighlight
    // drops the highlight from it.
    return square.behaviour == &kDelaySquare && square.state.occupant.get() != nullptr;
}

bool AnyDelayedEgg(const GameState& game)
{
    for (const RunningSquare& square : game.squares)
        if (square.behaviour == &kDelaySquare && square.state.occupant.get()) return true;
    return false;
}

void HandlePlayAreaInput(GameScreen& screen, int displayTicks)
{
    LevelSession& session = *screen.session;
    Scroll(displayTicks);

    RunningSquare* under = SquareUnderPointer(screen.game(), PointerX(), PointerY());
    // Pointer button 1 and both Enter keys make the same click, and only when the pointer is over
    // a square.
    if (under && (ButtonPressed(1) || KeyPressed(KEY_ENTER) || KeyPressed(KEY_ENTER_PAD)))
        ClickSquare(session, under->x, under->y);
    // ReleaseAllEggs is called on every frame in which button 2 is held, but only while some delay
    // still holds an egg.
    if (ButtonHeldDown(2) && AnyDelayedEgg(screen.game())) ReleaseAllEggs(screen);
    if (ButtonHeldDown(3)) RequestSpeedChange(screen, screen.clock().minimumSpeed);
    if (ButtonHeldDown(4)) RequestSpeedChange(screen, kMaxLevelSpeed);
    // A zero wheel delta means no speed change. Otherwise WheelChange scales the delta by the
    // frame's display ticks and by shift.
    if (const int wheel = PointerWheelDelta())
        ChangeSpeedBy(screen, WheelChange(wheel, displayTicks, ShiftHeld(), settings::invertmousewheelspeedchangedir != 0));
    if (CloseRequested.load()) QuitLevelAsked(screen);
    UpdateHighlight(screen);
}

void UpdateHighlight(GameScreen& screen)
{
    RunningSquare* under = SquareUnderPointer(screen.game(), PointerX(), PointerY());
    RunningSquare* wanted = under && Highlightable(*under) ? under : nullptr;
    // Returning early when nothing changed keeps the current square from being marked dirty on
    // every frame.
    if (wanted == screen.highlighted) return;
    // The square that loses it is drawn once more in its own colours.
    if (screen.highlighted) screen.highlighted->dirty = true;
    screen.highlighted = wanted;
}
