// How the commands report a level's completeness.
#pragma once

#include <string>

#include "level/model/level_completeness.h"

// A short name of the failing rule ("unmatched-opening", ...), for scripts.
const char* RuleName(CompletenessRule rule);
// "level 2 \"Name\"".
std::string LevelLabel(const Level& level, std::size_t position);
// "incomplete: <the model's explanation> [rule-name]".
std::string IncompletenessText(const Completeness& result);
