/*
 * Checks that dusk::Random repeats its sequence for a given seed and keeps its draws within the
 * asked range, for whole numbers and for floats.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/base/Random.h"

namespace {

std::vector<int> draws(dusk::Random& random, int lo, int hi, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.range(lo, hi));
    return out;
}

TEST(RandomTest, TheSameSeedDrawsTheSameNumbersAndReseedingStartsOver) {
    dusk::Random a(42), b(42), c(43);
    const auto first = draws(a, 0, 9, 50);
    EXPECT_EQ(first, draws(b, 0, 9, 50));
    EXPECT_NE(first, draws(c, 0, 9, 50));
    a.reseed(42);
    EXPECT_EQ(draws(a, 0, 9, 50), first);
    EXPECT_EQ(a.seed(), 42u);
}

TEST(RandomTest, WholeNumbersCoverBothEndsAndNothingOutside) {
    dusk::Random random(7);
    std::set<int> seen;
    for (int v : draws(random, -2, 3, 2000)) {
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    // From -2 to 3 there are six whole numbers, both ends included; 2000 draws make missing one of
    // them practically impossible.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 1), 5) << "an empty range gives its low end";
    for (int i = 0; i < 2000; ++i) {
        // The float overload excludes its upper end, unlike the whole-number one.
        const float f = random.range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LT(f, 2.0f);
    }
}

} // namespace
