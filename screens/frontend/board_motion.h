// How the title screen's boards move: up from below the ground one after
// another, down again when the other set is wanted. Plain rules over plain
// records, so that tests drive them tick by tick.
#pragma once

#include <cstdint>

enum BoardState : std::int32_t {
    BOARD_RISING = 1,
    BOARD_SINKING = 2,
    BOARD_UP = 3,
    BOARD_PARKED = 4, // below the ground, hidden
    BOARD_WAIT_RISE = 5,
    BOARD_WAIT_SINK = 6,
};

struct BoardMotion {
    BoardState state = BOARD_PARKED;
    int x = 0;
    int y = 0;
    int targetY = 0;
    int wait = 0;
};

// Every state but parked and waiting to rise.
bool BoardVisible(const BoardMotion& board);

// What a step of motion tells its board's owner.
struct BoardEvents {
    bool moved = false;         // the window must follow (x, y)
    bool arrived = false;       // came up: the knock, enable the buttons
    bool startedSinking = false; // the knock, disable the buttons
};

// One update of ticks: groundY is where boards park, speed pixels per tick.
BoardEvents MoveBoard(BoardMotion& board, int ticks, int groundY, int speed);

// Sets ordered for sending: each board of the order waits firstWait + i * step.
void ScheduleRise(BoardMotion* const* order, int count, int firstWait, int step);
void ScheduleSink(BoardMotion* const* order, int count, int step);
