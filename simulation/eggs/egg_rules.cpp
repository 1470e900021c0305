/*
 * Installs the egg and encounter rules into a GameRules table: the fight, pickup and bomb hooks,
 * the per-activity tick functions, and the nest, incubator and delay square behaviours for their
 * tile ranges. EggSquareBehaviourFor maps a square to one of those behaviours by the tile in layer
 * 0.
 */
#include "simulation/eggs/egg_rules.h"

#include "level/model/level_square.h"
#include "simulation/encounters/encounter_fight.h"
#include "simulation/run/game_rules.h"
#include "simulation/encounters/pickup.h"
#include "simulation/encounters/pickup_bomb.h"
#include "simulation/squares/square_chooser.h"
#include "simulation/eggs/square_delay.h"
#include "simulation/eggs/square_incubator.h"
#include "simulation/eggs/square_nest.h"

void InstallEggAndEncounterRules(GameRules& rules)
{
    // Each range is given as first and last tile. The nest range runs from the first coloured nest
    // through the fourth uncoloured one.
    registerSquareBehaviour(kFirstColouredNest, kFirstUncolouredNest + 3, &kNestSquare);
    registerSquareBehaviour(kFirstIncubator, kFirstIncubator + 3, &kIncubatorSquare);
    registerSquareBehaviour(kFirstDelay, kFirstDelay + 3, &kDelaySquare);

    rules.lookForFight = LookForFight;
    rules.tryPickup = TryPickup;
    rules.blowUp = BlowUp;
    // All four fight activities share one tick function.
    for (ObjectActivity fight : {Fighting, Punching, Punched, MutuallyPunched})
        rules.activityTick[static_cast<std::size_t>(fight)] = RunFightTick;
    rules.activityTick[Laying] = RunLayingTick;
    rules.activityTick[Incubating] = RunIncubatingTick;
    rules.activityTick[Delayed] = RunDelayedTick;
}

const SquareBehaviour* EggSquareBehaviourFor(const LevelSquare& square)
{
    // These tiles stand alone in layer 0.
    const TileIndex t = square.layers[0].tile;
    if (IsColouredNest(t) || IsUncolouredNest(t)) return &kNestSquare;
    if (IsIncubator(t)) return &kIncubatorSquare;
    if (IsDelay(t)) return &kDelaySquare;
    return nullptr;
}

void ReleaseAllDelayedEggsAction(GameState& game) { ReleaseAllDelayedEggs(game); }
