// The showcase group is the reference for level designers and for the
// game's tests: it must stay complete and keep every tile and obstacle.
#include <gtest/gtest.h>

#include <set>

#include "level/model/level_completeness.h"
#include "level/model/level_editing.h"
#include "tools/coopla-tool/level_text/level_text_reader.h"
#include "tools/coopla-tool/level_text/level_text_rules.h"
#include "tests/tools/showcase_text.h"

namespace {

// Distinct (tile, type) pairs from every non-empty layer, and distinct non-zero obstacle codes,
// gathered over the whole group.
struct Holdings {
    std::set<std::pair<TileIndex, TileType>> layers;
    std::set<ObstacleCode> obstacles;

    // True when any tile from first to last inclusive appears with this type, so a family can show
    // a type through any one of its members.
    bool HasTile(TileIndex first, TileIndex last, TileType type) const
    {
        for (TileIndex t = first; t <= last; ++t)
            if (layers.count({t, type})) return true;
        return false;
    }
};

Holdings HoldingsOf(const LevelGroup& group)
{
    Holdings holdings;
    for (const std::unique_ptr<Level>& level : group.levels)
        for (const LevelSquare& square : level->grid) {
            for (const TileLayer& layer : square.layers)
                if (layer.tile != kEmptyTile) holdings.layers.insert({layer.tile, layer.type});
            // Code 0 is skipped, so the obstacle test can only look from 1 up.
            if (square.obstacle) holdings.obstacles.insert(square.obstacle);
        }
    return holdings;
}

// Needs at least two levels, each with a unique name other than untitled, each complete, and none
// breaking a rule that FindRuleBreak finds.
TEST(ShowcaseGroup, EveryLevelIsCompleteNamedAndKeepsTheRules)
{
    const std::unique_ptr<LevelGroup> group = ReadShowcaseGroup();
    ASSERT_TRUE(group);
    EXPECT_GE(group->levels.size(), 2u);
    std::set<std::string> names;
    for (const std::unique_ptr<Level>& level : group->levels) {
        // An unnamed level counts as empty-named, so two unnamed levels fail as duplicates.
        const std::string name = level->name.value_or("");
        EXPECT_TRUE(names.insert(name).second) << "two levels named " << name;
        EXPECT_NE(name, "untitled");
        // Completeness is judged by its description, which must read exactly "Complete.".
        EXPECT_EQ(DescribeCompleteness(CheckLevelComplete(*level)), "Complete.") << name;
        if (const std::optional<RuleBreak> broken = FindRuleBreak(*level))
            ADD_FAILURE() << name << ": " << broken->message;
    }
}

// A run of tile indices treated as one kind, with the types it must show.
struct Family {
    const char* what;
    TileIndex first;
    TileIndex last;
    TileType types; // every type below this must appear; 0: any one will do
};

TEST(ShowcaseGroup, HoldsEveryTileKindInEveryType)
{
    const std::unique_ptr<LevelGroup> group = ReadShowcaseGroup();
    ASSERT_TRUE(group);
    const Holdings holdings = HoldingsOf(*group);
    // Each pipe index on its own must appear in some type from 0 to 3.
    for (TileIndex pipe = kFirstPipe; pipe <= kLastPipe; ++pipe)
        EXPECT_TRUE(holdings.HasTile(pipe, pipe, 0) || holdings.HasTile(pipe, pipe, 1) ||
                    holdings.HasTile(pipe, pipe, 2) || holdings.HasTile(pipe, pipe, 3))
            << "pipe " << pipe;
    const Family families[] = {
        {"pipe colour scheme", kFirstPipe, kLastPipe, 4},
        {"blank pipe", kReservedPipe, kReservedPipe, 1},
        {"interchange (static, PCI, OCI, FCI)", kFirstInterchange, kLastPlainInterchange, 4},
        {"nearby-object-controlled interchange (FCCP, OCCP)", kFirstNoci, kLastNoci, 2},
        {"chickens tap", kChickensTap, kChickensTap, 1},
        {"ducks' eggs tap", kDucksEggsTap, kDucksEggsTap, 1},
        {"coloured nest", kFirstColouredNest, kFirstColouredNest + 3, 4},
        {"uncoloured nest", kFirstUncolouredNest, kFirstUncolouredNest + 3, 3},
        {"incubator", kFirstIncubator, kFirstIncubator + 3, 4},
        {"delay", kFirstDelay, kFirstDelay + 3, 1},
        {"spacewarp set", kFirstSpacewarp, kFirstSpacewarp + 7, 4},
        {"two-output separator", kFirstSeparator2, kFirstSeparator2 + 7, 0},
        {"five-output separator", kFirstSeparator5, kFirstSeparator5 + 7, 0},
        {"counter", kFirstCounter, kFirstCounter + 3, 4},
        {"splitter", kSplitter, kSplitter, 3},
        {"dead-end", kDeadEnd, kDeadEnd, 1},
        {"exit", kExit, kExit, 4},
    };
    for (const Family& family : families) {
        // With types 3, as for the uncoloured nest, types 0, 1 and 2 must each be found on one of
        // its four tiles; with 0 this loop does nothing.
        for (TileType type = 0; type < family.types; ++type)
            EXPECT_TRUE(holdings.HasTile(family.first, family.last, type)) << family.what << ", type " << type;
        // Whatever types demands, every family must still appear at least once in some type, and
        // that is all a family with 0 is checked for.
        bool any = false;
        for (TileType type = 0; type < 4; ++type) any = any || holdings.HasTile(family.first, family.last, type);
        EXPECT_TRUE(any) << family.what;
    }
}

TEST(ShowcaseGroup, HoldsEveryObstacle)
{
    const std::unique_ptr<LevelGroup> group = ReadShowcaseGroup();
    ASSERT_TRUE(group);
    const Holdings holdings = HoldingsOf(*group);
    // Every code from 1 to kLastObstacle must appear somewhere in the group.
    for (ObstacleCode code = 1; code <= kLastObstacle; ++code)
        EXPECT_TRUE(holdings.obstacles.count(code)) << "obstacle " << code;
}

} // namespace
