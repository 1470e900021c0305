/*
 * Tests ChooseSquareBehaviour, which picks the SquareBehaviour for a level square from its tile
 * layers, and registerSquareBehaviour, which puts a behaviour on a range of tiles or clears it
 * with nullptr. The fixture clears a tile range in TearDown so that a registration made in one
 * test cannot reach later ones. The last test plays a half-built level for a while and passes if
 * the run completes.
 */
#include "tests/simulation/squares/square_test_util.h"

#include "simulation/squares/square_control_pipe.h"
#include "simulation/squares/square_counter.h"
#include "simulation/squares/square_dead_end.h"
#include "simulation/squares/square_exit.h"
#include "simulation/squares/square_interchange.h"
#include "simulation/squares/square_separator.h"
#include "simulation/squares/square_spacewarp.h"
#include "simulation/squares/square_splitter.h"
#include "simulation/squares/square_tap.h"

namespace {

class SquareChooser : public GameTest {
protected:
    // The range cleared here starts at the first coloured nest and runs past the range registered
    // below, so any such registration is undone.
    void TearDown() override
    {
        registerSquareBehaviour(kFirstColouredNest, kFirstDelay + 3, nullptr);
        GameTest::TearDown();
    }
};

// tile and type go into the given layer of an otherwise empty square, and behaviour is the one
// expected.
struct ChoiceCase {
    TileIndex tile;
    TileType type;
    int layer;
    const SquareBehaviour* behaviour;
};

class Choices : public SquareChooser, public testing::WithParamInterface<ChoiceCase> {};

// For interchange tiles the type picks the kind: type 0 static, 1 player, 2 object and 3 fullness.
// For control pipe tiles, type 0 gives fullness and type 1 gives object. Empty, pipe, unregistered
// nest and NoTile squares get kPlainSquare.
TEST_P(Choices, ByTileAndType)
{
    const ChoiceCase& c = GetParam();
    LevelSquare square;
    square.layers[static_cast<std::size_t>(c.layer)] = TileLayer{c.tile, c.type, 0};
    // The message names the behaviour that was expected.
    EXPECT_EQ(ChooseSquareBehaviour(square), c.behaviour) << c.behaviour->name;
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, Choices,
    testing::Values(ChoiceCase{kEmptyTile, 0, 0, &kPlainSquare}, ChoiceCase{kPipeLeftRight, 0, 1, &kPlainSquare},
                    ChoiceCase{30, 0, 0, &kStaticInterchangeSquare}, ChoiceCase{77, 1, 3, &kPlayerInterchangeSquare},
                    ChoiceCase{50, 2, 0, &kObjectInterchangeSquare}, ChoiceCase{31, 3, 1, &kFullnessInterchangeSquare},
                    ChoiceCase{78, 0, 0, &kFullnessControlPipeSquare}, ChoiceCase{109, 1, 2, &kObjectControlPipeSquare},
                    ChoiceCase{kChickensTap, 0, 0, &kChickensTapSquare},
                    ChoiceCase{kDucksEggsTap, 0, 1, &kDucksEggsTapSquare},
                    ChoiceCase{kFirstColouredNest, 0, 0, &kPlainSquare},
                    ChoiceCase{kFirstSpacewarp + 7, 3, 0, &kSpacewarpSquare},
                    ChoiceCase{kFirstSeparator2, 0, 0, &kSeparatorSquare},
                    ChoiceCase{kFirstSeparator5 + 7, 3, 0, &kSeparatorSquare},
                    ChoiceCase{kFirstCounter + 2, 2, 0, &kCounterSquare}, ChoiceCase{kSplitter, 2, 0, &kSplitterSquare},
                    ChoiceCase{kDeadEnd, 0, 2, &kDeadEndSquare}, ChoiceCase{kExit, 3, 0, &kExitSquare},
                    ChoiceCase{NoTile, 0, 0, &kPlainSquare}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::to_string(info.index); });

// Only its address matters; it is compared by pointer.
const SquareBehaviour kTestNest{.name = "test nest"};

// The range covers an uncoloured nest in layer 1, but not the incubator. Clearing the range with
// nullptr takes the behaviour off the coloured nest too.
TEST_F(SquareChooser, RegisteredBehavioursServeTheirTiles)
{
    registerSquareBehaviour(kFirstColouredNest, kFirstUncolouredNest + 3, &kTestNest);
    LevelSquare square;
    square.layers[1] = TileLayer{kFirstUncolouredNest + 1, 0, 0};
    EXPECT_EQ(ChooseSquareBehaviour(square), &kTestNest);
    // Other tiles keep whatever serves them (the egg rules may be installed).
    square.layers[1] = TileLayer{kFirstIncubator, 0, 0};
    EXPECT_NE(ChooseSquareBehaviour(square), &kTestNest);
    registerSquareBehaviour(kFirstColouredNest, kFirstUncolouredNest + 3, nullptr);
    square.layers[1] = TileLayer{kFirstColouredNest, 0, 0};
    EXPECT_NE(ChooseSquareBehaviour(square), &kTestNest);
}

TEST_F(SquareChooser, AnIncompleteLevelStartsAndRunsWithoutTrouble)
{
    // Specials facing nothing, a lone spacewarp, an exit and tap in the middle.
    Level level = NewTestLevel(3, 3);
    // Exit and tap sit in the middle of the grid, facing nothing useful.
    SetTile(level, 1, 1, kChickensTap);
    SetTile(level, 2, 1, kExit);
    SetTile(level, 0, 0, kFirstSpacewarp + DirRight);
    SetTile(level, 1, 0, kPipeLeftRight);
    SetTile(level, 2, 2, kFirstNoci + 5, 1);
    SetTile(level, 0, 2, kSplitter, 2);
    // Thirty chickens released five ticks apart keep objects moving through the broken squares for
    // most of the run.
    level.parameters[ChickensAtStart] = 30;
    level.parameters[ChickenReleaseDelay] = 5;
    auto game = StartGame(level, SquareSetup());
    // Each tick runs object turns, then taps, then square ticks, in the order a game frame runs
    // them.
    for (std::uint32_t tick = 0; tick < 2000; ++tick) {
        runObjectTurns(*game);
        runTaps(*game, tick);
        runSquareTicks(*game);
    }
    SUCCEED();
}

} // namespace
