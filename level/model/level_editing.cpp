/*
 * Edits a level one square at a time: placing and removing tiles in layers, reordering layers, and
 * setting, turning or removing obstacles. It also switches interchanges, mirrors or turns whole
 * squares, and clears rectangles. Most edits mark the square for redraw and drop an obstacle that
 * its new layers no longer allow. Placing and emptying a layer pass the openings that appeared or
 * went to the corner update, keeping the corner flags in step. The rule checks (edge, layer,
 * spacewarp count) run before any change, so a refused placement leaves the level as it was.
 */
#include "level/model/level_editing.h"

#include <algorithm>

#include "level/model/level_corners.h"
#include "level/model/level_queries.h"

namespace {

ExitMask OffLevelMask(const Level& level, int x, int y)
{
    ExitMask mask = 0;
    // A square on a one-wide or one-high level gets both opposite sides.
    if (y == 0) mask |= kTopSideMask;
    if (y == static_cast<int>(level.height) - 1) mask |= kBottomSideMask;
    if (x == 0) mask |= kLeftSideMask;
    if (x == static_cast<int>(level.width) - 1) mask |= kRightSideMask;
    return mask;
}

void DropObstacleIfNotAllowed(LevelSquare& square)
{
    if (square.obstacle != kNoObstacle && !ObstacleAllowedOnSquare(square, square.obstacle)) {
        square.obstacle = kNoObstacle;
        square.redraw = -1;
    }
}

void EmptyLayer(Level& level, int x, int y, int layer)
{
    LevelSquare& square = level.Square(x, y);
    // The exits are read before the layer is cleared, so the corner update knows which openings
    // went.
    const ExitMask removed = Tiles().Exits(square.layers[static_cast<std::size_t>(layer)].tile);
    square.layers[static_cast<std::size_t>(layer)] = TileLayer{};
    square.redraw = -1;
    CornersAfterRemoving(level, x, y, removed);
}

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

} // namespace

bool EdgeRulesAllow(const Level& level, int x, int y, TileIndex tile)
{
    if (!level.Contains(x, y) || !IsPlaceableTile(tile) || tile == kEmptyTile) return false;
    // Chickens taps go only in column 0, duck-egg taps only in row 0, exits only in the last
    // column; dead ends skip the opening test, while every other tile may not open off the level.
    if (tile == kChickensTap && x != 0) return false;
    if (tile == kDucksEggsTap && y != 0) return false;
    if (tile == kExit && x != static_cast<int>(level.width) - 1) return false;
    if (tile == kDeadEnd) return true;
    return !(Tiles().Exits(tile) & OffLevelMask(level, x, y));
}

bool PlacementRulesAllow(const Level& level, int x, int y, TileIndex tile, TileType type, int replacingLayer)
{
    if (!EdgeRulesAllow(level, x, y, tile)) return false;
    if (IsSpacewarp(tile)) {
        // At most two spacewarps per set; a layer being replaced that holds the same set is not
        // counted, so replacing one of a full pair gives 1 and is allowed.
        std::uint32_t count = CountTilesInRange(level, kFirstSpacewarp, kFirstSpacewarp + 7, type);
        const LevelSquare& here = level.Square(x, y);
        if (ValidLayer(replacingLayer)) {
            const TileLayer& old = here.layers[static_cast<std::size_t>(replacingLayer)];
            if (IsSpacewarp(old.tile) && old.type == type) --count;
        }
        if (count >= 2) return false;
    }
    return true;
}

int PlaceObject(Level& level, int x, int y, ObjectIndex object, TileType type, int layer)
{
    if (!level.Contains(x, y)) return kNoLayer;
    LevelSquare& square = level.Square(x, y);
    // Objects in the obstacle range become the square's obstacle; the result is the topmost layer,
    // or kNoLayer when the obstacle was refused.
    if (object >= kFirstObstacleObject && object <= kLastObject)
        return SetObstacle(level, x, y, ObstacleOfObject(object)) ? TopmostLayer(square) : kNoLayer;

    const TileIndex tile = object;
    if (layer == kNoLayer) layer = FirstEmptyLayer(square);
    if (!ValidLayer(layer) || !LayerRulesAllow(square, layer, tile) ||
        !PlacementRulesAllow(level, x, y, tile, type, layer))
        return kNoLayer;
    // An occupied layer is emptied first, so its openings go through the removal corner update
    // before the placing update runs.
    if (square.layers[static_cast<std::size_t>(layer)].tile != kEmptyTile) EmptyLayer(level, x, y, layer);
    square.layers[static_cast<std::size_t>(layer)] = TileLayer{tile, type, 0};
    square.redraw = -1;
    DropObstacleIfNotAllowed(square);
    CornersAfterPlacing(level, x, y, Tiles().Exits(tile));
    return layer;
}

int RemoveLayer(Level& level, int x, int y, int layer)
{
    if (!level.Contains(x, y)) return kNoLayer;
    LevelSquare& square = level.Square(x, y);
    if (layer == kNoLayer) {
        // Without a given layer, an obstacle is removed first; only when there is none does the
        // first non-empty layer go.
        if (RemoveObstacle(level, x, y)) return kObstacleRemoved;
        layer = FirstNonEmptyLayer(square);
    }
    if (!ValidLayer(layer) || square.layers[static_cast<std::size_t>(layer)].tile == kEmptyTile) return kNoLayer;
    EmptyLayer(level, x, y, layer);
    DropObstacleIfNotAllowed(square);
    return layer;
}

void ExchangeLayers(Level& level, int x, int y, int a, int b)
{
    if (!level.Contains(x, y) || !ValidLayer(a) || !ValidLayer(b)) return;
    LevelSquare& square = level.Square(x, y);
    // No corner update, because the square's layers, and so its openings, stay the same.
    std::swap(square.layers[static_cast<std::size_t>(a)], square.layers[static_cast<std::size_t>(b)]);
    square.redraw = -1;
    DropObstacleIfNotAllowed(square);
}

