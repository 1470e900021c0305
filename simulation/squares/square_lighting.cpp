/*
 * Keeps each square's illumination word. lightSquare starts a countdown with the lit bit,
 * runIllumination counts it down each tick, and markDrawnLit from the drawing lets the square go
 * out.
 */
#include "simulation/squares/square_lighting.h"

#include "simulation/squares/running_square.h"

void lightSquare(RunningSquare& square, std::uint32_t countdown)
{
    // Assigning the whole word also clears the drawn-lit bit, so a relit square needs a fresh
    // frame before it can go out.
    square.state.illumination = (countdown & kLightCountdownMask) | kLitBit;
    square.dirty = true;
}

void runIllumination(RunningSquare& square)
{
    std::uint32_t& word = square.state.illumination;
    if (!(word & kLitBit)) return;
    const std::uint32_t countdown = word & kLightCountdownMask;
    if (countdown > 1) {
        word = (word & ~kLightCountdownMask) | (countdown - 1);
    } else {
        word &= ~kLightCountdownMask;
        if (word & kDrawnLitBit) word &= ~(kLitBit | kDrawnLitBit);
    }
    square.dirty = true;
}

bool squareIsLit(const RunningSquare& square) { return (square.state.illumination & kLitBit) != 0; }

void markDrawnLit(RunningSquare& square)
{
    if (squareIsLit(square)) square.state.illumination |= kDrawnLitBit;
}

void TickIllumination(GameState&, RunningSquare& square) { runIllumination(square); }
