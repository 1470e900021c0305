/*
 * Draws one square of a level: a background picked from the boards setting and the caller's
 * variant, then the square's layers in order, the corner overlay and the obstacle. The square's
 * redraw mark is cleared afterwards. The two public entry points differ only in whether the boards
 * carry shadows.
 */
#include "level/drawing/level_drawing_square.h"

#include "ground/settings/settings.h"
#include "level/model/level.h"
#include "level/drawing/level_drawing_boards.h"
#include "level/drawing/level_drawing_layers.h"
#include "level/drawing/level_drawing_shadows.h"

namespace {

enum class Background { Boards, BoardsWithShadows };

void DrawSquare(BITMAP* target, const LevelDrawingArt& art, Level& level, int x, int y, int px, int py,
                Background background)
{
    LevelSquare& square = level.Square(x, y);
    const bool boards = settings::levelbackgrounddraw != 0;
    // Shadows are only drawn on boards, so with levelbackgrounddraw off neither background variant
    // draws anything here.
    if (boards && background == Background::BoardsWithShadows) DrawBackgroundWithShadows(target, art, level, x, y, px, py);
    else if (boards) DrawBackgroundPiece(target, art, x, y, px, py);
    for (int i = 0; i < kLayerCount; ++i)
        DrawLayer(target, art, square.layers[static_cast<std::size_t>(i)], px, py, !boards && i == 0);
    DrawCornerOverlay(target, art, square.corners, px, py);
    DrawObstacle(target, art, square.obstacle, px, py);
    square.redraw = 0;
}

} // namespace

void DrawSquareStatic(BITMAP* target, const LevelDrawingArt& art, Level& level, int x, int y, int px, int py)
{
    DrawSquare(target, art, level, x, y, px, py, Background::Boards);
}

void DrawSquareWithShadows(BITMAP* target, const LevelDrawingArt& art, Level& level, int x, int y, int px, int py)
{
    DrawSquare(target, art, level, x, y, px, py, Background::BoardsWithShadows);
}
