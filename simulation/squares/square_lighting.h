// Squares that light up when they act (interchanges, splitters, dead-ends,
// exits). The illumination word keeps a countdown in its low 16 bits, bit 16
// while lit and bit 17 once the square has been drawn lit, so a square stays
// lit at least its countdown and at least until one frame has shown it.
#pragma once

#include <cstdint>

class GameState;
struct RunningSquare;

constexpr std::uint32_t kLitBit = 1u << 16;
constexpr std::uint32_t kDrawnLitBit = 1u << 17;
constexpr std::uint32_t kLightCountdownMask = 0xFFFFu;

// Lights the square for `countdown` ticks (a setting's value).
void lightSquare(RunningSquare& square, std::uint32_t countdown);
// One tick of the countdown; the square is marked dirty while lit.
void runIllumination(RunningSquare& square);
bool squareIsLit(const RunningSquare& square);
// The drawing calls this after drawing a lit square (the draw handlers only
// see the square read-only).
void markDrawnLit(RunningSquare& square);

// A per-tick handler that only runs the illumination.
void TickIllumination(GameState& game, RunningSquare& square);
