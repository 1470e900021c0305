#include "egg_rules.h"

#include "../level/level_square.h"
#include "encounter_fight.h"
#include "game_rules.h"
#include "pickup.h"
#include "pickup_bomb.h"
#include "square_chooser.h"
#include "square_delay.h"
#include "square_incubator.h"
#include "square_nest.h"

void InstallEggAndEncounterRules(GameRules& rules)
{
    registerSquareBehaviour(kFirstColouredNest, kFirstUncolouredNest + 3, &kNestSquare);
    registerSquareBehaviour(kFirstIncubator, kFirstIncubator + 3, &kIncubatorSquare);
    registerSquareBehaviour(kFirstDelay, kFirstDelay + 3, &kDelaySquare);

    rules.lookForFight = LookForFight;
    rules.tryPickup = TryPickup;
    rules.blowUp = BlowUp;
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
