/*
 * Two tap behaviours: set-up moves the tap tile into layer 0 and adds the square to a GameState
 * list, and runTaps, called with the tick counter, releases objects from the listed squares.
 * Chickens are released while the ChickenSide release counter is non-zero; each one moves a count
 * from "to release" to "in circulation". Ducks' eggs are released while the objects in circulation
 * stay under a limit taken from the object pool's capacity. Both passes visit taps in list order
 * and stop the whole pass once their limit is reached.
 */
#include "simulation/squares/square_tap.h"

#include "level/tiles/tile_catalogue.h"
#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/sprites/sprite_pool.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSoundChickenReleased = 33;
constexpr int kSoundDuckEggReleased = 34;

bool IsChickensTap(TileIndex t) { return t == kChickensTap; }
bool IsDucksEggsTap(TileIndex t) { return t == kDucksEggsTap; }

void SetUpChickensTap(GameState& game, RunningSquare& square)
{
    // The square is registered even when moveSpecialLayer finds no tap tile. The list keeps
    // pointers, so the running squares must stay in place while the list is used.
    moveSpecialLayer(*square.tiles, IsChickensTap, 0);
    game.chickenTaps.push_back(&square);
}

void SetUpDucksEggsTap(GameState& game, RunningSquare& square)
{
    moveSpecialLayer(*square.tiles, IsDucksEggsTap, 0);
    game.duckEggTaps.push_back(&square);
}

// Zero becomes 1 so the modulo in runTaps never divides by zero. A parameter of 0 releases every
// tick; 5 releases on ticks 0, 5, 10 and so on.
std::uint32_t EveryNth(std::uint16_t parameter) { return parameter == 0 ? 1u : parameter; }

} // namespace

const SquareBehaviour kChickensTapSquare{.name = "chickens tap", .setUp = SetUpChickensTap};
const SquareBehaviour kDucksEggsTapSquare{.name = "ducks' eggs tap", .setUp = SetUpDucksEggsTap};

void releaseChickens(GameState& game)
{
    const TileEntry& tap = game.tiles.Entry(kChickensTap);
    for (RunningSquare* square : game.chickenTaps) {
        // The counter is checked before each tap. With two chickens left and three taps, only the
        // first two taps release one.
        if (counterGet(game.counters, ChickenSide, kChickensToRelease) == 0) return;
        GameObject* chicken = createObject(game, kChicken, square->x, square->y, 0, tap, DirLeft, 0);
        // When creation fails, the counters stay unchanged, so that chicken is still owed and a
        // later pass can release it.
        if (!chicken) continue;
        // The new object starts out belonging to the tap's square.
        chicken->currentSquare = square;
        counterIncrement(game.counters, ChickenSide, kFowlInCirculation);
        counterDecrement(game.counters, ChickenSide, kChickensToRelease);
        playSoundAtObject(game, kSoundChickenReleased, *chicken);
    }
}

void releaseDuckEggs(GameState& game)
{
    const TileEntry& tap = game.tiles.Entry(kDucksEggsTap);
    const std::size_t capacity = game.objects.capacity();
    // The limit is capacity minus a sixteenth, rounded down for the sixteenth: a capacity of 256
    // gives 256 - 16 = 240.
    const std::size_t limit = capacity - capacity / 16;
    for (RunningSquare* square : game.duckEggTaps) {
        // This is checked again for every tap, so a pass can stop partway once the eggs created so
        // far reach the limit.
        if (objectsInCirculation(game.counters) >= limit) return;
        GameObject* egg = createObject(game, kDuckEgg, square->x, square->y, 0, tap, DirUp, 0);
        if (!egg) continue;
        egg->currentSquare = square;
        counterIncrement(game.counters, DuckSide, EggCounterIndex(kDuckEgg));
        playSoundAtObject(game, kSoundDuckEggReleased, *egg);
    }
}

void runTaps(GameState& game, std::uint32_t tickCounter)
{
    // The empty check skips the modulo when the level has no egg taps. releaseChickens needs no
    // such guard, because its loop does nothing on an empty list.
    if (!game.duckEggTaps.empty() && tickCounter % EveryNth(game.level.parameters[DuckConstipation]) == 0)
        releaseDuckEggs(game);
    if (tickCounter % EveryNth(game.level.parameters[ChickenReleaseDelay]) == 0) releaseChickens(game);
}
