// The frame's input over the play area: scrolling, the square under the
// pointer and its highlight, clicks on squares, releasing delayed eggs, the
// speed on pointer buttons 3 and 4 and the wheel, and the exit request.
#pragma once

struct GameScreen;
class GameState;
struct RunningSquare;

// The square under the pointer at screen (x, y): none below the play area
// or off the level.
RunningSquare* SquareUnderPointer(GameState& game, int x, int y);
// A square the player can act on: a player-switched interchange, or a delay
// that holds an egg.
bool Highlightable(const RunningSquare& square);
// Whether any delay holds an egg that "release all" would let go.
bool AnyDelayedEgg(const GameState& game);

void HandlePlayAreaInput(GameScreen& screen, int displayTicks);
// The highlight follows the pointer and is lost when the square stops being
// one the player can act on (a delay let its egg go).
void UpdateHighlight(GameScreen& screen);
