#pragma once
// The Weibull LTFR sampling table: for a time-terminated attribute test without replacement of
// items with Weibull lives of known shape m, the test time T at which a lot is accepted (at most
// c failures among n) with the consumer's risk beta, for n = 2..91 and c = 0..min(n - 1, 44),
// relative to the characteristic life, the mean life or the B(x) life.

#include <array>
#include <string>

namespace zavi {

enum class LtfrKind { CharacteristicLife = 1, MeanLife = 2, BLife = 3 };

struct LtfrSettings {
    float beta = 0.1F;
    float m = 1;
    LtfrKind kind = LtfrKind::CharacteristicLife;
    float x = 10;  // percent of the B(x) life (kind 3)
};

inline constexpr int kLtfrSmallestN = 2;
inline constexpr int kLtfrLargestN = 91;
inline constexpr int kLtfrLargestC = 44;
// The value of a cell whose search failed.
inline constexpr float kLtfrFailedCell = -1;

// The largest c of the row of n: min(n - 1, 44).
int ltfrLargestC(int n);

struct LtfrCell {
    float value = 0;
    bool failed = false;  // no survival probability met beta, or T is not a single float
};

// One cell: R with the acceptance probability of (n, c) at R equal to beta, then
// T/eta = (-ln R)^(1/m), T/mu = (-ln R)^(1/m) / Gamma(1 + 1/m), or
// T/B(x) = (ln R / ln(1 - x/100))^(1/m). A failed cell holds -1.
LtfrCell ltfrCell(const LtfrSettings& settings, int n, int c);

// The whole table, computed one row of n at a time (so that a window can show its progress).
class LtfrTable {
  public:
    explicit LtfrTable(const LtfrSettings& settings);

    const LtfrSettings& settings() const { return settings_; }
    // The next row not yet computed; kLtfrLargestN + 1 when the table is complete.
    int nextRow() const { return nextRow_; }
    bool complete() const { return nextRow_ > kLtfrLargestN; }
    // Computes the next row; returns the n of the row.
    int computeRow();
    void computeAll();

    // The value of a computed cell (0 before it is computed or for c > n - 1).
    float value(int n, int c) const { return values_[n][c]; }
    // Cells whose search failed so far.
    int failedCells() const { return failed_; }

  private:
    LtfrSettings settings_;
    std::array<std::array<float, kLtfrLargestC + 1>, kLtfrLargestN + 1> values_{};
    int nextRow_ = kLtfrSmallestN;
    int failed_ = 0;
};

// The parameter line: "形状パラメーター m=1.500   消費者危険率 β=0.100   T/B( 10)".
std::string ltfrParameterLine(const LtfrSettings& settings);
// The grid's headers and cells: "C=0", "n=2", "1.151".
std::string ltfrColumnHeading(int c);
std::string ltfrRowHeading(int n);
std::string ltfrCellText(float value);

}  // namespace zavi
