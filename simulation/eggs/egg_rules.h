// The rules of encounters, pickups, nests, incubators and delays, gathered
// for whoever assembles a level's GameRules.
#pragma once

#include "simulation/squares/square_behaviour.h"

class GameState;
struct GameRules;
struct LevelSquare;

// Fights, pickups, bombs and the Fighting..Delayed activity ticks; also
// registers the nest, incubator and delay squares with the square chooser.
void InstallEggAndEncounterRules(GameRules& rules);

// The nest, incubator or delay behaviour for a square holding one of those
// tiles, else nullptr.
const SquareBehaviour* EggSquareBehaviourFor(const LevelSquare& square);

// "Release all delayed eggs", in the shape the level's actions want.
void ReleaseAllDelayedEggsAction(GameState& game);
