// The rules a running level is played with, as handlers installed at level
// start. Movement and the pools call them at the moments the rules need;
// anything left empty does nothing. The game screen installs the full game,
// tests and tools install what they exercise.
#pragma once

#include <array>

#include "simulation/objects/game_object.h"
#include "simulation/squares/square_behaviour.h"

class GameState;

using ObjectHandler = void (*)(GameState& game, GameObject& object);
// A sound at a position in level pixels.
using SoundSink = void (*)(int slot, int levelX, int levelY);

// Plays a sound at a level position through the level view (the sound's
// pan follows the position on screen). Does nothing while sound is off.
void PlaySoundInView(int slot, int levelX, int levelY);

struct GameRules {
    // Square behaviours: which one each square gets at level start.
    BehaviourChooser chooseBehaviour = ChoosePlainBehaviour;
    // After every square is set up (places the level's ducks, say).
    void (*afterSetUp)(GameState& game) = nullptr;

    // Encounters and pickups. lookForFight runs after a fowl has moved,
    // tryPickup when an object ends its steps on the top layer of a square
    // with an obstacle, blowUp when a bomb's wick has burnt down.
    ObjectHandler lookForFight = nullptr;
    ObjectHandler tryPickup = nullptr;
    ObjectHandler blowUp = nullptr;

    // The per-tick work of every activity but Moving (fights, laying,
    // incubating, delays), indexed by ObjectActivity.
    std::array<ObjectHandler, kActivityCount> activityTick{};

    // nullptr: silent (tools).
    SoundSink playSound = PlaySoundInView;
};
