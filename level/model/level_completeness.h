// Whether a level (or a group) can be played, and if not, why.
#pragma once

#include <string>

#include "level/model/level.h"

struct LevelGroup;

enum class CompletenessRule {
    Complete,
    UnmatchedOpening,  // (x, y) opens towards direction but its neighbour does not answer, or the reverse
    NoChickensTap,
    NoExit,
    LoneSpacewarp,     // spacewarp set `spacewarpSet` has exactly one spacewarp, at (x, y)
    NoGrid,
    EmptyGroup,
};

struct Completeness {
    CompletenessRule rule = CompletenessRule::Complete;
    int x = -1;
    int y = -1;
    Direction direction = NoDirection;
    TileType spacewarpSet = 0;
    int levelPosition = -1; // for a group: which level failed (0 = first)

    bool complete() const { return rule == CompletenessRule::Complete; }
};

Completeness CheckLevelComplete(const Level& level);
bool LevelIsComplete(const Level& level);
Completeness CheckGroupComplete(const LevelGroup& group);
bool GroupIsComplete(const LevelGroup& group);
// "Level 2: square (4, 7) opens right but the square there does not open left."
std::string DescribeCompleteness(const Completeness& result);
