/*
 * Builds benchmark levels whose grid is covered by nested closed loops of pipe, and starts a
 * session with objects already placed on them. RingSquareAt takes a square's position on its loop
 * and gives the pipe piece and the clockwise entry side. RingLevel lays those pieces into the
 * grid, and StartRingSession calls the same function to give each placed object its entry side.
 */
#include "benchmarks/ring_level.h"

#include <algorithm>
#include <vector>

#include "ground/settings/settings.h"
#include "simulation/objects/game_state.h"
#include "simulation/run/level_rules.h"
#include "simulation/sprites/sprite_data.h"
#include "simulation/sprites/sprite_pool.h"
#include "simulation/objects/status_counters.h"
#include "level/tiles/tile_catalogue.h"

namespace {

struct RingSquare {
    TileIndex tile;
    Direction entry; // the side a clockwise traveller comes in by
};

TileIndex Pipe(Direction a, Direction b) { return BuiltInTiles().FindPipe(DirectionBit(a) | DirectionBit(b)); }

// The ring is the square's distance to the nearest edge, and lo and hi are that ring's first and
// last row and column; corners get bends and edges get straight pipes. Example, side 4: (0,0) is
// ring 0 with lo 0 and hi 3, a right-down bend entered from below. (1,2) is ring 1 with lo 1 and
// hi 2, the inner ring's bottom-left corner, entered from the right.
RingSquare RingSquareAt(int x, int y, int side)
{
    const int ring = std::min({x, y, side - 1 - x, side - 1 - y});
    const int lo = ring;
    const int hi = side - 1 - ring;
    if (y == lo && x == lo) return {Pipe(DirRight, DirDown), DirDown};
    if (y == lo && x == hi) return {Pipe(DirLeft, DirDown), DirLeft};
    if (y == hi && x == hi) return {Pipe(DirLeft, DirUp), DirUp};
    if (y == hi && x == lo) return {Pipe(DirRight, DirUp), DirRight};
    if (y == lo) return {kPipeLeftRight, DirLeft};
    if (x == hi) return {kPipeUpDown, DirUp};
    if (y == hi) return {kPipeLeftRight, DirRight};
    return {kPipeUpDown, DirDown};
}

} // namespace

Level RingLevel(std::uint32_t side, std::uint32_t poolSize)
{
    Level level;
    NewLevel(level);
    CreateGrid(level, side, side);
    for (std::uint32_t y = 0; y < side; ++y)
        for (std::uint32_t x = 0; x < side; ++x) {
            const RingSquare square = RingSquareAt(static_cast<int>(x), static_cast<int>(y), static_cast<int>(side));
            level.Square(static_cast<int>(x), static_cast<int>(y)).layers[0] = TileLayer{square.tile, 0, 0};
        }
    level.parameters[ChickensAtStart] = 0;
    level.parameters[TargetChickens] = 1; // no exit: never won
    level.parameters[LevelSpeed] = std::min<std::uint16_t>(180, LimitsOf(LevelSpeed).maximum);
    level.parameters[TimeLimit] = LimitsOf(TimeLimit).maximum;
    level.spritePoolSize = poolSize;
    return level;
}

std::unique_ptr<LevelSession> StartRingSession(const Level& level, std::uint32_t count, const ObjectKind* kinds,
                                               int kindCount)
{
    settings::enablesoundeffects = 0;
    settings::enablemusic = 0;
    LevelSetup setup;
    setup.rules = MakeLevelRules();
    setup.rules.game.playSound = nullptr;
    setup.seed = 1;
    setup.sprites = &SyntheticSprites();
    setup.tiles = &BuiltInTiles();
    std::unique_ptr<LevelSession> session;
    if (LevelSession::Start(level, setup, &session) < 0) return nullptr;

    GameState& game = session->game();
    const int side = game.width();
    // Two places a square, the second pass only as far as needed.
    const std::uint32_t stepsInSquare[] = {4, 40};
    std::uint32_t placed = 0;
    // Each pass walks every square, so at most 2 x side x side objects fit. With side 12 and count
    // 200, the first pass places 144 and the second 56. A count above 288 leaves placed short, and
    // the function returns null.
    for (std::uint32_t steps : stepsInSquare)
        for (int y = 0; y < side && placed < count; ++y)
            for (int x = 0; x < side && placed < count; ++x) {
                const RingSquare square = RingSquareAt(x, y, side);
                // Kinds cycle by placement number: with five kinds, the eighth object (placed 7)
                // gets kinds[2].
                const ObjectKind kind = kinds[placed % static_cast<std::uint32_t>(kindCount)];
                if (!createObject(game, kind, x, y, 0, game.tiles.Entry(square.tile), square.entry, steps))
                    return nullptr;
                counterIncrement(game.counters, SideOf(kind), CirculationIndex(kind));
                ++placed;
            }
    return placed == count ? std::move(session) : nullptr;
}
