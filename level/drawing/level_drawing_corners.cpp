/*
 * Colours a square's corner overlay by the pipes that cross its corners. CornerCrossingSchemes
 * looks at the side and vertical neighbours for a layer that opens towards each corner point.
 * DrawSquareCorners then groups the set corner bits by scheme and draws one overlay picture per
 * scheme.
 */
#include "level/drawing/level_drawing_corners.h"

#include "level/model/level.h"
#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_drawing_layers.h"
#include "level/tiles/tile_catalogue.h"

namespace {

Direction CornerTowards(int dx, int dy)
{
    // A negative dy picks an upper corner and a negative dx a left one; zero counts as right or
    // down.
    return dy < 0 ? (dx < 0 ? DirUpLeft : DirUpRight) : (dx < 0 ? DirDownLeft : DirDownRight);
}

// The scheme of the layer of square (x, y) that opens at corner c, if any.
bool SchemeOpeningAt(const Level& level, int x, int y, Direction c, ColourScheme* scheme)
{
    const LevelSquare* square = level.SquareAt(x, y);
    if (!square) return false;
    // The first layer that opens towards c decides the scheme; later layers are not looked at.
    for (const TileLayer& layer : square->layers) {
        if (layer.tile == kEmptyTile || !(Tiles().Exits(layer.tile) & DirectionBit(c))) continue;
        *scheme = layer.type == 0 ? 0 : ColourSchemeOf(layer.tile, layer.type);
        return true;
    }
    return false;
}

} // namespace

std::array<ColourScheme, 4> CornerCrossingSchemes(const Level& level, int x, int y)
{
    std::array<ColourScheme, 4> schemes{};
    for (Direction n = 0; n < 4; ++n) {
        // The neighbour beside corner n sits at (x+dx, y) and reaches the corner point towards
        // (-dx, dy). The neighbour above or below sits at (x, y+dy) and reaches it towards (dx,
        // -dy).
        const DirectionStep s = StepOf(n);
        ColourScheme& scheme = schemes[static_cast<std::size_t>(n)];
        // The vertical neighbour is asked only when the side one has no opening. A scheme that
        // neither sets stays 0 from the value-initialised array.
        if (!SchemeOpeningAt(level, x + s.dx, y, CornerTowards(-s.dx, s.dy), &scheme))
            SchemeOpeningAt(level, x, y + s.dy, CornerTowards(s.dx, -s.dy), &scheme);
    }
    return schemes;
}

void DrawSquareCorners(BITMAP* target, const LevelDrawingArt& art, const Level& level, int x, int y, int px, int py)
{
    CornerFlags left = level.Square(x, y).corners & kCornerBits;
    if (left == 0) return;
    const std::array<ColourScheme, 4> schemes = CornerCrossingSchemes(level, x, y);
    while (left != 0) {
        // The lowest bit left, with every other bit that shares its scheme.
        Direction first = 0;
        while (!(left & DirectionBit(first))) ++first;
        const ColourScheme scheme = schemes[static_cast<std::size_t>(first)];
        CornerFlags group = 0;
        // The loop starts at first, so each group holds at least that bit and the outer loop
        // always ends. For example, corners 0 and 2 sharing one scheme and corner 1 using another
        // give two pictures, the first covering corners 0 and 2 together.
        for (Direction n = first; n < 4; ++n)
            if ((left & DirectionBit(n)) && schemes[static_cast<std::size_t>(n)] == scheme) group |= DirectionBit(n);
        DrawTilePicture(target, art, art.corners[group], scheme, px, py, false);
        left &= ~group;
    }
}
