// A nest, incubator or delay may be stored in any layer of its square; at
// level start it is brought into layer 0 and works the same from there.
#include "tests/simulation/eggs/egg_test_util.h"

#include "simulation/eggs/square_delay.h"

namespace {

// The parameter is the layer, 1 to 3, that holds the tile in the stored level.
class EggSquaresInUpperLayers : public EggTest, public testing::WithParamInterface<int> {};

// A row of pipes with `tile` at (1, 0) held in layer `layer`.
Level RowWithTileInLayer(TileIndex tile, TileType type, int layer)
{
    Level level = RowLevel({{}, {}, {}});
    // Layer 0 is emptied so that the only copy of the tile is in the chosen layer.
    level.Square(1, 0).layers[0] = TileLayer{};
    level.Square(1, 0).layers[static_cast<std::size_t>(layer)] = TileLayer{tile, type, 0};
    return level;
}

TEST_P(EggSquaresInUpperLayers, TheTileIsMovedIntoLayerZeroAtStart)
{
    for (TileIndex tile : {kFirstColouredNest, kFirstUncolouredNest, kFirstIncubator, kFirstDelay}) {
        auto game = StartGame(RowWithTileInLayer(tile, 1, GetParam()), EggSetup());
        const LevelSquare& square = *game->squareAt(1, 0)->tiles;
        EXPECT_EQ(square.layers[0].tile, tile) << tile;
        EXPECT_EQ(square.layers[0].type, 1u) << tile;
        // The upper layer is left empty, so the tile is not found in two layers.
        EXPECT_EQ(square.layers[static_cast<std::size_t>(GetParam())].tile, kEmptyTile) << tile;
    }
}

TEST_P(EggSquaresInUpperLayers, AnIncubatorRefusesEggsOfAnotherColour)
{
    constexpr TileType kRed = 1;
    auto game = StartGame(RowWithTileInLayer(kFirstIncubator, kRed, GetParam()), EggSetup());
    // ChickenEggOf(0) does not match the incubator's type, so the egg is broken rather than
    // incubated.
    GameObject* green = Spawn(*game, ChickenEggOf(0), 0, 0, DirLeft, 64);
    const ObjectRef ref = ObjectRef::To(green);
    // Waits until the egg is either destroyed or incubating, whichever comes first.
    ASSERT_TRUE(TickUntil(*game, [&] { return !ref.get() || ref.get()->activity == Incubating; }, 100));
    EXPECT_FALSE(ref.get()) << "a green egg is broken in a red incubator";
    EXPECT_EQ(game->squareAt(1, 0)->state.incubator.eggCount, 0u);
}

TEST_P(EggSquaresInUpperLayers, ReleasingAllLetsGoTheEggOfADelay)
{
    auto game = StartGame(RowWithTileInLayer(kFirstDelay, 0, GetParam()), EggSetup());
    GameObject* egg = Spawn(*game, ChickenEggOf(1), 0, 0, DirLeft, 64);
    ASSERT_TRUE(TickUntil(*game, [&] { return egg->activity == Delayed; }, 100));
    // After 40 more ticks in the holder, the release reports that it let an egg go.
    Tick(*game, 40);
    EXPECT_TRUE(ReleaseAllDelayedEggs(*game));
    EXPECT_EQ(egg->phase, PhaseReleasing);
}

TEST_P(EggSquaresInUpperLayers, AnUncolouredNestHasItsColourFromTheStart)
{
    auto game = StartGame(RowWithTileInLayer(kFirstUncolouredNest, 0, GetParam()), EggSetup());
    // Type 0 still gives the square an egg-colour obstacle as soon as the level starts.
    EXPECT_TRUE(IsEggColour(game->squareAt(1, 0)->tiles->obstacle));
}

// The instances are named layer1, layer2 and layer3.
INSTANTIATE_TEST_SUITE_P(Layers, EggSquaresInUpperLayers, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) { return "layer" + std::to_string(info.param); });

} // namespace
