/*
 * Keeps the level picture current and puts it on screen each frame. Start marks every square dirty
 * and asks for a full level redraw. DrawLevel then repaints only the squares that need it, notes
 * their display cells as changed, and draws the effects on top. Effects never stay in the picture:
 * the squares under them are marked dirty, so the next DrawLevel paints over them. Show blackens
 * whatever a small level leaves uncovered and hands the picture to the view.
 */
#include "screens/game/play_area_drawing.h"

#include <algorithm>
#include <allegro.h>

#include "ground/settings/settings.h"
#include "level/drawing/level_picture.h"
#include "level/drawing/level_picture_view.h"
#include "platform/display/dirty_cells.h"
#include "platform/display/display_state.h"
#include "platform/display/level_view.h"
#include "screens/game/object_drawing.h"
#include "screens/game/panel_layout.h"
#include "simulation/objects/game_state.h"

void PlayAreaDrawing::Start(GameState& game)
{
    for (RunningSquare& square : game.squares) square.dirty = true;
    RequestFullLevelRedraw();
}

void PlayAreaDrawing::MarkSquaresUnder(GameState& game, int x, int y, int w, int h)
{
    // Turns the pixel rectangle into inclusive square ranges, clamped to the grid. x + w - 1 is
    // the last covered pixel, so a rectangle that ends exactly on a square boundary marks nothing
    // beyond it. An effect hanging off the level marks only squares inside it; for example x = -5
    // divides to 0 and is kept at 0.
    const int x0 = std::max(0, x / kSquareSize), y0 = std::max(0, y / kSquareSize);
    const int x1 = std::min(game.width() - 1, (x + w - 1) / kSquareSize);
    const int y1 = std::min(game.height() - 1, (y + h - 1) / kSquareSize);
    for (int sy = y0; sy <= y1; ++sy)
        for (int sx = x0; sx <= x1; ++sx) game.squareAt(sx, sy)->dirty = true;
}

void PlayAreaDrawing::DrawLevel(GameState& game, const SquareDrawContext& context)
{
    BITMAP* picture = LevelPicture();
    // Reset before the picture check, so a missing picture reports zero squares drawn.
    squaresDrawn_ = 0;
    if (!picture) return;
    for (RunningSquare& square : game.squares) {
        // A clean square is skipped unless its tiles ask for a redraw or it is the highlighted
        // square. The highlighted square is redrawn every frame.
        if (!square.dirty && !square.tiles->redraw && &square != context.highlighted) continue;
        DrawRunningSquare(picture, context, game, square, square.x * kSquareSize, square.y * kSquareSize);
        MarkSquareCell(square.x, square.y);
        ++squaresDrawn_;
    }
    for (const EffectSprite& effect : game.effects.slots) {
        if (!effect.inUse()) continue;
        // DrawEffect returns the rectangle it drew in level pixels. An empty rectangle means
        // nothing was drawn and nothing needs marking.
        const Rect drawn = DrawEffect(picture, effect);
        if (RectEmpty(drawn)) continue;
        const ViewPoint at = LevelToView(drawn.x, drawn.y);
        // Dirty cells are kept in view coordinates, so the rectangle is converted first. The
        // squares below take the unconverted level rectangle.
        if (Presentation.dirtyCellsOn) MarkRectCells({at.x, at.y, drawn.w, drawn.h});
        // Because the covered squares are marked dirty, the next DrawLevel repaints them and wipes
        // the effect unless the effect is drawn again.
        MarkSquaresUnder(game, drawn.x, drawn.y, drawn.w, drawn.h);
    }
}

void PlayAreaDrawing::Show(BITMAP* target, const GameState& game, bool fullRedraw)
{
    const int levelWidth = game.width() * kSquareSize;
    const int levelHeight = game.height() * kSquareSize;
    // The margins are painted only on a full redraw; on other frames they are left as they are.
    if (fullRedraw) {
        // Palette entry 0 is the mask colour: the empty area is painted black.
        if (levelWidth < kPlayAreaWidth)
            rectfill(target, levelWidth, 0, kPlayAreaWidth - 1, kPlayAreaHeight - 1, settings::black);
        // When the level is both narrower and shorter than the play area, the two fills overlap in
        // the bottom-right corner.
        if (levelHeight < kPlayAreaHeight)
            rectfill(target, 0, levelHeight, kPlayAreaWidth - 1, kPlayAreaHeight - 1, settings::black);
    }
    ShowLevelPicture(game.level, kPlayAreaWidth, kPlayAreaHeight);
}
