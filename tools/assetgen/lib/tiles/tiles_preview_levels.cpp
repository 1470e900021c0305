#include "tools/assetgen/lib/tiles/tiles_preview_levels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "level/tiles/tile_catalogue.h"

namespace assetgen::tilepreview {

namespace {

struct Placed {
    int x, y;
    TileIndex tile;
    TileType type;
    ObstacleCode obstacle = kNoObstacle;
};

struct TestLevel {
    const char* title;
    int width, height;
    std::vector<Placed> squares;
};

// Chickens from the tap fork at a PCI interchange, one way past a nest to
// an FCI interchange, the other over an incubator; ducks' eggs come down
// from the top; the two diagonals below the FCI cross at a corner.
const TestLevel kPlumbing{"Test level 1: taps, interchanges, a corner crossing, an exit",
                          8,
                          5,
                          {{0, 1, kChickensTap, 0},
                           {1, 1, 1, 0, kFirstKey},
                           {2, 1, 38, 1},
                           {3, 0, 16, 1},
                           {4, 0, 120, 2},
                           {5, 0, 6, 1},
                           {5, 1, 2, 0, kFirstDuck + DirDown},
                           {6, 0, kDucksEggsTap, 0},
                           {6, 1, 2, 2},
                           {6, 2, 17, 2},
                           {3, 2, 15, 3},
                           {4, 2, 112, 2},
                           {5, 2, 36, 3},
                           {6, 3, 15, 0},
                           {7, 3, kExit, 2},
                           {5, 3, 8, 2},
                           {4, 4, 13, 0},
                           {3, 4, 1, 0, kFirstArrow + DirLeft},
                           {2, 4, kDeadEnd, 0}}};

// Chickens wait at a delay, split at a two-output separator, count, turn at
// the splitter; a five-output separator sends them on to the exit, a
// spacewarp, a dead-end and a NOCI interchange.
const TestLevel kRouting{"Test level 2: delay, separators, counter, splitter, spacewarps, NOCI",
                         7,
                         4,
                         {{0, 1, kChickensTap, 0},
                          {1, 1, 124, 0},
                          {2, 1, 140, 0},
                          {3, 0, 16, 0},
                          {4, 0, 152, 3},
                          {5, 0, 6, 0},
                          {5, 1, kSplitter, 1, kFirstSplitterArrow + DirRight},
                          {6, 1, 132, 1},
                          {3, 1, 133, 1},
                          {4, 1, 86, 0},
                          {3, 2, 15, 0},
                          {4, 2, 148, 0},
                          {5, 2, 1, 0},
                          {6, 2, kExit, 1},
                          {4, 3, kDeadEnd, 1},
                          {5, 3, 128, 2},
                          {3, 3, 116, 1, kFirstEggColour + 2},
                          {2, 3, 1, 0},
                          {1, 3, 1, 0},
                          {0, 3, kDeadEnd, 0}}};

// Corner flags as the level model leaves them after placing every tile: a
// lone diagonal pair lies on top of the empty other diagonal, and at a
// crossing the up-right/down-left pair is on top.
std::vector<int> cornerFlags(const TestLevel& level, const std::vector<TileIndex>& grid)
{
    std::vector<int> corners(grid.size(), 0);
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y * level.width + x); };
    const auto opens = [&](int x, int y, Direction d) { return (BuiltInTiles().Exits(grid[at(x, y)]) & DirectionBit(d)) != 0; };
    for (int y = 0; y + 1 < level.height; ++y)
        for (int x = 0; x + 1 < level.width; ++x) {
            const bool backslash = opens(x, y, DirDownRight) && opens(x + 1, y + 1, DirUpLeft);
            const bool slash = opens(x + 1, y, DirDownLeft) && opens(x, y + 1, DirUpRight);
            if (slash) {
                corners[at(x, y)] |= 8;
                corners[at(x + 1, y + 1)] |= 1;
            } else if (backslash) {
                corners[at(x + 1, y)] |= 4;
                corners[at(x, y + 1)] |= 2;
            }
        }
    return corners;
}

BitmapPtr drawLevel(const TestLevel& level, const PreviewTiles& tiles)
{
    std::vector<TileIndex> grid(static_cast<std::size_t>(level.width * level.height), kEmptyTile);
    for (const Placed& p : level.squares) grid[static_cast<std::size_t>(p.y * level.width + p.x)] = p.tile;
    const std::vector<int> corners = cornerFlags(level, grid);
    BitmapPtr picture = makeBitmap(level.width * 32, level.height * 32, 0);
    drawBoards(picture.get(), tiles.kit(), 0, 0, level.width, level.height);
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x) {
            PreviewSquare square;
            square.corners = corners[static_cast<std::size_t>(y * level.width + x)];
            for (const Placed& p : level.squares)
                if (p.x == x && p.y == y) {
                    square.layers = {{p.tile, p.type}};
                    square.obstacle = p.obstacle;
                }
            drawSquare(picture.get(), x * 32, y * 32, square, tiles);
        }
    return picture;
}

}  // namespace

int drawTestLevels(BITMAP* target, int x, int y, const PreviewTiles& tiles)
{
    int top = y;
    for (const TestLevel* level : {&kPlumbing, &kRouting}) {
        if (target) label(target, tiles.kit().title, level->title, x, top);
        top += 20;
        if (target) {
            BitmapPtr picture = drawLevel(*level, tiles);
            blit(picture.get(), target, 0, 0, x, top, picture->w, picture->h);
            stretch_blit(picture.get(), target, 0, 0, picture->w, picture->h, x + picture->w + 16, top,
                         2 * picture->w, 2 * picture->h);
        }
        top += 2 * level->height * 32 + 12;
    }
    return top - y;
}

}  // namespace assetgen::tilepreview
