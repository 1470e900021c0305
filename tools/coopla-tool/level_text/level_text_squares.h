// One square of the text format as a line of names ("pipe:L-R bomb"), the
// standard legend every level may use, and the symbols a dump gives squares.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/model/level.h"

// What a legend entry says about a square. Corners left out take the
// defaults of DefaultCorners once the whole level is known.
struct SquareSpec {
    std::array<TileLayer, kLayerCount> layers{};
    ObstacleCode obstacle = kNoObstacle;
    std::optional<CornerFlags> corners;
};

// Names separated by single spaces: the layers in order (inner empty layers
// as "empty", trailing ones left out, "empty" alone for an empty square),
// then the obstacle, then the corners when they differ from `defaultCorners`.
std::string DescribeSquare(const LevelSquare& square, CornerFlags defaultCorners);

// The reverse; an error text instead when a name is unknown or out of place.
struct SquareSpecResult {
    SquareSpec spec;
    std::string error; // empty on success
};
SquareSpecResult ParseSquareSpec(std::string_view description);

// The symbols every level knows without defining them, with their squares,
// for cells of one character. A level with wider cells writes each symbol's
// character that many times ("--" for a pipe:L-R in two-character cells).
struct StandardSymbol {
    char symbol;
    const char* description;
};
const std::vector<StandardSymbol>& StandardLegend();
std::optional<std::string> StandardDescription(std::string_view symbol);

// Symbols for a level's distinct square descriptions, in order of first
// appearance: standard symbols where they fit, a memorable letter for a
// tap, an exit and the like, else the next free one. All have the same
// length, the cell width, which grows past one character only when a level
// holds too many different squares.
struct DistinctSquare {
    std::string description;
    TileIndex mainTile = kEmptyTile; // its first non-empty layer's tile
};
struct SymbolAssignment {
    std::size_t cellWidth = 1;
    std::vector<std::string> symbols; // one per distinct square, in the same order
};
SymbolAssignment AssignSymbols(const std::vector<DistinctSquare>& squares);
