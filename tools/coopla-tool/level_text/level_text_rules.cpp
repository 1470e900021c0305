/*
 * Checks a level square by square against the construction set's placement, layer and obstacle
 * rules and returns the first square that breaks one, with a readable reason. The model decides
 * what is allowed; PlacementReason and ObstacleReason only turn a refusal into words, testing the
 * known cases in order and falling back to a general message. DefaultCorners derives the corner
 * flags a square takes when the text gives none, from the model's covered and crossing corners.
 */
#include "tools/coopla-tool/level_text/level_text_rules.h"

#include "ground/text_format.h"
#include "level/model/level_corners.h"
#include "level/model/level_editing.h"
#include "level/model/level_queries.h"
#include "level/tiles/tile_catalogue.h"
#include "tools/coopla-tool/level_text/level_text_names.h"

namespace {

// Why the model refused a tile here; the decision itself is the model's.
std::string PlacementReason(const Level& level, int x, int y, const TileLayer& layer)
{
    // Only called after PlacementRulesAllow has refused the layer, so the last return applies when
    // none of the specific cases below matches.
    const std::string name = LayerName(layer);
    if (layer.tile == kChickensTap && x != 0) return name + " stands only in the first column (x = 0)";
    if (layer.tile == kDucksEggsTap && y != 0) return name + " stands only in the top row (y = 0)";
    if (layer.tile == kExit && x != static_cast<int>(level.width) - 1)
        return FormatText("%s stands only in the last column (x = %u)", name.c_str(), level.width - 1);
    // The count covers the tiles from kFirstSpacewarp to kFirstSpacewarp + 7 that have this
    // layer's type, so more than two with type 0 is reported as set 1.
    if (IsSpacewarp(layer.tile) && CountTilesInRange(level, kFirstSpacewarp, kFirstSpacewarp + 7, layer.type) > 2)
        return FormatText("spacewarp set %u has more than two spacewarps", layer.type + 1);
    return name + " has an opening that leads off the level";
}

// The checks run from the most basic down, so a code that is not an obstacle at all is reported as
// such before any top-layer requirement.
std::string ObstacleReason(ObstacleCode code)
{
    const std::string name = ObstacleName(code);
    if (!IsObstacle(code)) return name + " is not an obstacle of the game";
    if (IsArrow(code) || IsDuck(code))
        return name + " needs a straight pipe along its direction as the square's top layer";
    if (IsSplitterArrow(code)) return name + " needs a splitter as the square's top layer";
    if (IsEggColour(code)) return name + " needs an uncoloured nest as the square's top layer";
    return name + " needs a straight pipe (L-R, U-D, UL-DR or UR-DL) as the square's top layer";
}

// Layers are checked in order and the first failure wins; for each non-empty layer the order is
// placeable tile, type range, sharing with the other layers, then placement. The obstacle is
// judged only after all four layers pass.
std::optional<std::string> SquareRuleBreak(const Level& level, int x, int y)
{
    const LevelSquare& square = level.Square(x, y);
    for (int i = 0; i < kLayerCount; ++i) {
        const TileLayer& layer = square.layers[static_cast<std::size_t>(i)];
        const std::string name = LayerName(layer);
        if (layer.tile == kEmptyTile) {
            // An empty layer may not carry a type, and no further checks apply to it.
            if (layer.type != 0) return FormatText("layer %d: an empty layer has type 0", i + 1);
            continue;
        }
        if (!IsPlaceableTile(layer.tile)) return FormatText("layer %d: %s is not a placeable tile", i + 1, name.c_str());
        // Types count from 0, so a tile with 3 types accepts types 0, 1 and 2 only.
        if (layer.type >= TypeCount(layer.tile))
            return FormatText("layer %d: %s: tile %d has only %u types", i + 1, name.c_str(), layer.tile,
                              TypeCount(layer.tile));
        if (!LayerRulesAllow(square, i, layer.tile))
            return FormatText("layer %d: %s cannot share its square: only ordinary pipes share one, each tile once "
                              "and no two opening on the same edge",
                              i + 1, name.c_str());
        if (!PlacementRulesAllow(level, x, y, layer.tile, layer.type, i))
            return FormatText("layer %d: %s", i + 1, PlacementReason(level, x, y, layer).c_str());
    }
    if (square.obstacle != kNoObstacle && !ObstacleAllowedOnSquare(square, square.obstacle))
        return ObstacleReason(square.obstacle);
    return std::nullopt;
}

} // namespace

// y is the outer loop, so the first break found is the first in reading order: row 0 left to
// right, then row 1.
std::optional<RuleBreak> FindRuleBreak(const Level& level)
{
    for (int y = 0; y < static_cast<int>(level.height); ++y)
        for (int x = 0; x < static_cast<int>(level.width); ++x)
            if (std::optional<std::string> reason = SquareRuleBreak(level, x, y))
                return RuleBreak{x, y, std::move(*reason)};
    return std::nullopt;
}

CornerFlags DefaultCorners(const Level& level, int x, int y)
{
    // Where one diagonal pipe passes a corner its neighbours' bits are set, as
    // laying it in the construction set does; at a crossing the up-right to
    // down-left pipe lies on top unless the text says otherwise.
    const CornerFlags crossing = CrossingCorners(level, x, y);
    // Corners covered by a single diagonal pipe keep their bits; of the corners where two
    // diagonals cross, only the up-right and down-left bits survive. For example, a crossing with
    // all four diagonal bits set contributes just those two.
    return (CoveredCorners(level, x, y) & ~crossing) |
           (crossing & (DirectionBit(DirUpRight) | DirectionBit(DirDownLeft)));
}
