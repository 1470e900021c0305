// Effects play once per display tick (60 a second, whatever the level
// speed), after the simulation ticks of the frame.
#pragma once

class GameState;
struct EffectSprite;

// Advances every effect by one display tick.
void advanceEffects(GameState& game);
// Advances one effect; it may be removed.
void advanceEffect(GameState& game, EffectSprite& effect);
// Marks the squares under the effect's picture for redraw.
void MarkSquaresUnder(GameState& game, const EffectSprite& effect);
