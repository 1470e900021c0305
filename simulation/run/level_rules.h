// The full game's rules: the one place that gathers what every kind of
// square, encounter, pickup, nest, incubator and delay installs. The game
// screen and coopla-tool play both start their levels with these.
#pragma once

#include "simulation/run/level_session.h"

LevelRules MakeLevelRules();
