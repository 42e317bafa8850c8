#include "common/core/random_source.h"

#include <gtest/gtest.h>

#include "common/core/clock.h"

namespace zavi {
namespace {

TEST(RandomSourceTest, SameSeedSameSequenceInsideTheOpenUnitInterval) {
    RandomSource a(12345);
    RandomSource b(12345);
    RandomSource other(54321);
    int differing = 0;
    for (int i = 0; i < 10000; ++i) {
        const double u = a.uniform();
        ASSERT_GT(u, 0.0);
        ASSERT_LT(u, 1.0);
        ASSERT_EQ(u, b.uniform());
        differing += u != other.uniform();
    }
    EXPECT_GT(differing, 9990);

    a.reseed(12345);
    RandomSource fresh(12345);
    EXPECT_EQ(a.uniform(), fresh.uniform());
    EXPECT_EQ(a.seed(), 12345u);
}

TEST(RandomSourceTest, IsTheStandardMersenneTwisterMappedToHalfSteps) {
    // The C++ standard fixes the 10000th draw of std::mt19937_64 with the default seed 5489 at
    // 9981545732273789042; the mapping keeps its top 53 bits k and returns (k + 0.5) / 2^53.
    RandomSource source(5489);
    for (int i = 1; i < 10000; ++i) {
        source.uniform();
    }
    const double expected = (double(9981545732273789042ULL >> 11) + 0.5) / 9007199254740992.0;
    EXPECT_EQ(source.uniform(), expected);
}

TEST(ClockTest, SeedFromAFixedClockIsItsNanoseconds) {
    FixedClock clock(Clock::TimePoint(std::chrono::seconds(2)));
    EXPECT_EQ(seedFromClock(clock), 2000000000u);
}

}  // namespace
}  // namespace zavi
