/*
 * Maps level squares to pieces of the board sheet and copies the chosen piece. The row depends on
 * the two board-offset settings and on which column pair the square is in.
 */
#include "level/drawing/level_drawing_boards.h"

#include <allegro.h>

#include "platform/display/level_view.h"
#include "ground/settings/settings.h"
#include "level/drawing/level_drawing_art.h"

namespace {

// Squares left of or above the level (shadow positions) still get a piece.
int Modulo(long long value, int divisor)
{
    // In C++ the result of % keeps the dividend's sign. Adding the divisor maps a negative
    // remainder into range: -3 % 16 is -3, which becomes 13.
    const long long r = value % divisor;
    return static_cast<int>(r < 0 ? r + divisor : r);
}

// Rounds down for negatives: -1 gives -1 and -3 gives -2. So columns -2 and -1 share a board just
// as 0 and 1 do.
long long FloorHalf(int x) { return x >= 0 ? x / 2 : -((-x + 1) / 2); }

} // namespace

BoardPiece BoardPieceOf(int x, int y)
{
    const long long initial = settings::levelbackgroundinitialboardoffset;
    const long long step = settings::levelbackgroundnewboardoffset;
    // Example: with initial 3, step 5 and square (5, 2), the column is 5 mod 2 = 1, FloorHalf is
    // 2, and the row is (2 + 3 + 10) mod 16 = 15.
    return {Modulo(x, kBoardSheetColumns), Modulo(y + initial + FloorHalf(x) * step, kBoardSheetRows)};
}

void DrawBackgroundPiece(BITMAP* target, const LevelDrawingArt& art, int x, int y, int px, int py)
{
    if (!art.boardSheet) return;
    const BoardPiece piece = BoardPieceOf(x, y);
    blit(art.boardSheet, target, piece.column * kSquareSize, piece.row * kSquareSize, px, py, kSquareSize,
         kSquareSize);
}
