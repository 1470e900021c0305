// Moving objects keep their square lists from one tick to the next unless
// something they depend on changed, and each list keeps a count of the fowl
// of either species in it. Both shortcuts are checked here against the slow
// way, on every showcase level played with clicks, eggs, fights and pickups.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "simulation/sprites/sprite_animation.h"
#include "simulation/sprites/sprite_pool.h"
#include "simulation/squares/square_click.h"
#include "simulation/movement/square_registration.h"
#include "tests/simulation/level_session_util.h"
#include "tests/tools/showcase_text.h"

namespace {

struct Listing {
    const RunningSquare* square;
    int layer;
    bool operator==(const Listing&) const = default;
};

std::array<Listing, 4> ListingOf(const GameObject& object)
{
    return {Listing{object.ownLink.square, object.ownLink.layer},
            Listing{object.overlapLinks[0].square, object.overlapLinks[0].layer},
            Listing{object.overlapLinks[1].square, object.overlapLinks[1].layer},
            Listing{object.overlapLinks[2].square, object.overlapLinks[2].layer}};
}

// Registering again must give what registering from nothing gives.
// Returns how many objects it looked at.
int ExpectListsAsIfNew(GameState& game, const std::string& where)
{
    int looked = 0;
    for (GameObject& object : game.objects.slots) {
        if (!object.inUse() || object.activity != Moving || !object.ownLink.listed()) continue;
        ++looked;
        registerInSquares(game, object);
        const std::array<Listing, 4> kept = ListingOf(object);
        unregisterFromSquares(object);
        registerInSquares(game, object);
        EXPECT_TRUE(ListingOf(object) == kept) << where << ", object in slot " << (&object - game.objects.slots.data());
    }
    return looked;
}

void ExpectFowlCountsMatch(const GameState& game, const std::string& where)
{
    for (const RunningSquare& square : game.squares)
        for (const ObjectList& list : square.lists) {
            std::uint32_t counted[2] = {0, 0};
            ForEachListed(list, [&](GameObject& o) {
                if (IsFowl(o.kind)) ++counted[IsDuckSpecies(o.kind) ? 1 : 0];
                return true;
            });
            ASSERT_EQ(list.fowl[0], counted[0]) << where << ", square " << square.x << "," << square.y;
            ASSERT_EQ(list.fowl[1], counted[1]) << where << ", square " << square.x << "," << square.y;
        }
}

class SquareListsConsistency : public GameTest {};

TEST_F(SquareListsConsistency, KeptListsAndCountsMatchAFreshLook)
{
    const std::unique_ptr<LevelGroup> group = ReadShowcaseGroup();
    ASSERT_TRUE(group);
    for (const std::unique_ptr<Level>& level : group->levels) {
        const LevelSetup setup = FullRulesSetup(5);
        auto session = StartSession(*level, setup);
        ASSERT_TRUE(session);
        GameState& game = session->game();
        int looked = 0;
        for (int frame = 0; frame < 3000 && !session->ended; ++frame) {
            BeginFrameInput(*session);
            if (frame % 89 == 0)
                for (RunningSquare& square : game.squares) clickSquare(game, square);
            RunFrame(*session, 3);
            const std::string where = level->name.value_or("?") + ", frame " + std::to_string(frame);
            ExpectFowlCountsMatch(game, where);
            if (frame % 7 == 0) looked += ExpectListsAsIfNew(game, where);
            if (HasFailure()) return;
        }
        EXPECT_GT(looked, 100) << level->name.value_or("?");
        CloseLevel(*session);
    }
}

// A fowl that changes species while listed is counted as its new one: a
// chicken made a duck among chickens is looked for as their opponent.
TEST_F(SquareListsConsistency, ChangingKindMovesTheCount)
{
    auto game = StartGame(PipeRow(3));
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 40);
    ASSERT_TRUE(chicken);
    const ObjectList& list = chicken->ownLink.square->list(chicken->ownLink.layer);
    EXPECT_EQ(list.fowl[0], 1u);
    EXPECT_FALSE(list.holdsOpponentsOf(kChicken));

    setObjectKind(*chicken, kDuck, game->sprites);
    EXPECT_EQ(list.fowl[0], 0u);
    EXPECT_EQ(list.fowl[1], 1u);
    EXPECT_TRUE(list.holdsOpponentsOf(kChicken));

    removeObject(game->objects, *chicken);
    EXPECT_EQ(list.fowl[1], 0u);
}

} // namespace
