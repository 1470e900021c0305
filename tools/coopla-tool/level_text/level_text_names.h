// The readable names of the level text format: one name per tile layer
// (tile and type), per obstacle and per set of corner flags. Names come from
// the tile catalogue's exit data, so they always agree with the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/model/level_square.h"

// "UL", "UR", "DL", "DR", "L", "R", "U", "D"; "?" for anything else.
const char* DirectionCode(Direction d);
std::optional<Direction> ParseDirectionCode(std::string_view code);

// "empty", "pipe:L-U", "nest:L-R:green", ... A layer without a readable name
// (a type its tile does not have) is written raw, as "tile:INDEX:TYPE".
std::string LayerName(const TileLayer& layer);
std::optional<TileLayer> ParseLayerName(std::string_view name);

// "bomb", "arrow:R", "key:red", ...; raw "obstacle:CODE" outside 1..37.
// Code 0 (no obstacle) has no name.
std::string ObstacleName(ObstacleCode code);
std::optional<ObstacleCode> ParseObstacleName(std::string_view name);

// "corners:UR+DL" or "corners:none".
std::string CornersName(CornerFlags corners);
std::optional<CornerFlags> ParseCornersName(std::string_view name);

// For an unknown name: what its family (the part before the first ':')
// expects, or a list of the families when the family is unknown too.
std::string NameHint(std::string_view name);
