/*
 * Copies the level picture to the drawing target each frame. After a full redraw request, the
 * whole view is copied for as many frames as there are pages, so every page buffer receives it.
 * Otherwise only the dirty cells are redrawn, limited to the columns and rows the level fills.
 */
#include "level/drawing/level_picture_view.h"

#include <algorithm>
#include <allegro.h>

#include "platform/display/dirty_cells.h"
#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/display/level_view.h"
#include "level/model/level.h"

namespace {

int gFullRedrawFrames = 0;

} // namespace

void RequestFullLevelRedraw() { gFullRedrawFrames = PageCount(); }

bool FullLevelRedrawPending() { return gFullRedrawFrames > 0; }

int VisibleCellColumns(int levelWidth)
{
    // An aligned view never shows part of the column after the last full one.
    const int grid = ViewX() % kSquareSize == 0 ? kDirtyColumns - 1 : kDirtyColumns;
    // A level narrower than the grid limits the columns; for example, 5 squares wide gives 5
    // columns.
    return std::clamp(levelWidth, 0, grid);
}

int VisibleCellRows(int levelHeight) { return std::clamp(levelHeight + 1, 0, kDirtyRows); }

Rect ShowLevelPicture(const Level& level, int viewWidth, int viewHeight)
{
    BITMAP* picture = LevelPicture();
    if (!picture || !DrawTarget) return {};
    if (gFullRedrawFrames > 0 || !Presentation.dirtyCellsOn) {
        if (gFullRedrawFrames > 0) --gFullRedrawFrames;
        // The size is cut at the picture's right and bottom edges. The returned area is clamped to
        // zero when the view lies past them.
        const int w = std::min(viewWidth, picture->w - ViewX());
        const int h = std::min(viewHeight, picture->h - ViewY());
        blit(picture, DrawTarget, ViewX(), ViewY(), 0, 0, w, h);
        return {0, 0, std::max(w, 0), std::max(h, 0)};
    }
    return RedrawDirtyCells(VisibleCellColumns(static_cast<int>(level.width)),
                            VisibleCellRows(static_cast<int>(level.height)));
}
