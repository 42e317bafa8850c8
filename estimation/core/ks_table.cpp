#include "estimation/core/ks_table.h"

#include <cmath>

#include "common/core/number_text.h"

namespace zavi {

double Comb(std::int16_t n, std::int16_t r, std::int16_t& error) {
    if (n <= 0 || r > n) {
        error = 1;
        return 0.0;
    }
    if (r == 0) {
        return 1.0;
    }
    double c = 1.0;
    for (int i = 1; i <= r; ++i) {
        c = c * double(n - i + 1);
        c = c / double(i);
    }
    error = 0;
    return c;
}

namespace {

// The terms of the Birnbaum-Tingey sum; coefficient(j) gives C(n, j) for j = 1, 2, ... in turn.
template <typename Coefficient>
double birnbaumTingey(std::int16_t n, double d, Coefficient coefficient) {
    double q = std::pow(1.0 - d, n);
    const auto last = static_cast<std::int16_t>(std::floor(double(n) * (1.0 - d)));
    for (int j = 1; j <= last; ++j) {
        const double step = double(j) / double(n);
        q += coefficient(j) * d * std::pow(1.0 - d - step, n - j) * std::pow(d + step, j - 1);
    }
    return q;
}

}  // namespace

double Q_(std::int16_t n, double d) {
    return birnbaumTingey(n, d, [n](int j) {
        std::int16_t error = 0;
        return Comb(n, static_cast<std::int16_t>(j), error);
    });
}

double ksTailProbability(std::int16_t n, double d) {
    double c = 1.0;
    return birnbaumTingey(n, d, [n, &c](int j) {
        c = c * double(n - j + 1);
        c = c / double(j);
        return c;
    });
}

namespace {

template <typename Tail>
double criticalValue(std::int16_t n, double alpha, Tail tail) {
    if (!(alpha > 0.0 && alpha < 1.0) || n < 1) {
        return std::nan("");
    }
    // The square of the large-sample value sqrt(-ln(alpha) / 2n), a hundredth of it; the first
    // trial is the geometric mean with 1, a tenth of the large-sample value.
    double lo = -0.5 * std::log(alpha) / double(n) * 0.01;
    double hi = 1.0;
    while (true) {
        const double d = std::sqrt(lo * hi);
        // The probability is continuous in d, so a trial within the tolerance comes long before
        // the bracket could shrink to neighbouring doubles; this only guards against that.
        if (!(d > lo && d < hi)) {
            return d;
        }
        const double delta = tail(n, d) - alpha;
        if (delta < -kKsTolerance) {
            hi = d;
        } else if (delta > kKsTolerance) {
            lo = d;
        } else {
            return d;
        }
    }
}

}  // namespace

double D_(std::int16_t n, double alpha) {
    return criticalValue(n, alpha, ksTailProbability);
}

KsLowerBoundCheck checkKsLowerBound(std::string_view text) {
    const auto value = toInt16(readLeadingNumber(text));
    if (!value || *value < 1 || *value > kKsLargestN) {
        return {EstimationStatus::KsLowerBoundRange, 0};
    }
    return {EstimationStatus::Ok, *value};
}

KsLevelCheck checkKsLevel(std::string_view text) {
    const auto percent = toFloat32(readLeadingNumber(text));
    if (!percent || !(*percent > 0.0F && *percent < 100.0F)) {
        return {EstimationStatus::KsLevelRange, 0};
    }
    return {EstimationStatus::Ok, 0.01 * double(*percent)};
}

KsTable computeKsTable(std::int16_t lowerBound, const std::vector<double>& levels, bool cached) {
    KsTable table{lowerBound, levels, {}};
    for (const double alpha : levels) {
        std::vector<double> column;
        column.reserve(std::size_t(table.sizeCount()));
        for (int n = lowerBound; n <= kKsLargestN; ++n) {
            const auto size = static_cast<std::int16_t>(n);
            column.push_back(cached ? D_(size, alpha) : criticalValue(size, alpha, Q_));
        }
        table.values.push_back(std::move(column));
    }
    return table;
}

std::string ksSizeText(int n) {
    return formatPicture(double(n), "#0");
}

std::string ksLevelText(double alpha) {
    return formatPicture(alpha, "#0.000");
}

std::string ksValueText(double d) {
    return formatPicture(d, "#0.00000");
}

}  // namespace zavi
