#include "simulation/run/level_rules.h"

#include "simulation/eggs/egg_rules.h"
#include "simulation/squares/square_chooser.h"
#include "simulation/squares/square_tap.h"

LevelRules MakeLevelRules()
{
    LevelRules rules;
    // Square behaviours (taps, exits, interchanges, routing tiles, counters)
    // and the level's ducks.
    installSquareRules(rules.game);
    rules.actions.runTaps = runTaps;
    // Fights, pickups, nests, incubators and delays (these register their
    // squares with the chooser installed above).
    InstallEggAndEncounterRules(rules.game);
    rules.actions.releaseAllDelayedEggs = ReleaseAllDelayedEggsAction;
    return rules;
}
