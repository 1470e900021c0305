// The game's own lines of the debug overlay (Tab held), after the display
// and pointer lines.
#pragma once

#include <string>
#include <vector>

class GameState;
struct GameScreen;

struct GameDebugFacts {
    int mouseSquareX = 0, mouseSquareY = 0; // the level square under the pointer
    int viewX = 0, viewY = 0;
    int musicTempo = 0;
};
std::vector<std::string> GameDebugLines(const GameState& game, const GameDebugFacts& facts);
// The same for the screen, with the pointer, view and tune as they are now.
std::vector<std::string> GameDebugLines(GameScreen& screen);
