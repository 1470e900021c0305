/*
 * Keeps one bitmap the size of the level that holds every square's background with its shadows,
 * built once by Build and then patched square by square. Build frees any earlier picture and draws
 * each square row by row. RefreshShadowsOf redraws only the squares whose shadow sources include a
 * changed square, and CopySquare blits one square out to the screen's target. With the setting
 * off, or with a level that has no grid, there is no picture, and RefreshShadowsOf and CopySquare
 * then do nothing.
 */
#include "screens/game/level_background.h"

#include <allegro.h>

#include "ground/settings/settings.h"
#include "level/drawing/level_drawing_shadows.h"
#include "level/model/level.h"
#include "platform/display/display_state.h"
#include "platform/display/level_view.h"

LevelBackground::LevelBackground() = default;

// The class owns the bitmap and copying is deleted, so the destructor is the one place it is
// freed.
LevelBackground::~LevelBackground() { Clear(); }

void LevelBackground::Clear()
{
    if (picture_) destroy_bitmap(picture_);
    // Nulling after destroying lets Clear run again safely, because Build calls it first and the
    // destructor calls it last.
    picture_ = nullptr;
}

ResultCode LevelBackground::Build(const Level& level, const LevelDrawingArt& art)
{
    Clear();
    // No picture is not an error; callers ask HasPicture to find out.
    if (!settings::levelbackgrounddraw || !level.HasGrid()) return RESULT_OK;
    picture_ = create_bitmap_ex(InternalDepth, static_cast<int>(level.width) * kSquareSize,
                                static_cast<int>(level.height) * kSquareSize);
    // On failure picture_ stays null, so the screen goes on as if there were no background.
    if (!picture_) return ERR_NO_MEMORY;
    for (int y = 0; y < static_cast<int>(level.height); ++y)
        for (int x = 0; x < static_cast<int>(level.width); ++x) DrawSquare(level, art, x, y);
    return RESULT_OK;
}

void LevelBackground::DrawSquare(const Level& level, const LevelDrawingArt& art, int x, int y)
{
    DrawBackgroundWithShadows(picture_, art, level, x, y, x * kSquareSize, y * kSquareSize);
}

void LevelBackground::RefreshShadowsOf(const Level& level, const LevelDrawingArt& art, int x, int y)
{
    if (!picture_) return;
    // A shadow falls at most a few squares away: look at the squares whose
    // shadow sources hold (x, y).
    const IntCoord offset = settings::shadowoffset;
    // The reach is the offset in whole squares plus one, so a shadow straddling two squares is
    // covered: offset.x = -5 gives 5 / kSquareSize + 1, which is 1 whenever 5 is less than a
    // square.
    const int reachX = (offset.x < 0 ? -offset.x : offset.x) / kSquareSize + 1;
    const int reachY = (offset.y < 0 ? -offset.y : offset.y) / kSquareSize + 1;
    // The window extends on both sides of (x, y) because the offset's sign decides which way
    // shadows fall.
    for (int ty = y - reachY; ty <= y + reachY; ++ty)
        for (int tx = x - reachX; tx <= x + reachX; ++tx) {
            if (!level.Contains(tx, ty)) continue;
            const ShadowSources sources = ShadowSourcesOf(tx, ty, offset.x, offset.y);
            // A square is redrawn only when (x, y) lies inside the rectangle of squares that cast
            // shadows onto it.
            if (x >= sources.column0 && x <= sources.column1 && y >= sources.row0 && y <= sources.row1)
                DrawSquare(level, art, tx, ty);
        }
}

void LevelBackground::CopySquare(BITMAP* target, int x, int y, int px, int py) const
{
    if (picture_) blit(picture_, target, x * kSquareSize, y * kSquareSize, px, py, kSquareSize, kSquareSize);
}
