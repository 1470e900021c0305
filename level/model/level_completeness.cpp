/*
 * Decides whether a level can be played by running checks in a fixed order and stopping at the
 * first failure: a grid matching its size, matching openings between neighbours, a chickens tap,
 * an exit, and no spacewarp set with a single member. The group check runs the level check on each
 * level in turn and records the index of the first level that fails. DescribeCompleteness turns
 * any result into one line of text.
 */
#include "level/model/level_completeness.h"

#include "ground/text_format.h"
#include "level/model/level_group.h"
#include "level/model/level_queries.h"
#include "level/tiles/tile_catalogue.h"

namespace {

// The four directions each square answers for; the other four are checked
// from the neighbour's side.
constexpr Direction kForwardDirections[] = {DirUpRight, DirRight, DirDownRight, DirDown};

const char* DirectionName(Direction d)
{
    // Indexed by Direction value, so the order of the names must follow the enum; anything that is
    // not a direction reads "nowhere".
    static const char* const kNames[kDirectionCount] = {"up-left", "up-right", "down-left", "down-right",
                                                        "left",    "right",    "up",        "down"};
    return IsDirection(d) ? kNames[d] : "nowhere";
}

Completeness Problem(CompletenessRule rule, int x, int y, Direction d)
{
    Completeness result;
    result.rule = rule;
    result.x = x;
    result.y = y;
    result.direction = d;
    return result;
}

bool HoldsTileAnywhere(const Level& level, TileIndex tile)
{
    bool found = false;
    // The callback returns false on its first hit.
    ForEachTile(level, tile, [&](int, int, int) {
        found = true;
        return false;
    });
    return found;
}

} // namespace

Completeness CheckLevelComplete(const Level& level)
{
    // A grid whose length does not equal width times height counts as no grid, so Square never
    // reads past its end.
    if (!level.HasGrid() || level.grid.size() != static_cast<std::size_t>(level.width) * level.height)
        return Problem(CompletenessRule::NoGrid, -1, -1, NoDirection);
    const int width = static_cast<int>(level.width);
    const int height = static_cast<int>(level.height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const LevelSquare& square = level.Square(x, y);
            // Dead-end squares are left out, both as the checking square and as a neighbour.
            if (SquareHoldsTile(square, kDeadEnd)) continue;
            const ExitMask exits = SquareExits(square);
            // An opening off the level has nothing to answer it; the game
            // turns objects back at the edge.
            for (Direction d : kForwardDirections) {
                const DirectionStep s = StepOf(d);
                const LevelSquare* neighbour = level.SquareAt(x + s.dx, y + s.dy);
                if (!neighbour || SquareHoldsTile(*neighbour, kDeadEnd)) continue;
                const bool here = exits & DirectionBit(d);
                const bool there = SquareExits(*neighbour) & DirectionBit(Opposite(d));
                // Both openings or neither must be present; a mismatch either way is reported at
                // the checking square with the forward direction.
                if (here != there) return Problem(CompletenessRule::UnmatchedOpening, x, y, d);
            }
        }
    // The tap is checked first, so a level missing both the tap and the exit reports the tap.
    if (!HoldsTileAnywhere(level, kChickensTap)) return Problem(CompletenessRule::NoChickensTap, -1, -1, NoDirection);
    if (!HoldsTileAnywhere(level, kExit)) return Problem(CompletenessRule::NoExit, -1, -1, NoDirection);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const TileLayer& layer : level.Square(x, y).layers) {
                if (!IsSpacewarp(layer.tile)) continue;
                // Counts the layers in the spacewarp range carrying this layer's set; the layer
                // itself counts, so 1 means it is alone. The whole level is rescanned for each
                // spacewarp layer.
                if (CountTilesInRange(level, kFirstSpacewarp, kFirstSpacewarp + 7, layer.type) == 1) {
                    Completeness result = Problem(CompletenessRule::LoneSpacewarp, x, y, NoDirection);
                    result.spacewarpSet = layer.type;
                    return result;
                }
            }
    return {};
}

bool LevelIsComplete(const Level& level) { return CheckLevelComplete(level).complete(); }

Completeness CheckGroupComplete(const LevelGroup& group)
{
    if (group.levels.empty()) {
        Completeness result;
        result.rule = CompletenessRule::EmptyGroup;
        return result;
    }
    for (std::size_t i = 0; i < group.levels.size(); ++i) {
        Completeness result = CheckLevelComplete(*group.levels[i]);
        if (!result.complete()) {
            // Zero-based; the description adds 1, so position 1 reads "Level 2: ".
            result.levelPosition = static_cast<int>(i);
            return result;
        }
    }
    return {};
}

bool GroupIsComplete(const LevelGroup& group) { return CheckGroupComplete(group).complete(); }

std::string DescribeCompleteness(const Completeness& result)
{
    std::string text;
    switch (result.rule) {
    case CompletenessRule::Complete: text = "Complete."; break;
    case CompletenessRule::UnmatchedOpening:
        text = FormatText("Square (%d, %d) and its %s neighbour do not both open towards each other.", result.x,
                          result.y, DirectionName(result.direction));
        break;
    case CompletenessRule::NoChickensTap: text = "The level has no chickens tap."; break;
    case CompletenessRule::NoExit: text = "The level has no exit."; break;
    case CompletenessRule::LoneSpacewarp:
        // The set number is shown one-based: set 0 reads "#1".
        text = FormatText("Spacewarp set #%u has only one spacewarp, at (%d, %d).", result.spacewarpSet + 1,
                          result.x, result.y);
        break;
    case CompletenessRule::NoGrid: text = "The level has no squares."; break;
    case CompletenessRule::EmptyGroup: text = "The group has no levels."; break;
    }
    if (result.levelPosition >= 0) text = FormatText("Level %d: ", result.levelPosition + 1) + text;
    return text;
}
