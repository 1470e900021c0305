// What a square does to the objects that pass it. Every square of a running
// level gets one behaviour at level start, chosen from its tiles; a
// behaviour is a constant table of handlers, so each kind of special square
// lives in a file of its own and fills in only the handlers it needs. The
// others default to doing nothing.
#pragma once

struct BITMAP;
class GameState;
struct GameObject;
struct LevelSquare;
struct RunningSquare;

void SetUpNothing(GameState& game, RunningSquare& square);
void EnterNothing(GameState& game, GameObject& object, RunningSquare& square);
void CentreNothing(GameState& game, GameObject& object, RunningSquare& square);
void TickNothing(GameState& game, RunningSquare& square);
void DrawNothing(const GameState& game, const RunningSquare& square, BITMAP* target, int x, int y);
void ClickNothing(GameState& game, RunningSquare& square);

struct SquareBehaviour {
    const char* name = "plain";
    // Level start, squares in grid order: start-up state (may rearrange the
    // square's layers, register taps and exits, create objects).
    void (*setUp)(GameState& game, RunningSquare& square) = SetUpNothing;
    // An object came in over the edge, also when it is turned back there.
    void (*enter)(GameState& game, GameObject& object, RunningSquare& square) = EnterNothing;
    // An object reached the centre marker of the square's path.
    void (*centre)(GameState& game, GameObject& object, RunningSquare& square) = CentreNothing;
    // Once per simulation tick, squares in grid order.
    void (*tick)(GameState& game, RunningSquare& square) = TickNothing;
    // Draws what the square shows beyond its tiles, at picture position (x, y).
    void (*draw)(const GameState& game, const RunningSquare& square, BITMAP* target, int x, int y) = DrawNothing;
    // The player clicked the square.
    void (*click)(GameState& game, RunningSquare& square) = ClickNothing;
};

// Empty squares and ordinary pipes.
extern const SquareBehaviour kPlainSquare;

using BehaviourChooser = const SquareBehaviour* (*)(const LevelSquare& square);
// Every square plain: the level as bare pipes.
const SquareBehaviour* ChoosePlainBehaviour(const LevelSquare& square);
