// The wooden boards under a level: a sheet of 2 columns by 16 rows of 32 by
// 32 pieces. Each pair of level columns shares a board; the next pair starts
// further down the sheet, so neighbouring boards do not line up.
#pragma once

struct BITMAP;
struct LevelDrawingArt;

constexpr int kBoardSheetColumns = 2;
constexpr int kBoardSheetRows = 16;

struct BoardPiece {
    int column;
    int row;
    bool operator==(const BoardPiece&) const = default;
};

// The piece under square (x, y), from the levelbackground*boardoffset settings.
BoardPiece BoardPieceOf(int x, int y);

// Copies the piece of square (x, y) to (px, py) of target (nothing without a
// board sheet).
void DrawBackgroundPiece(BITMAP* target, const LevelDrawingArt& art, int x, int y, int px, int py);
