/*
 * Separator squares act at the centre. An object that came in by the input (heading opposite to
 * it) is turned by separatorTurn; any other object leaves by the input. The input direction is the
 * tile index modulo the direction count.
 */
#include "simulation/squares/square_separator.h"

#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSoundSeparated = 32;

void SetUpSeparator(GameState&, RunningSquare& square) { moveSpecialLayer(*square.tiles, IsSeparator, 0); }

// Five-output turns from the 90-degree-anticlockwise wall to the clockwise one.
constexpr int kColourTurn[kEggColourCount] = {-2, -1, 1, 2}; // green, red, blue, yellow

int FiveOutputTurn(TileType type, ObjectKind kind)
{
    // Colour types turn chicken eggs by colour and let everything else go straight. Fowl types let
    // eggs go straight and turn fowl by superfowl and radioactive status; a radioactive fowl that
    // is not superfowl turns 2.
    if ((type & 2) == 0) return IsEgg(kind) && IsChickenSpecies(kind) ? kColourTurn[ColourOfEgg(kind)] : 0;
    if (IsEgg(kind)) return 0;
    const bool super = IsSuperfowl(kind);
    const bool radioactive = IsRadioactive(kind);
    if (!super && !radioactive) return -2;
    if (super && !radioactive) return -1;
    return super ? 1 : 2;
}

void Separate(GameState& game, GameObject& object, RunningSquare& square)
{
    const TileLayer& layer = specialLayer(square);
    const Direction input = static_cast<Direction>(layer.tile % kDirectionCount);
    if (object.heading != Opposite(input)) {
        sendTowards(game, object, square, input);
        return;
    }
    sendTowards(game, object, square, turnedHeading(object.heading, separatorTurn(layer.tile, layer.type, object.kind)));
    playSoundAtObject(game, kSoundSeparated, object);
}

} // namespace

const SquareBehaviour kSeparatorSquare{.name = "separator", .setUp = SetUpSeparator, .centre = Separate};

int separatorTurn(TileIndex tile, TileType type, ObjectKind kind)
{
    int turn = 0;
    if (IsSeparator2(tile)) {
        const bool marked = (type & 2) == 0 ? IsEgg(kind) : IsDuckSpecies(kind);
        // Type 0 sends eggs one step clockwise and fowl one step anticlockwise; type 1 does the
        // reverse.
        const bool clockwise = ((type & 1) != 0) != marked;
        return clockwise ? 1 : -1;
    }
    if (IsSeparator5(tile)) turn = FiveOutputTurn(type, kind);
    // Odd types mirror the five-output turn; a tile of neither separator kind gives 0.
    return (type & 1) ? -turn : turn;
}

Direction turnedHeading(Direction heading, int turn)
{
    const DirectionMap& map = turn > 0 ? kTurnClockwise : kTurnAnticlockwise;
    // Applies the clockwise or anticlockwise map once per unit of |turn|; a turn of 0 keeps the
    // heading.
    for (int i = 0; i < (turn < 0 ? -turn : turn); ++i) heading = MapDirection(map, heading);
    return heading;
}
