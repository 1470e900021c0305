/*
 * Counter squares: set-up moves the counter tile to layer 0 and zeroes the five counts.
 * countObject adds every entering object under the counter's TileType and marks the square dirty
 * for redraw.
 */
#include "simulation/squares/square_counter.h"

#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/squares/square_support.h"

namespace {

void SetUpCounter(GameState&, RunningSquare& square)
{
    moveSpecialLayer(*square.tiles, IsCounter, 0);
    square.state.counts.fill(0);
}

// Every entry counts, also one that is turned back on the square.
void Count(GameState&, GameObject& object, RunningSquare& square)
{
    countObject(square, specialLayer(square).type, object.kind);
}

} // namespace

const SquareBehaviour kCounterSquare{.name = "counter", .setUp = SetUpCounter, .enter = Count};

void countObject(RunningSquare& square, TileType type, ObjectKind kind)
{
    auto& c = square.state.counts;
    // add(n) increments count Cn, which is stored at index n-1.
    const auto add = [&](int n) { ++c[static_cast<std::size_t>(n - 1)]; };
    switch (type) {
    case 0: add(IsChickenSpecies(kind) ? 1 : 2); break;
    case 1: add(IsFowl(kind) ? 1 : 2); break;
    case 2:
        if (IsEgg(kind)) return;
        if (IsSuperfowl(kind) && IsRadioactive(kind)) {
            add(2);
            add(3);
            add(4);
        } else if (IsSuperfowl(kind)) add(2);
        else if (IsRadioactive(kind)) add(3);
        else add(1);
        break;
    case 3:
        if (IsFowl(kind)) return;
        // Eggs go to C1..C4 by colour and duck's eggs to C5; a red egg, colour 1, gives 1+1=2, so
        // it counts in C2.
        add(IsDuckSpecies(kind) ? 5 : 1 + static_cast<int>(ColourOfEgg(kind)));
        break;
    // Any other TileType, like eggs at type 2 or fowl at type 3, leaves both the counts and the
    // dirty flag alone.
    default: return;
    }
    square.dirty = true;
}
