/*
 * Computes the Weibull LTFR table and the texts of its grid. ltfrCell gets the survival
 * probability R from survivalForAcceptance and turns it into a relative test time by the chosen
 * kind. LtfrTable fills one row of n per computeRow, in increasing n from 2, storing each cell and
 * counting failures. computeAll repeats computeRow until the table is complete.
 */
#include "testdesign/core/ltfr_table.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"
#include "testdesign/core/sampling_numerics.h"

namespace zavi {

int ltfrLargestC(int n) {
    // n = 10 gives 9; n = 91 gives 44, so a row never passes the 45 columns of values_.
    return std::min(n - 1, kLtfrLargestC);
}

LtfrCell ltfrCell(const LtfrSettings& s, int n, int c) {
    const auto r = survivalForAcceptance(n, c, s.beta);
    if (!r) {
        return {kLtfrFailedCell, true};
    }
    // w = 1/m; m = 2 gives w = 0.5, so T/η = sqrt(-ln R).
    const double w = 1.0 / double(s.m);
    double value = 0;
    switch (s.kind) {
        case LtfrKind::CharacteristicLife:
            value = std::pow(-std::log(*r), w);
            break;
        case LtfrKind::MeanLife:
            // Gamma(1 + w) is taken as the exponential of its logarithm.
            value = std::pow(-std::log(*r), w) / std::exp(GammaLN(1 + w));
            break;
        case LtfrKind::BLife:
            // For 0 < R < 1 and 0 < x < 100 both logarithms are negative, so the ratio is positive
            // before the root.
            value = std::pow(std::log(*r) / std::log(1 - double(s.x) / 100), w);
            break;
    }
    // A value a single float cannot hold counts as a failed cell with -1.
    if (const auto single = toFloat32(value)) {
        return {*single};
    }
    return {kLtfrFailedCell, true};
}

LtfrTable::LtfrTable(const LtfrSettings& settings) : settings_(settings) {}

int LtfrTable::computeRow() {
    const int n = nextRow_;
    // Past the last row nothing is computed and nextRow_ stays, so further calls are harmless.
    if (n > kLtfrLargestN) {
        return n;
    }
    for (int c = 0; c <= ltfrLargestC(n); ++c) {
        const LtfrCell cell = ltfrCell(settings_, n, c);
        // Columns beyond ltfrLargestC(n) are never written and keep their zero start value.
        values_[n][c] = cell.value;
        failed_ += cell.failed ? 1 : 0;
    }
    ++nextRow_;
    return n;
}

void LtfrTable::computeAll() {
    while (!complete()) {
        computeRow();
    }
}

std::string ltfrParameterLine(const LtfrSettings& s) {
    std::string kind;
    switch (s.kind) {
        case LtfrKind::CharacteristicLife:
            kind = "T/η";
            break;
        case LtfrKind::MeanLife:
            kind = "T/μ";
            break;
        case LtfrKind::BLife:
            kind = "T/B(" + shortNumber(s.x) + ")";
            break;
    }
    return "形状パラメーター m=" + formatPicture(s.m, "##0.000") +
           "   消費者危険率 β=" + formatPicture(s.beta, "0.000") + "   " + kind;
}

std::string ltfrColumnHeading(int c) {
    return "C=" + formatPicture(double(c), "#0");
}

std::string ltfrRowHeading(int n) {
    return "n=" + formatPicture(double(n), "##0");
}

std::string ltfrCellText(float value) {
    return formatPicture(value, "###0.000");
}

}  // namespace zavi
