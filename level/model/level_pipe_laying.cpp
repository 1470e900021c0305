/*
 * Answers whether a drag stroke can place the ordinary pipe joining two sides of a square, and
 * which side it could leave by next; nothing here changes the level.
 */
#include "level/model/level_pipe_laying.h"

#include "level/model/level_editing.h"
#include "level/tiles/tile_catalogue.h"

bool CanLayPipe(const Level& level, int x, int y, Direction to, Direction from)
{
    // Checks run in this order: square on the level, two distinct valid directions, a pipe for
    // that pair, a neighbour on the level, a free layer, then the layer rules.
    if (!level.Contains(x, y) || !IsDirection(to) || !IsDirection(from) || to == from) return false;
    const TileIndex pipe = Tiles().FindPipe(DirectionBit(to) | DirectionBit(from));
    if (pipe == NoTile) return false;
    const DirectionStep step = StepOf(to);
    if (!level.Contains(x + step.dx, y + step.dy)) return false;
    const LevelSquare& square = level.Square(x, y);
    const int layer = FirstEmptyLayer(square);
    return layer != kNoLayer && LayerRulesAllow(square, layer, pipe);
}

Direction NextLayableDirection(const Level& level, int x, int y, Direction start, Direction from)
{
    if (!IsDirection(start)) return NoDirection;
    for (int i = 0; i < kDirectionCount; ++i) {
        // The search wraps around; start 6 tries 6, 7, then 0 to 5.
        const Direction d = (start + i) % kDirectionCount;
        if (d != from && CanLayPipe(level, x, y, d, from)) return d;
    }
    return NoDirection;
}
