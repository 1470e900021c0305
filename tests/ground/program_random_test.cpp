#include <gtest/gtest.h>

#include <cstdlib>

#include "ground/program_random.h"

namespace {

TEST(ProgramRandom, StaysBelowItsBound)
{
    std::srand(11);
    for (const int n : {1, 2, 8, 159})
        for (int i = 0; i < 500; ++i) {
            const int r = random(n);
            ASSERT_GE(r, 0) << n;
            ASSERT_LT(r, n) << n;
        }
}

TEST(ProgramRandom, NoBoundGivesZero)
{
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(-5), 0);
}

// A level's seed follows the program's source: the same start, the same
// levels; successive levels differ.
TEST(ProgramRandom, SeedsFollowTheProgramsSource)
{
    std::srand(1234);
    const std::uint64_t first = DrawSeed();
    const std::uint64_t second = DrawSeed();
    std::srand(1234);
    EXPECT_EQ(DrawSeed(), first);
    EXPECT_NE(first, second);
}

} // namespace
