// Fights: a chicken-side and a duck-side fowl whose pictures touch fight.
// Ordinary fowl destroy each other, a superfowl knocks an ordinary one off
// the board, and two superfowl knock each other off.
#pragma once

#include <cstdint>

#include "simulation/sprites/animation_sets.h"

class GameState;
struct GameObject;

// After a Moving fowl has moved: starts a fight with the first touching
// opponent in its own square's list, else in its first overlap square's list.
void LookForFight(GameState& game, GameObject& mover);

// The per-tick work of Fighting, Punching, Punched and MutuallyPunched.
void RunFightTick(GameState& game, GameObject& object);

// The flying body's velocity for a knock of v (16.16): v scaled to
// 1 / punchforcemagnitudeoneovermultiplier pixels per tick.
struct Velocity {
    Fixed x = 0;
    Fixed y = 0;
};
Velocity KnockVelocity(Fixed vx, Fixed vy);

// 16.16 helpers that saturate instead of wrapping.
Fixed FixDivSaturating(Fixed a, Fixed b);
Fixed FixHypot(Fixed x, Fixed y);
