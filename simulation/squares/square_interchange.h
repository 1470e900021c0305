// Interchanges: a switchable fork or points held in layer 2 of its square.
// Layer 2's state word is 0 in the tile's first state and 1 once switched;
// switching swaps the tile for its partner. Objects already on it keep their
// path; the new tile applies to those that come in afterwards.
//
// The kinds by TileType: Static never switches, PCI switches on the player's
// click, OCI on every object that comes in, FCI while it holds an object.
#pragma once

#include <cstdint>

#include "simulation/squares/square_behaviour.h"

class GameState;
struct RunningSquare;

// The layer an interchange works in.
constexpr int kInterchangeLayer = 2;

// Flag-word bits of the fullness and control-pipe kinds.
constexpr std::uint32_t kWantedStateBit = 1u << 0;
constexpr std::uint32_t kAppliedStateBit = 1u << 1;
constexpr std::uint32_t kPendingToggleBit = 1u << 2;
constexpr std::uint32_t kControlEnteredBit = 1u << 3;
constexpr std::uint32_t kInterchangeFlagBits = 0xF;

extern const SquareBehaviour kStaticInterchangeSquare;
extern const SquareBehaviour kPlayerInterchangeSquare;
extern const SquareBehaviour kObjectInterchangeSquare;
extern const SquareBehaviour kFullnessInterchangeSquare;

// Switches the interchange in layer 2 (if there is one), lights the square
// and plays the sound at it.
void switchInterchange(GameState& game, RunningSquare& square, int sound);
// Layer 2's state word: 0 normal, 1 switched.
std::uint32_t interchangeState(const RunningSquare& square);
// Whether any object listed in the square's layer has the square as its own.
bool holdsObjectIn(const RunningSquare& square, int layer);