void MoveLayer(Level& level, int x, int y, int from, int to)
{
    if (!level.Contains(x, y) || !ValidLayer(from) || !ValidLayer(to)) return;
    LevelSquare& square = level.Square(x, y);
    auto& layers = square.layers;
    // Moves one layer and shifts those between: from 1 to 3 turns [a,b,c,d] into [a,c,d,b], and
    // from 3 to 1 turns it into [a,d,b,c].
    if (from < to) std::rotate(layers.begin() + from, layers.begin() + from + 1, layers.begin() + to + 1);
    else std::rotate(layers.begin() + to, layers.begin() + from, layers.begin() + from + 1);
    square.redraw = -1;
    DropObstacleIfNotAllowed(square);
}

bool SetObstacle(Level& level, int x, int y, ObstacleCode code)
{
    LevelSquare* square = level.SquareAt(x, y);
    // Setting the obstacle it already has counts as no change.
    if (!square || square->obstacle == code || !ObstacleAllowedOnSquare(*square, code)) return false;
    square->obstacle = code;
    square->redraw = -1;
    return true;
}

bool RemoveObstacle(Level& level, int x, int y)
{
    LevelSquare* square = level.SquareAt(x, y);
    if (!square || square->obstacle == kNoObstacle) return false;
    square->obstacle = kNoObstacle;
    square->redraw = -1;
    return true;
}

bool TurnObstacle(Level& level, int x, int y)
{
    LevelSquare* square = level.SquareAt(x, y);
    if (!square) return false;
    const ObstacleCode code = square->obstacle;
    const Direction d = ObstacleDirection(code);
    if (!IsDirection(d)) return false;
    // Non-duck obstacles reverse; a duck takes the exit that its topmost tile gives for entry from
    // d, and fails when there is no tile, no exit or no change.
    Direction turned = Opposite(d);
    if (IsDuck(code)) {
        const int top = TopmostLayer(*square);
        turned = top == kNoLayer ? NoDirection
                                 : Tiles().ExitOfEntry(square->layers[static_cast<std::size_t>(top)].tile, d);
    }
    if (!IsDirection(turned) || turned == d) return false;
    square->obstacle = WithDirection(code, turned);
    square->redraw = -1;
    return true;
}

int SwitchInterchange(Level& level, int x, int y, int layer, TileType onlyType)
{
    LevelSquare* square = level.SquareAt(x, y);
    if (!square) return kNoLayer;
    if (layer == kNoLayer) {
        // With no layer given, the first interchange layer of the wanted type is used.
        for (int i = 0; i < kLayerCount && layer == kNoLayer; ++i) {
            const TileLayer& l = square->layers[static_cast<std::size_t>(i)];
            if (IsInterchangeFamily(l.tile) && (onlyType == kAnyType || l.type == onlyType)) layer = i;
        }
    }
    if (!ValidLayer(layer) || !SwitchInterchangeTile(&square->layers[static_cast<std::size_t>(layer)].tile))
        return kNoLayer;
    square->redraw = -1;
    return layer;
}

bool TransformSquare(LevelSquare& square, TileMapping mapping)
{
    // Works on a copy, so a layer with no counterpart leaves the square untouched.
    LevelSquare result = square;
    const bool mirror = mapping == TileMapping::MirrorLeftRight || mapping == TileMapping::MirrorTopBottom;
    for (TileLayer& layer : result.layers) {
        const TileIndex counterpart = Tiles().Counterpart(layer.tile, mapping);
        if (counterpart == NoTile) return false;
        // FlipType runs on the old tile, before it is replaced by its counterpart, and only for
        // mirrors.
        if (mirror) FlipType(layer.tile, &layer.type);
        layer.tile = counterpart;
    }
    const DirectionMap map = DirectionMapOf(mapping);
    const Direction d = ObstacleDirection(result.obstacle);
    if (IsDirection(d)) result.obstacle = WithDirection(result.obstacle, MapDirection(map, d));
    result.corners = MapCornerFlags(map, result.corners);
    result.redraw = -1;
    square = result;
    return true;
}

void ClearRectangle(Level& level, int x, int y, int width, int height)
{
    if (!level.HasGrid() || width <= 0 || height <= 0) return;
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + width - 1, static_cast<int>(level.width) - 1);
    const int y1 = std::min(y + height - 1, static_cast<int>(level.height) - 1);
    const auto inside = [&](int col, int row) { return col >= x0 && col <= x1 && row >= y0 && row <= y1; };
    // The bits of the squares around that point across a corner: into the
    // rectangle they go, out of it (from its border squares) they stay.
    const auto pointsInto = [&](int col, int row, Direction n, bool wantInside) {
        const DirectionStep s = StepOf(n);
        return level.Contains(col + s.dx, row + s.dy) && inside(col + s.dx, row + s.dy) == wantInside;
    };
    // The loop also visits the ring of squares one outside the rectangle, whose corner bits may
    // point into it.
    for (int row = y0 - 1; row <= y1 + 1; ++row)
        for (int col = x0 - 1; col <= x1 + 1; ++col) {
            LevelSquare* square = level.SquareAt(col, row);
            if (!square) continue;
            const bool in = inside(col, row);
            CornerFlags kept = 0;
            for (Direction n = 0; n < 4; ++n)
                if ((square->corners & DirectionBit(n)) && pointsInto(col, row, n, !in) == in) kept |= DirectionBit(n);
            if (in) {
                ClearSquare(*square);
                square->corners = kept;
            } else if (kept != square->corners) {
                square->corners = kept;
                square->redraw = -1;
            }
        }
}
