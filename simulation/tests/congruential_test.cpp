// The suite's own generators must reproduce their sequences bit for bit: the states are compared,
// not only the rounded numbers (an integer recurrence or a fused multiply-add gives states that
// round to the same single-precision numbers for a while).
#include <gtest/gtest.h>

#include "simulation/core/congruential.h"

namespace zavi {
namespace {

// Expected states and numbers: the double-precision recurrence evaluated step by step in
// Python (IEEE doubles, no contraction), numbers rounded with struct.pack('f').
TEST(ZvRnd, ReproducesTheDoubleRecurrenceFromSeedOne) {
    ZvRnd rnd;
    rnd.setDrnInit(1);
    EXPECT_FLOAT_EQ(rnd.UnRn(), 314159269.0f / 2147483647.0f);  // 0.14629181
    EXPECT_EQ(rnd.DrnInit(), 314159269.0);
    EXPECT_EQ(rnd.UnRn(), 0.9929983019828796f);
    // An integer generator would give 2132447592 here and a fused multiply-add 2132447599.
    EXPECT_EQ(rnd.DrnInit(), 2132447600.0);
    EXPECT_EQ(rnd.lastProduct(), 314159269.0 * 314159269.0);
    const double states[] = {1017437568.0, 149548160.0, 2066432552.0};
    for (const double state : states) {
        rnd.UnRn();
        EXPECT_EQ(rnd.DrnInit(), state);
    }
    EXPECT_EQ(rnd.ZvLibsVer(), "010000");
}

// The recurrence falls into a cycle of 11435 numbers after 2967 from seed 1 (the same Python
// computation); the frequency test shows what that does at large N.
TEST(ZvRnd, SeedOneEntersItsShortCycle) {
    ZvRnd rnd;
    rnd.setDrnInit(1);
    for (int i = 0; i < 2967; ++i) {
        rnd.UnRn();
    }
    const double cycleStart = rnd.DrnInit();
    for (int i = 0; i < 11435; ++i) {
        rnd.UnRn();
        if (i < 11434) {
            ASSERT_NE(rnd.DrnInit(), cycleStart) << i;
        }
    }
    EXPECT_EQ(rnd.DrnInit(), cycleStart);
}

TEST(CongruentialGenerator, ModelAFromOne) {
    CongruentialGenerator a(kModelA, 1.0);
    EXPECT_EQ(a.next(), static_cast<float>(48828125.0 / 4294967296.0));  // 0.011368684
    EXPECT_EQ(a.state(), 48828125.0);
    a.next();
    EXPECT_EQ(a.state(), 2200365769.0);
    a.next();
    EXPECT_EQ(a.state(), 2623581568.0);
}

TEST(CongruentialGenerator, ModelBIsZvRnd) {
    CongruentialGenerator b(kModelB, 12345);
    ZvRnd rnd;
    rnd.setDrnInit(12345);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(b.next(), rnd.UnRn());
        ASSERT_EQ(b.state(), rnd.DrnInit());
    }
}

}  // namespace
}  // namespace zavi
