/*
 * Keeps the state of one level view: the level picture, the scroll offset, its limits and a moved
 * flag. SetView derives the limits from the picture and view sizes. Every later move goes through
 * MoveTo, which clamps to those limits and raises the flag only on a real change; the caller reads
 * and clears the flag. Conversions between view and level coordinates add or subtract the offset.
 */
#include "platform/display/level_view.h"

#include <algorithm>
#include <allegro.h>

#include "platform/display/display_state.h"

namespace {

struct ViewState {
    BITMAP* picture = nullptr;
    int x = 0;
    int y = 0;
    int maxX = 0;
    int maxY = 0;
    bool moved = false;
};

ViewState gView;

// Floor division, so that positions left of or above the level still find
// the square they lie in.
int SquareOf(int pixel) { return pixel >= 0 ? pixel / kSquareSize : -((-pixel + kSquareSize - 1) / kSquareSize); }

void MoveTo(int x, int y)
{
    x = std::clamp(x, 0, gView.maxX);
    y = std::clamp(y, 0, gView.maxY);
    // An unchanged position leaves the flag down, so scrolling against an edge does not count as a
    // move.
    if (x == gView.x && y == gView.y) return;
    gView.x = x;
    gView.y = y;
    gView.moved = true;
}

} // namespace

void SetLevelPicture(BITMAP* picture) { gView.picture = picture; }
BITMAP* LevelPicture() { return gView.picture; }

int ViewX() { return gView.x; }
int ViewY() { return gView.y; }
int ViewMaxX() { return gView.maxX; }
int ViewMaxY() { return gView.maxY; }
int ViewSquareX() { return gView.x / kSquareSize; }
int ViewSquareY() { return gView.y / kSquareSize; }

ViewPoint ViewToLevel(int x, int y) { return {x + gView.x, y + gView.y}; }
ViewPoint LevelToView(int x, int y) { return {x - gView.x, y - gView.y}; }

// With offset 0, x -1 gives square -1 and x 31 gives square 0, because SquareOf floors.
ViewPoint ViewSquareAt(int x, int y) { return {SquareOf(x + gView.x), SquareOf(y + gView.y)}; }

ViewPoint SnapToSquare(int x, int y)
{
    const ViewPoint square = ViewSquareAt(x, y);
    return LevelToView(square.x * kSquareSize, square.y * kSquareSize);
}

void SetView(int width, int height, int x, int y)
{
    const int pictureWidth = gView.picture ? gView.picture->w : 0;
    const int pictureHeight = gView.picture ? gView.picture->h : 0;
    // A picture no larger than the view gives limit 0. For example, a 1000-wide picture in a
    // 640-wide view gives maxX 360. The offset is set directly here without raising the moved
    // flag.
    gView.maxX = std::max(0, pictureWidth - width);
    gView.maxY = std::max(0, pictureHeight - height);
    // An offset past the picture would show whatever lies beyond it.
    gView.x = std::clamp(x, 0, gView.maxX);
    gView.y = std::clamp(y, 0, gView.maxY);
}

void SetViewOffset(int x, int y) { MoveTo(x, y); }

void ScrollView(int dx, int dy) { MoveTo(gView.x + dx, gView.y + dy); }

void EdgeScroll(int pointerX, int pointerY, int dx, int dy)
{
    // Only a pointer on the outermost column or row of the 640x480 picture scrolls, and only
    // toward that edge. For example, pointer x 0 with dx -4 scrolls left, but pointer x 0 with dx
    // 4 does nothing.
    const bool left = dx < 0 && pointerX == 0;
    const bool right = dx > 0 && pointerX == InternalWidth - 1;
    const bool up = dy < 0 && pointerY == 0;
    const bool down = dy > 0 && pointerY == InternalHeight - 1;
    ScrollView(left || right ? dx : 0, up || down ? dy : 0);
}

bool ViewMoved() { return gView.moved; }
void ClearViewMoved() { gView.moved = false; }
