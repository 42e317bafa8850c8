#include "testdesign/core/ltfr_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zavi {
namespace {

LtfrSettings settings(float m, float beta, LtfrKind kind, float x = 10) {
    return {beta, m, kind, x};
}

TEST(LtfrCell, WorkedCellsAndTheirKinds) {
    // m = 1, beta = 0.1, T/eta = -ln R with R from the acceptance sum: the worked cells 1.151,
    // 2.970, 0.230, 0.597; mpmath (30 digits) gives 1.1512925, 2.9697390, 0.2302585, 0.5971171.
    struct Case {
        int n, c;
        double value;
    };
    const LtfrSettings one = settings(1, 0.1F, LtfrKind::CharacteristicLife);
    for (const Case& k : {Case{2, 0, 1.1512925}, Case{2, 1, 2.9697390}, Case{10, 0, 0.2302585},
                          Case{10, 2, 0.5971171},
                          // Cells that coefficients one too small moved (mpmath): C(8,1),
                          // C(20,1) and C(11,10).
                          Case{8, 1, 0.5212893}, Case{20, 1, 0.1996235}, Case{11, 10, 4.6530479},
                          Case{91, 44, 0.8116006}}) {
        const LtfrCell cell = ltfrCell(one, k.n, k.c);
        EXPECT_FALSE(cell.failed);
        EXPECT_NEAR(cell.value, k.value, 2e-5 * k.value) << k.n << " " << k.c;
    }
    EXPECT_EQ(ltfrCellText(ltfrCell(one, 2, 0).value), "1.151");
    EXPECT_EQ(ltfrCellText(ltfrCell(one, 11, 10).value), "4.653");
    // m = 2: the square root, 1.073.
    EXPECT_EQ(ltfrCellText(ltfrCell(settings(2, 0.1F, LtfrKind::CharacteristicLife), 2, 0).value),
              "1.073");
    // Kind 2 with m = 1 equals kind 1 (Gamma(2) = 1); with m = 2 it divides by
    // Gamma(1.5) = 0.886227: 1.2107317 (mpmath).
    EXPECT_NEAR(ltfrCell(settings(1, 0.1F, LtfrKind::MeanLife), 10, 2).value,
                ltfrCell(one, 10, 2).value, 1e-6);
    EXPECT_NEAR(ltfrCell(settings(2, 0.1F, LtfrKind::MeanLife), 2, 0).value, 1.2107317, 2e-5);
    // Kind 3, x = 10: 1.151 / -ln 0.9 = 10.927.
    EXPECT_EQ(ltfrCellText(ltfrCell(settings(1, 0.1F, LtfrKind::BLife, 10), 2, 0).value), "10.927");
}

TEST(LtfrCell, FailuresHoldMinusOne) {
    // beta so close to 1 that no survival probability up to 0.999999 reaches it.
    const LtfrCell cell = ltfrCell(settings(1, 0.9999999F, LtfrKind::CharacteristicLife), 91, 0);
    EXPECT_TRUE(cell.failed);
    EXPECT_EQ(ltfrCellText(cell.value), "-1.000");
    // A tiny shape overflows the single float: (-ln R)^(1/0.001) with -ln R = 2.97.
    const LtfrCell huge = ltfrCell(settings(0.001F, 0.1F, LtfrKind::CharacteristicLife), 2, 1);
    EXPECT_TRUE(huge.failed);
    EXPECT_EQ(huge.value, kLtfrFailedCell);
}

TEST(LtfrTable, RowsFillOneAtATimeWithTheirColumns) {
    LtfrTable table(settings(1, 0.1F, LtfrKind::CharacteristicLife));
    EXPECT_EQ(table.nextRow(), 2);
    EXPECT_EQ(table.computeRow(), 2);
    EXPECT_NEAR(table.value(2, 0), 1.1512925, 2e-5);
    EXPECT_GT(table.value(2, 1), 0);
    EXPECT_EQ(table.value(2, 2), 0);  // c > n - 1 stays empty
    table.computeAll();
    EXPECT_TRUE(table.complete());
    EXPECT_EQ(table.failedCells(), 0);
    EXPECT_EQ(ltfrLargestC(2), 1);
    EXPECT_EQ(ltfrLargestC(45), 44);
    EXPECT_EQ(ltfrLargestC(91), 44);
    // Every computed cell grows with c along a row (more failures allowed, longer test).
    for (int n = 2; n <= kLtfrLargestN; ++n) {
        for (int c = 1; c <= ltfrLargestC(n); ++c) {
            ASSERT_GT(table.value(n, c), table.value(n, c - 1)) << n << " " << c;
        }
    }
}

TEST(LtfrTexts, ParameterLineAndHeadings) {
    EXPECT_EQ(ltfrParameterLine(settings(1.5F, 0.1F, LtfrKind::BLife, 10)),
              "形状パラメーター m=1.500   消費者危険率 β=0.100   T/B( 10)");
    EXPECT_EQ(ltfrParameterLine(settings(1, 0.05F, LtfrKind::CharacteristicLife)),
              "形状パラメーター m=1.000   消費者危険率 β=0.050   T/η");
    EXPECT_EQ(ltfrParameterLine(settings(2, 0.1F, LtfrKind::MeanLife)),
              "形状パラメーター m=2.000   消費者危険率 β=0.100   T/μ");
    EXPECT_EQ(ltfrColumnHeading(0), "C=0");
    EXPECT_EQ(ltfrColumnHeading(44), "C=44");
    EXPECT_EQ(ltfrRowHeading(2), "n=2");
    EXPECT_EQ(ltfrRowHeading(91), "n=91");
}

}  // namespace
}  // namespace zavi
