// The level view: a window of the screen onto the level picture, scrolled by
// an offset in pixels that stays within the picture.
#pragma once

struct BITMAP;

constexpr int kSquareSize = 32;

struct ViewPoint {
    int x;
    int y;
};

// The full-size picture of the level (drawn by the level drawing); nullptr
// when no level is shown.
void SetLevelPicture(BITMAP* picture);
BITMAP* LevelPicture();

int ViewX();
int ViewY();
int ViewMaxX();
int ViewMaxY();
int ViewSquareX();
int ViewSquareY();

ViewPoint ViewToLevel(int x, int y);
ViewPoint LevelToView(int x, int y);
// The level square under view position (x, y).
ViewPoint ViewSquareAt(int x, int y);
// The view position of the top-left corner of the square under (x, y).
ViewPoint SnapToSquare(int x, int y);

// A view of width x height pixels onto the level picture, scrolled to (x, y)
// (kept within the picture).
void SetView(int width, int height, int x, int y);
void SetViewOffset(int x, int y);
void ScrollView(int dx, int dy);
// Scrolls only while the pointer touches the screen edge in that direction.
void EdgeScroll(int pointerX, int pointerY, int dx, int dy);

bool ViewMoved();
void ClearViewMoved();
