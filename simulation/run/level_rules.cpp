#include "level_rules.h"

#include "egg_rules.h"
#include "square_chooser.h"
#include "square_tap.h"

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
