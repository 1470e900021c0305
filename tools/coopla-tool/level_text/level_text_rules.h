// What a level written by hand is held to: the construction set's placement,
// layer and obstacle rules, judged by the level model itself, and the corner
// flags a square takes when the text leaves them out.
#pragma once

#include <optional>
#include <string>

#include "level/model/level.h"

struct RuleBreak {
    int x = 0;
    int y = 0;
    std::string message;
};

// The first square, row by row, that the construction set could not have
// made, with the reason.
std::optional<RuleBreak> FindRuleBreak(const Level& level);

// The corner flags of square (x, y) when none are written: at every crossing
// of two diagonal pipes the up-left/down-right one lies on top, so the
// squares of the up-right/down-left diagonal carry the bits.
CornerFlags DefaultCorners(const Level& level, int x, int y);
