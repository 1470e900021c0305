/*
 * Checks the per-side status counters: egg-colour and incubator counts feed their totals, a
 * decrement at zero is ignored, and a change sets a highlight countdown from the settings and
 * marks the counter dirty. It also checks that objectsInCirculation adds up the fowl and eggs of
 * both sides. The fixture resets the global settings before each test, so the highlight length
 * always starts from the defaults.
 */
#include <gtest/gtest.h>

#include "ground/settings/settings.h"
#include "simulation/objects/status_counters.h"

namespace {

class StatusCountersTest : public testing::Test {
protected:
    // The settings are global, so without this reset a highlight time set by one test would carry
    // into the next.
    void SetUp() override { ResetSettingsToDefaults(); }
    StatusCounters counters;
};

TEST_F(StatusCountersTest, EggColoursRollUpIntoTheirTotals)
{
    // Two chicken egg colours add up to 2 in kEggsInCirculation, and one duck incubator count
    // gives 1 in kEggsInIncubators.
    counterIncrement(counters, ChickenSide, kFirstEggColourCount + 2);
    counterIncrement(counters, ChickenSide, kFirstEggColourCount + 3);
    counterIncrement(counters, DuckSide, kFirstIncubatorCount + 1);
    EXPECT_EQ(counterGet(counters, ChickenSide, kEggsInCirculation), 2u);
    EXPECT_EQ(counterGet(counters, DuckSide, kEggsInIncubators), 1u);

    // Taking colour 2 back to 0 drops the circulation total from 2 to 1.
    counterDecrement(counters, ChickenSide, kFirstEggColourCount + 2);
    EXPECT_EQ(counterGet(counters, ChickenSide, kFirstEggColourCount + 2), 0u);
    EXPECT_EQ(counterGet(counters, ChickenSide, kEggsInCirculation), 1u);
}

TEST_F(StatusCountersTest, DecrementingZeroLeavesCountAndTotalAlone)
{
    counterIncrement(counters, ChickenSide, kFirstEggColourCount + 1);
    // Colour 0 is already zero, so the decrement changes nothing: the colour does not wrap and the
    // total stays at 1.
    counterDecrement(counters, ChickenSide, kFirstEggColourCount + 0);
    EXPECT_EQ(counterGet(counters, ChickenSide, kFirstEggColourCount + 0), 0u);
    EXPECT_EQ(counterGet(counters, ChickenSide, kEggsInCirculation), 1u);
    counterDecrement(counters, DuckSide, kFowlInCirculation);
    EXPECT_EQ(counterGet(counters, DuckSide, kFowlInCirculation), 0u);
}

TEST_F(StatusCountersTest, ChangesAreHighlightedForTheSetTime)
{
    settings::illuminationcountdownstatusdisplayvalue = 10;
    // Cleared first, so the test can see that the increment itself sets dirty.
    counters.blocks[0][kFowlInCirculation].dirty = false;
    counterIncrement(counters, ChickenSide, kFowlInCirculation);
    StatusCounter& counter = counters.blocks[0][kFowlInCirculation];
    EXPECT_EQ(counter.highlight, 10u);
    EXPECT_TRUE(counter.dirty);

    counter.dirty = false;
    // The highlight drops from 10 to 1 and is still showing, so nothing needs redrawing and dirty
    // stays false.
    advanceCounterHighlights(counters, 9);
    EXPECT_EQ(counter.highlight, 1u);
    EXPECT_FALSE(counter.dirty);
    // Five steps from 1 stop at 0 instead of wrapping, and the return to plain display marks the
    // counter dirty.
    advanceCounterHighlights(counters, 5);
    EXPECT_EQ(counter.highlight, 0u);
    EXPECT_TRUE(counter.dirty) << "shown plain again";
}

TEST_F(StatusCountersTest, ObjectsInCirculationCountsFowlAndEggsOfBothSides)
{
    counterIncrement(counters, ChickenSide, kFowlInCirculation);
    counterIncrement(counters, ChickenSide, kFirstEggColourCount);
    counterIncrement(counters, DuckSide, kFowlInCirculation);
    counterIncrement(counters, DuckSide, kFirstEggColourCount);
    // Chickens still to release and incubator counts are not in circulation, so the total is 2
    // fowl plus 2 eggs.
    counterIncrement(counters, ChickenSide, kChickensToRelease);
    counterIncrement(counters, ChickenSide, kFirstIncubatorCount);
    EXPECT_EQ(objectsInCirculation(counters), 4u);
}

TEST(CounterIndices, EggsCountByColourAndDucksEggsAlone)
{
    // A chicken egg counts under its colour, so colour 3 maps to index 7, while the duck egg has
    // the single index 4.
    EXPECT_EQ(EggCounterIndex(ChickenEggOf(3)), 7);
    EXPECT_EQ(EggCounterIndex(kDuckEgg), 4);
    EXPECT_EQ(CirculationIndex(kRadioactiveSuperDuck), kFowlInCirculation);
    EXPECT_EQ(SideOf(kDuckEgg), DuckSide);
    EXPECT_EQ(SideOf(kRadioactiveChicken), ChickenSide);
}

} // namespace
