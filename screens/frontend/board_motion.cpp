/*
 * Steps one title-screen board through its states on each update, and queues sets of boards to
 * rise or sink with staggered waits. MoveBoard returns the events its owner must act on.
 */
#include "screens/frontend/board_motion.h"

bool BoardVisible(const BoardMotion& board) { return board.state != BOARD_PARKED && board.state != BOARD_WAIT_RISE; }

BoardEvents MoveBoard(BoardMotion& board, int ticks, int groundY, int speed)
{
    BoardEvents events;
    switch (board.state) {
    case BOARD_WAIT_RISE:
        // A board waiting to rise reports moved on every update; a board waiting to sink never
        // does.
        board.wait -= ticks;
        if (board.wait <= 0) board.state = BOARD_RISING;
        events.moved = true;
        break;
    case BOARD_RISING:
        board.y -= ticks * speed;
        // An overshoot snaps to the target. Up and parked boards do nothing.
        if (board.y <= board.targetY) {
            board.y = board.targetY;
            board.state = BOARD_UP;
            events.arrived = true;
        }
        events.moved = true;
        break;
    case BOARD_WAIT_SINK:
        board.wait -= ticks;
        if (board.wait <= 0) {
            board.state = BOARD_SINKING;
            events.startedSinking = true;
        }
        break;
    case BOARD_SINKING:
        board.y += ticks * speed;
        if (board.y >= groundY) {
            board.y = groundY;
            board.state = BOARD_PARKED;
        }
        events.moved = true;
        break;
    default: break;
    }
    return events;
}

void ScheduleRise(BoardMotion* const* order, int count, int firstWait, int step)
{
    for (int i = 0; i < count; ++i) {
        order[i]->state = BOARD_WAIT_RISE;
        order[i]->wait = firstWait + i * step;
    }
}

void ScheduleSink(BoardMotion* const* order, int count, int step)
{
    for (int i = 0; i < count; ++i) {
        order[i]->state = BOARD_WAIT_SINK;
        // The first board waits 0, so it starts sinking on its next update.
        order[i]->wait = i * step;
    }
}
