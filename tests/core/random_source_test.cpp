#include "random_source.h"

#include <gtest/gtest.h>

// Different seeds give different questions.
TEST(FastRandom, DifferentSeedsGiveDifferentSequences)
{
    FastRandom first;
    FastRandom second;
    first.Seed(1);
    second.Seed(2);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        const double number = first.Next();
        EXPECT_GE(number, 0.0);
        EXPECT_LT(number, 1.0);
        same += number == second.Next();
    }
    EXPECT_EQ(same, 0);
}
