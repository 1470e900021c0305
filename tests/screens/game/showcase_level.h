// Showcase level 7, "Level crossing": won only with the player's help (switch
// the interchange at (8, 1), let the egg out of the delay at (4, 1)).
#pragma once

#include "tests/tools/showcase_text.h"

inline const Level& LevelCrossing()
{
    static const std::unique_ptr<LevelGroup> group = ReadShowcaseGroup();
    return *group->levels.at(6);
}

constexpr int kCrossingInterchangeX = 8, kCrossingInterchangeY = 1;
constexpr int kCrossingDelayX = 4, kCrossingDelayY = 1;
