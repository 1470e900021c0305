/*
 * Fills a block with splitters that send each object on in a random direction and drives 18
 * objects through it tick by tick. After every tick it records each object's position, square,
 * direction and animation frame. Each direction depends on every earlier draw from game.random, so
 * a change in the number or order of draws alters later ticks. The test checks that the same seed
 * repeats the history exactly and that another seed changes it.
 */
#include "tests/simulation/game_test_util.h"

#include <vector>

#include "simulation/movement/movement.h"
#include "simulation/movement/object_turns.h"
#include "simulation/sprites/sprite_animation.h"

namespace {

// A block of splitters that send every object on in a random direction:
// where it goes depends on every random number drawn before.
void SendOnRandomly(GameState& game, GameObject& object, RunningSquare& square)
{
    // below(kDirectionCount) gives a direction from 0 to kDirectionCount - 1.
    const Direction d = static_cast<Direction>(game.random.below(kDirectionCount));
    placeOnPath(object, Opposite(d), game.tiles.Entry(square.tiles->layers[0].tile));
}

const SquareBehaviour kRandomSplitter{.name = "random splitter", .centre = SendOnRandomly};

const SquareBehaviour* SplittersSendRandomly(const LevelSquare& square)
{
    // Only splitter tiles get the random behaviour; every other square is plain.
    return square.layers[0].tile == kSplitter ? &kRandomSplitter : &kPlainSquare;
}

Level SplitterBlock()
{
    // A 6 by 5 level with splitters at x 1 to 4 and y 1 to 3, a 4 by 3 block inside a one-square
    // border.
    Level level = NewTestLevel(6, 5);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 4; ++x) Place(level, x, y, kSplitter);
    return level;
}

struct Snapshot {
    Fixed x, y;
    std::uint32_t square;
    Direction direction;
    std::uint32_t frame;
    bool operator==(const Snapshot&) const = default;
};

std::vector<std::vector<Snapshot>> Play(std::uint64_t seed, int ticks)
{
    GameSetup setup = HeadlessSetup(seed);
    setup.rules.chooseBehaviour = SplittersSendRandomly;
    auto game = StartGame(SplitterBlock(), setup);
    // Six kinds with three entry directions each give 18 objects.
    const ObjectKind kinds[] = {kChicken, kDuck, kSuperChicken, kDuckEgg, ChickenEggOf(3), kRadioactiveSuperDuck};
    int n = 0;
    for (ObjectKind kind : kinds)
        for (Direction entry : {DirLeft, DirUp, DirDownRight}) {
            // n % 4 and (n / 4) % 3 walk the 4 by 3 block, which wraps after 12 objects, so
            // objects 12 to 17 share squares with the first six.
            createObject(*game, kind, 1 + n % 4, 1 + (n / 4) % 3, 0, game->tiles.Entry(kSplitter), entry, 0);
            ++n;
        }

    std::vector<std::vector<Snapshot>> history;
    // Only object turns run, so the history depends on movement and the random draws alone.
    for (int t = 0; t < ticks; ++t) {
        runObjectTurns(*game);
        std::vector<Snapshot> now;
        for (const GameObject& object : game->objects.slots)
            if (object.inUse())
                now.push_back({object.x, object.y, object.squareY * 128 + object.squareX, object.direction,
                               object.frame});
        history.push_back(std::move(now));
    }
    return history;
}

TEST(Determinism, SameLevelAndSeedGiveTheSamePositionsTickForTick)
{
    // Settings are reset first so every run starts from the same global settings.
    ResetSettingsToDefaults();
    const auto first = Play(7, 600);
    const auto second = Play(7, 600);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t t = 0; t < first.size(); ++t) ASSERT_EQ(first[t], second[t]) << "tick " << t;
    // Seed 8 must give a different history, which shows that the random draws actually reach the
    // objects.
    EXPECT_NE(Play(8, 600), first) << "the seed does steer the level";
}

} // namespace
