// One square of a running level drawn into the level picture: its
// background, its layers with the objects of each layer's list after the
// layer, the corner overlay, the obstacle, the objects of the top list, and
// what its kind shows on top (square_overlays.h).
#pragma once

#include <cstdint>

#include "level/tiles/tile_index.h"

struct BITMAP;
struct LevelDrawingArt;
struct RunningSquare;
class GameState;
class LevelBackground;

// What a square is, for its looks.
enum class SquareLook {
    Plain,
    Interchange,
    ControlPipe,
    Incubator,
    Exit,
    Splitter,
    DeadEnd,
    UncolouredNest,
    Counter,
    Delay,
};
SquareLook LookOf(const RunningSquare& square);

// The shakes of incubators and lit dead-ends come from here, never from the
// level's own random source, which only the rules may draw from.
class ShakeRandom {
public:
    // A number in -range .. range.
    int Next(int range);

private:
    std::uint32_t state_ = 0x9E3779B9u;
};

struct SquareDrawContext {
    const LevelDrawingArt* art = nullptr;
    const LevelBackground* background = nullptr; // nullptr: none (layer 0 drawn opaquely)
    ShakeRandom* shakes = nullptr;
    const RunningSquare* highlighted = nullptr;  // drawn in its lit colours
};

// The colour-remap row layer `layer` of the square is drawn with now.
ColourScheme LayerScheme(const RunningSquare& square, int layer, bool lit);

// Draws square at (px, py) of target (the level picture: objects are placed
// by their level pixels, clipped to the square). Clears the square's redraw
// marks and, for a lit square, notes that it was shown lit.
void DrawRunningSquare(BITMAP* target, const SquareDrawContext& context, GameState& game, RunningSquare& square,
                       int px, int py);
