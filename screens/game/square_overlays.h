// What the special squares of a running level show beyond their tiles:
// incubator box, faces, count and fullness bar; exit counts and locks;
// splitter arrows; the dead-end's teeth; the colours an uncoloured nest lays;
// counter numbers; a delay's closed catch.
#pragma once

#include <cstdint>
#include <optional>

#include "level/tiles/tile_index.h"

struct BITMAP;
struct LevelDrawingArt;
struct RunningSquare;
class GameState;

// An offset of a shaking picture.
struct Shake {
    int dx = 0;
    int dy = 0;
};

// The hatching face shown for an egg with `countdown` ticks to go of
// `timeToHatch`: 0 (egg) to 11 (full face). None when the level's time to
// hatch is 0; never outside 0-11.
std::optional<int> HatchingFaceFrame(std::uint32_t countdown, std::uint32_t timeToHatch);
// The disappearing face for `framesLeft` frames to go, within 0-11.
int DisappearingFaceFrame(std::uint32_t framesLeft);
// The fullness bar: eggCount * 16 / maxEggs pixels, none for a maximum of 0,
// never longer than 16.
int FullnessBarLength(std::uint32_t eggCount, std::uint32_t maxEggs);
// The colour of an incubator's or exit's indicator in a square drawn with
// `scheme`: plainColour, or the scheme's own shade when the settings say so.
int IndicatorColour(ColourScheme scheme, bool empty, int plainColour);

// The box (picture 165 or 166) and the face, instead of the incubator's tile.
void DrawIncubatorBox(BITMAP* target, const LevelDrawingArt& art, const GameState& game, const RunningSquare& square,
                      int px, int py, Shake shake);
// Over the objects: the window's rim (167), the egg count and the bar.
void DrawIncubatorFront(BITMAP* target, const LevelDrawingArt& art, const GameState& game,
                        const RunningSquare& square, int px, int py, Shake shake);

// The chickens still needed, after the exit's tile.
void DrawExitCount(BITMAP* target, const GameState& game, const RunningSquare& square, int px, int py);
// The lock and the lock count, over the exit's objects.
void DrawExitLock(BITMAP* target, const LevelDrawingArt& art, const GameState& game, const RunningSquare& square,
                  int px, int py);

// The arrow (lit colours while lit) and the bezel over it (168).
void DrawSplitterArrow(BITMAP* target, const LevelDrawingArt& art, const RunningSquare& square, int px, int py);
// Picture 169 over what fell in.
void DrawDeadEndTeeth(BITMAP* target, const LevelDrawingArt& art, int px, int py, Shake shake);
// The colour the nest lays next, four times round it.
void DrawNestColours(BITMAP* target, const LevelDrawingArt& art, const RunningSquare& square, int px, int py);
// C1..C5 and the total, one a row.
void DrawCounterNumbers(BITMAP* target, const RunningSquare& square, int px, int py);
// The catch closed over the cradle while the delay holds an egg.
void DrawDelayCatch(BITMAP* target, const LevelDrawingArt& art, const RunningSquare& square, int px, int py);
