#pragma once

#include <array>
#include <vector>

#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_index.h"
#include "tools/assetgen/lib/tiles/tiles_preview_support.h"

namespace assetgen::tilepreview {

// The tile pictures as the tile loader leaves them: NOCI pictures composed
// from their control pipe (row 36) and interchange part, keys and lay-egg
// colours copied into their four colours.
class PreviewTiles {
public:
    PreviewTiles(const PreviewKit& kit, DATAFILE* tiles, DATAFILE* faces);
    BITMAP* picture(int object) const;
    BITMAP* face(int object) const { return bitmapOf(faces_, object); }
    BITMAP* obstacle(ObstacleCode code) const;
    const PreviewKit& kit() const { return kit_; }

private:
    const PreviewKit& kit_;
    DATAFILE* tiles_;
    DATAFILE* faces_;
    std::vector<BitmapPtr> noci_;
    std::vector<BitmapPtr> keys_;
    std::vector<BitmapPtr> eggColours_;
};

struct Layer {
    TileIndex tile = 0;
    TileType type = 0;
};

// One square of a level: up to four layers, an obstacle and corner flags;
// `play` adds what the game screen draws over special squares (with a
// made-up state: a few eggs in incubators, a lock on exits, numbers on
// counters).
struct PreviewSquare {
    std::vector<Layer> layers;
    ObstacleCode obstacle = kNoObstacle;
    int corners = 0;
    bool play = true;
    int face = -1;          // incubators: a cptanim.dat object to show, or -1
    bool duckMode = false;  // incubators: picture 166 instead of 165
};

void drawSquare(BITMAP* target, int x, int y, const PreviewSquare& square, const PreviewTiles& tiles);

}  // namespace assetgen::tilepreview
