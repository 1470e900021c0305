// The play area of a frame: squares that changed are drawn into the level
// picture, the effects over them, and what the view shows of it is copied
// to the screen; the area beside and below a small level stays black.
#pragma once

#include "screens/game/square_drawing.h"

struct BITMAP;
class GameState;

class PlayAreaDrawing {
public:
    // A new level: the squares of the level picture are all drawn anew.
    void Start(GameState& game);
    // Draws the changed squares and the effects into the level picture;
    // squares under an effect are drawn again next frame, which wipes it.
    void DrawLevel(GameState& game, const SquareDrawContext& context);
    // Copies the view to target; on a full redraw also blackens what lies
    // right of and below the level.
    void Show(BITMAP* target, const GameState& game, bool fullRedraw);

    // How many squares the last DrawLevel drew (for the debug lines).
    int squaresDrawn() const { return squaresDrawn_; }

private:
    void MarkSquaresUnder(GameState& game, int x, int y, int w, int h);
    int squaresDrawn_ = 0;
};
