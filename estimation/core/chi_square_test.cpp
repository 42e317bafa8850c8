/*
 * Turns a reliability data set into a chi-square goodness-of-fit test of a Weibull distribution.
 * prepareChiSquareData sorts and checks the records and gathers times, counts and the censoring
 * flags. divideClasses cuts the range into classes with no empty inner class, and
 * fitWeibullByMeanRanks estimates m and eta from the failures. chiSquareTest then compares the
 * expected counts with the observed ones against a tabulated upper point. Each step reports
 * problems in a status field instead of throwing, and later steps index the vectors built by
 * earlier ones, so they assume an Ok status.
 */
#include "estimation/core/chi_square_test.h"

#include <algorithm>
#include <cmath>

#include "common/core/distributions.h"
#include "workbench/core/data_preparation.h"

namespace zavi {

double ChiSquareData::upper() const {
    // Complete data ends at the last time. Otherwise the end is the midpoint between the last
    // failure (index K - 1) and the first censored record (index K); failures come first after
    // preparation.
    return complete() ? double(times.back())
                      : (double(times[std::size_t(K - 1)]) + double(times[std::size_t(K)])) / 2;
}

ChiSquareData prepareChiSquareData(ReliabilityDataSet& data) {
    ChiSquareData d;
    if (data.empty() || checkCounts(data) != DataStatus::Ok) {
        d.status = ChiSquareStatus::TooFew;
        return d;
    }
    // Sorts the caller's data set in place, so the caller sees the records in time order
    // afterwards.
    sortByTime(data, data.size());
    bool censoredSeen = false;
    for (int i = 1; i <= data.size(); ++i) {
        const ReliabilityRecord& record = data.record(i);
        if (!(record.time > 0.0F && record.time <= 1000000.0F)) {
            d.status = ChiSquareStatus::OutOfRange;
            return d;
        }
        const bool censored = data.isCensored(i);
        // After sorting by time, every failure must come before every censored record; a failure
        // after a censoring is refused.
        if (!censored && censoredSeen) {
            d.status = ChiSquareStatus::WrongType;
            return d;
        }
        censoredSeen = censoredSeen || censored;
        d.times.push_back(record.time);
        d.counts.push_back(record.count);
        d.censored.push_back(censored);
        d.n += record.count;
        if (!censored) {
            ++d.K;
            d.r += record.count;
        }
    }
    // Two distinct failure times at least: the range, the class rules (ln r) and the fit need them.
    if (d.K < 2 || d.times[std::size_t(d.K - 1)] == d.times.front()) {
        d.status = ChiSquareStatus::TooFew;
    }
    return d;
}

int sturgesClassCount(std::int64_t r) {
    // Example: r = 20 gives floor(1.4427 * 2.9957 + 1.5) = floor(5.82) = 5 classes.
    return int(std::floor(1.4427 * std::log(double(r)) + 1.5));
}

int edaClassCount(std::int64_t r) {
    // Example: r = 20 gives floor(4.3429 * 2.9957 + 0.5) = floor(13.51) = 13; r = 2 gives 3.
    return int(std::floor(4.3429 * std::log(double(r)) + 0.5));
}

namespace {

// Boundaries and frequencies of k classes of width w from the lower end. When the width divides
// the range equally, b_k is the upper end itself (for complete data, the last time).
void fill(const ChiSquareData& data, ClassDivision& c, bool equal) {
    const double lower = data.lower();
    c.bounds.assign(std::size_t(c.k) + 1, 0.0F);
    for (int j = 0; j <= c.k; ++j) {
        c.bounds[std::size_t(j)] = float(lower + j * c.w);
    }
    if (equal) {
        // Setting b_k exactly avoids float build-up, so for complete data the last time falls at
        // b_k and lands in class k.
        c.bounds.back() = float(data.upper());
    }
    c.frequencies.assign(std::size_t(c.k) + 1, 0);
    for (std::size_t i = 0; i < data.times.size(); ++i) {
        // The first j in 1..k with t < b_j takes class j-1; otherwise class k.
        const auto first = std::upper_bound(c.bounds.begin() + 1, c.bounds.end(), data.times[i]);
        const auto j = std::size_t(first - c.bounds.begin());
        // Example: bounds 10, 15, 20, 25 (k = 3). For t = 15, upper_bound finds 20 at index 2, so
        // the class is 1. For t = 25 it finds nothing (j = 4), so the class is 3. A time equal to
        // a boundary belongs to the class above it.
        c.frequencies[j <= std::size_t(c.k) ? j - 1 : std::size_t(c.k)] += data.counts[i];
    }
}

}  // namespace

ClassDivision divideClasses(const ChiSquareData& data, ClassRule rule, double value) {
    ClassDivision c;
    const double range = data.upper() - data.lower();
    const int records = int(data.times.size());
    bool equal = true;
    double k = 0;
    switch (rule) {
        case ClassRule::Sturges:
            k = sturgesClassCount(data.r);
            break;
        case ClassRule::Eda:
            k = edaClassCount(data.r);
            break;
        case ClassRule::Count:
            k = std::nearbyint(value);
            break;
        case ClassRule::Width:
            if (!(value > 0) || !std::isfinite(value)) {
                c.status = ChiSquareStatus::Failed;
                return c;
            }
            // Example: range 47 and width 10 give k = floor(4.7) + 1 = 5. The width is kept unless
            // k exceeds the record count, in which case k is capped and the width is recomputed
            // equally.
            k = std::floor(range / value) + 1;
            equal = k > records;
            c.w = value;
            break;
    }
    if (!(k >= 1) || !std::isfinite(k)) {
        // A finite count below 1 from Sturges, Eda or a width rule reads as too few data. A Count
        // rule below 1, or any non-finite value, is a failure.
        c.status = k < 1 && std::isfinite(k) && rule != ClassRule::Count ? ChiSquareStatus::TooFew
                                                                         : ChiSquareStatus::Failed;
        return c;
    }
    c.k = int(std::min<double>(k, records));
    if (equal) {
        c.w = range / c.k;
    }
    while (true) {
        // A zero range gives w = 0, and each retry passes through this check.
        if (!std::isfinite(c.w) || !(c.w > 0)) {
            c.status = ChiSquareStatus::Failed;
            return c;
        }
        fill(data, c, equal);
        // Only classes 0 .. k-1 must be non-empty; the open class k may stay at zero. On an empty
        // class, k drops by one and equal widths are tried again until k reaches 0.
        if (std::find(c.frequencies.begin(), c.frequencies.end() - 1, 0) ==
            c.frequencies.end() - 1) {
            return c;
        }
        if (--c.k < 1) {
            c.status = ChiSquareStatus::TooFew;
            return c;
        }
        equal = true;
        c.w = range / c.k;
    }
}

WeibullParameters fitWeibullByMeanRanks(const ChiSquareData& data) {
    double sx = 0;
    double sy = 0;
    std::vector<std::pair<double, double>> points;
    points.reserve(std::size_t(data.r));
    std::int64_t i = 0;
    for (int record = 0; record < data.K; ++record) {
        const double x = std::log(double(data.times[std::size_t(record)]));
        for (int c = 0; c < data.counts[std::size_t(record)]; ++c) {
            ++i;
            // Each failed item takes the next rank i, and f = i / (n + 1) uses all n items,
            // censored ones included. Example: n = 9, i = 1 gives f = 0.1 and y = ln(ln(1/0.9)) =
            // -2.2504.
            const double f = double(i) / double(data.n + 1);
            const double y = std::log(std::log(1.0 / (1.0 - f)));
            points.emplace_back(x, y);
            sx += x;
            sy += y;
        }
    }
    const double mx = sx / double(data.r);
    const double my = sy / double(data.r);
    double sxy = 0;
    double sxx = 0;
    for (const auto& [x, y] : points) {
        sxy += (x - mx) * (y - my);
        sxx += (x - mx) * (x - mx);
    }
    WeibullParameters p;
    // Least squares of y on x: y = m (x - ln eta), so the slope is m and ln eta = mx - my / m.
    const double m = sxy / sxx;
    const double eta = std::exp(mx - my / m);
    p.m = float(m);
    p.eta = float(eta);
    if (!std::isfinite(p.m) || !std::isfinite(p.eta) || !(p.m > 0) || !(p.eta > 0)) {
        p.status = ChiSquareStatus::Failed;
    }
    return p;
}

int riskColumn(int percent) {
    // Maps 1, 5 and 10 percent to columns 1, 2 and 3: for example p = 5 gives (255 + 130 - 25) /
    // 180 = 2.
    return int(std::floor(0.05 + (51.0 * percent + 130.0 - double(percent) * percent) / 180.0));
}

namespace {

// Every degree from 0 to 30, then steps of ten to 100. Entry 0 stands for the standard normal
// upper point used above 100.
constexpr std::array<int, 38> kDegrees = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                          26, 27, 28, 29, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::array<double, 4> kColumnLevel = {0, 0.01, 0.05, 0.10};

// The table holds the upper points rounded to four significant digits, as printed tables do.
double fourDigits(double x) {
    // Example: 11.0705 has floor(log10) = 1, so the scale is 100 and the result is 11.07.
    const double scale = std::pow(10.0, 3 - int(std::floor(std::log10(x))));
    return std::round(x * scale) / scale;
}

double tableEntry(int nu, int column) {
    const double alpha = kColumnLevel[std::size_t(column)];
    if (nu == 0) {
        return fourDigits(quantile(Normal{0, 1}, 1 - alpha));
    }
    return fourDigits(quantile(ChiSquare{double(nu)}, 1 - alpha));
}

}  // namespace

double chiSquareCriticalValue(int nu, int column) {
    if (nu > 100) {
        const double z = tableEntry(0, column);
        const double v = 2.0 / (9.0 * nu);
        // Above 100 degrees the normal point z is turned into a chi-square point by nu (z sqrt(v)
        // + 1 - v)^3 with v = 2 / (9 nu).
        return nu * std::pow(z * std::sqrt(v) + 1 - v, 3);
    }
    const auto above = std::lower_bound(kDegrees.begin(), kDegrees.end(), nu);
    if (*above == nu) {
        return tableEntry(nu, column);
    }
    const int d1 = *(above - 1);
    const int d2 = *above;
    // Linear interpolation between tabulated degrees: nu = 35 lies between 30 and 40, so q = 0.5
    // and the result is the average of the two entries.
    const double q = double(d2 - nu) / double(d2 - d1);
    return q * tableEntry(d1, column) + (1 - q) * tableEntry(d2, column);
}

ChiSquareResult chiSquareTest(const ChiSquareData& data, const ClassDivision& classes,
                              const WeibullParameters& parameters, bool estimated,
                              int riskPercent) {
    ChiSquareResult result;
    const int k = classes.k;
    const Weibull model{double(parameters.m), double(parameters.eta), 0};
    result.probabilities.assign(std::size_t(k) + 1, 0.0F);
    double below = 0;
    for (int j = 1; j <= k; ++j) {
        const double f = cdf(model, double(classes.bounds[std::size_t(j)]));
        // Class 0 takes F(b_1) from 0, so all mass below b_1 counts in it; class k takes 1 -
        // F(b_k).
        result.probabilities[std::size_t(j - 1)] = float(f - below);
        below = f;
    }
    result.probabilities[std::size_t(k)] = float(1 - below);
    result.frequencies = classes.frequencies;
    if (data.complete()) {
        // For complete data, class k holds only the items at b_k, so it is merged into class k - 1
        // and dropped from the statistic.
        result.frequencies[std::size_t(k - 1)] += result.frequencies[std::size_t(k)];
        result.frequencies[std::size_t(k)] = 0;
        result.probabilities[std::size_t(k - 1)] += result.probabilities[std::size_t(k)];
        result.probabilities[std::size_t(k)] = 0;
        result.last = k - 1;
    } else {
        result.last = k;
    }
    const double n = double(data.n);
    for (int j = 0; j <= result.last; ++j) {
        const double expected = n * double(result.probabilities[std::size_t(j)]);
        // Any class with a zero or non-finite expected count makes the term undefined, so the test
        // fails there.
        if (!(expected > 0) || !std::isfinite(expected)) {
            result.status = ChiSquareStatus::Failed;
            return result;
        }
        const double diff = double(result.frequencies[std::size_t(j)]) - expected;
        const double term = diff * diff / expected;
        result.expected.push_back(expected);
        result.terms.push_back(term);
        result.statistic += term;
    }
    // nu is the number of classes (last + 1) less one, less two more when m and eta were
    // estimated. Example: complete data with k = 5 gives last = 4 and nu = 2.
    result.nu = result.last - (estimated ? 2 : 0);
    if (result.nu < 1) {
        result.status = ChiSquareStatus::TooFew;
        return result;
    }
    result.critical = chiSquareCriticalValue(result.nu, riskColumn(riskPercent));
    // The fit is accepted only when the statistic is strictly below the critical value.
    result.accepted = result.statistic < result.critical;
    return result;
}

}  // namespace zavi
