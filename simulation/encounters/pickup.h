// Pickups: an object that walks over an obstacle on the top layer of its
// square collects it. Bombs go off under anything; the others (radioactive
// feed, superfowl, extra time, a higher minimum speed, keys) only work for
// fowl and stay for the next fowl otherwise.
#pragma once

#include <cstdint>

class GameState;
struct GameObject;

// After an object's steps, standing on the top layer of a square with an obstacle.
void TryPickup(GameState& game, GameObject& object);

// The most time a chicken can bank, in seconds at the level's speed.
constexpr std::uint64_t kExtraTimeCeilingSeconds = 29985;
constexpr std::uint32_t kExtraTimeSeconds = 15;
