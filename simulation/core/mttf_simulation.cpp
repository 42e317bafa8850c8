/*
 * Estimates the MTTF of a k-out-of-n system and of a (1+1) standby system by Monte Carlo trials,
 * checks their typed inputs, gives each system's closed-form MTTF and draws the result chart. Each
 * simulation turns the MTTFs into single-precision rates, draws exponential lives in every trial
 * run by runTrials, and hands one system life per trial to a LifeCollector. The collector keeps
 * running sums for the mean and standard deviation and bins each life into a LifeHistogram. finish
 * moves the histogram out, so a collector is finished only once. drawMttfPage sets the scale and
 * clears the page before drawLifePanel and drawCountPanel paint the summary's histogram, mean and
 * exponent.
 */
#include "simulation/core/mttf_simulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "simulation/core/chart_frame.h"

namespace zavi {

namespace {

constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kGreen{0, 160, 0};

// A box left empty is not typed yet: no check, no message.
bool isBlank(std::string_view text) {
    // An empty view also yields npos, so it counts as blank; only spaces and tabs are skipped.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Accumulates the system lives of the trials.
class LifeCollector {
  public:
    // The class count comes from the trial count, e.g. 1000 trials: floor(5.7565 × 6.9078 + 0.5) =
    // 40 classes.
    LifeCollector(double range, std::int32_t trials)
        : histogram_(range, histogramClassCount(trials)) {}

    void add(double life) {
        sum_ += life;
        sumSquares_ += life * life;
        histogram_.count(life);
    }

    // The sample variance is (Σx² − n·mean²)/(n − 1), clamped at 0 because cancellation can leave
    // a tiny negative. One trial gives a deviation of 0. With no trials the mean stays 0, and
    // decadeExponent(0) returns −4.
    LifeSummary finish(std::int64_t done) {
        LifeSummary summary;
        summary.trialsDone = done;
        summary.histogram = std::move(histogram_);
        if (done > 0) {
            const double n = double(done);
            summary.mean = sum_ / n;
            summary.standardDeviation =
                done > 1 ? std::sqrt(std::max(
                               0.0, (sumSquares_ - n * summary.mean * summary.mean) / (n - 1)))
                         : 0.0;
        }
        summary.exponent = decadeExponent(summary.mean);
        return summary;
    }

  private:
    LifeHistogram histogram_;
    double sum_ = 0;
    double sumSquares_ = 0;
};

// Shell sort with the gaps 1, 3, 7, 15, ... (the lives are at most 20).
void shellSort(float* values, int count) {
    int h = 1;
    while (h < count) {
        h = 2 * h + 1;
    }
    for (h /= 2; h >= 1; h /= 2) {
        for (int i = h; i < count; ++i) {
            const float v = values[i];
            int j = i;
            while (j >= h && values[j - h] > v) {
                values[j] = values[j - h];
                j -= h;
            }
            values[j] = v;
        }
    }
}

// Rounds half to even, so "10.5" becomes 10 and passes. trials is written only on Ok. The two
// statuses passed in let each form report its own message.
SimulationStatus trialsCheck(std::string_view text, std::int32_t& trials, SimulationStatus tooFew,
                             SimulationStatus tooMany) {
    const double v = roundHalfEven(readLeadingNumber(text));
    if (v < kMinMttfTrials) {
        return tooFew;
    }
    if (v > kMaxMttfTrials) {
        return tooMany;
    }
    trials = std::int32_t(v);
    return SimulationStatus::Ok;
}

}  // namespace

std::int16_t histogramClassCount(std::int32_t trials) {
    return static_cast<std::int16_t>(std::floor(5.7565 * std::log(double(trials)) + 0.5));
}

// A mean time that toFloat32 cannot hold gives rate 0. A mean so small that its reciprocal
// overflows float gives infinity. hasSingleRate rejects both.
float singleRate(double meanTime) {
    const auto held = toFloat32(meanTime);
    if (!held) {
        return 0.0f;
    }
    return 1.0f / *held;
}

bool hasSingleRate(double meanTime) {
    const float rate = singleRate(meanTime);
    return rate > 0 && std::isfinite(rate);
}

float exponentialLife(RandomSource& random, float rate) {
    // Inverse transform: −ln u / rate is exponential with mean 1/rate. The quotient is taken in
    // double and narrowed to float.
    return static_cast<float>(-std::log(random.uniform()) / double(rate));
}

LifeHistogram::LifeHistogram(double range_, std::int16_t classes_)
    : range(range_),
      classes(classes_),
      width(range_ / classes_),
      counts(std::size_t(classes_), 0) {}

// Example: range 300 with 40 classes gives width 7.5, and life 10 lands at j = 2 (10 < 15), in
// counts[1]. largest takes the incremented count. A life at or past j = classes × width finds no
// class and is dropped.
void LifeHistogram::count(double life) {
    // The first class j with life < j w; at most 66 classes.
    for (std::int16_t j = 1; j <= classes; ++j) {
        if (life < j * width) {
            largest = std::max(largest, ++counts[std::size_t(j - 1)]);
            return;
        }
    }
}

// Example: for mean 250, e climbs while 250 > 10^e and stops at 3, returning 2, so 100 < 250 ≤
// 1000. The e < 400 bound ends the loop even for a mean that pow never exceeds.
std::int16_t decadeExponent(double mean) {
    int e = -3;
    while (mean > std::pow(10.0, e) && e < 400) {
        ++e;
    }
    return static_cast<std::int16_t>(e - 1);
}

// ---- k-out-of-n ---------------------------------------------------------------------------------

SimulationStatus checkKOutOfNField(KOutOfNField field, std::string_view text, KOutOfNInput& input) {
    if (isBlank(text)) {
        return SimulationStatus::Ok;
    }
    // All three fields are rounded half to even before the range checks.
    const double v = roundHalfEven(readLeadingNumber(text));
    switch (field) {
        case KOutOfNField::Units:
            if (v <= 0) {
                return SimulationStatus::ZeroOrBelow;
            }
            if (v > kMaxUnits) {
                return SimulationStatus::UnitsAbove20;
            }
            input.units = std::int16_t(v);
            return SimulationStatus::Ok;
        case KOutOfNField::Minimum:
            if (v <= 0) {
                return SimulationStatus::ZeroOrBelow;
            }
            // Compares with the units value stored at that moment, so Units must be accepted
            // first. While units is still 0, every positive minimum fails.
            if (v > input.units) {
                return SimulationStatus::MinimumAboveUnits;
            }
            input.minimum = std::int16_t(v);
            return SimulationStatus::Ok;
        case KOutOfNField::Trials:
            return trialsCheck(text, input.trials, SimulationStatus::TooFewTrials,
                               SimulationStatus::TrialsAbove100000);
    }
    return SimulationStatus::Ok;
}

SimulationStatus checkMttf(std::string_view text, double& value) {
    // Unlike the counts, an MTTF is not rounded. !(v > 0) also rejects NaN.
    const double v = readLeadingNumber(text);
    if (!(v > 0)) {
        return SimulationStatus::ZeroOrBelow;
    }
    if (!hasSingleRate(v)) {
        return SimulationStatus::RateBeyondSingle;
    }
    value = v;
    return SimulationStatus::Ok;
}

double kOutOfNRange(const KOutOfNInput& input) {
    // Requires mttf to hold at least one value, and minimum to be nonzero for the ratio.
    const double largest = *std::max_element(input.mttf.begin(), input.mttf.end());
    // The ratio n/k itself: a quotient truncated to a whole number would shrink the range
    // (3 of 2 units: 4.5 MTTFs, not 3).
    return 3.0 * (double(input.units) / double(input.minimum)) * largest;
}

// Reads mttf[0] to mttf[n − 1], so mttf must hold at least n entries.
LifeSummary simulateKOutOfN(const KOutOfNInput& input, RandomSource& random, RunMonitor* monitor) {
    const int n = input.units;
    std::vector<float> rates(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        rates[std::size_t(i)] = singleRate(input.mttf[std::size_t(i)]);
    }
    LifeCollector collector(kOutOfNRange(input), input.trials);
    std::vector<float> lives(static_cast<std::size_t>(n));
    const std::size_t position = std::size_t(n - input.minimum);  // the (n - k + 1)-th smallest
    const auto trial = [&](std::int64_t) {
        for (int i = 0; i < n; ++i) {
            lives[std::size_t(i)] = exponentialLife(random, rates[std::size_t(i)]);
        }
        if (n > 1) {
            shellSort(lives.data(), n);
        }
        // Sorted ascending, the system fails at the (n − k + 1)-th unit failure. For n = 3, k = 2
        // that is lives[1], the second failure. k = n gives lives[0] (series) and k = 1 gives
        // lives[n − 1] (parallel).
        collector.add(lives[position]);
    };
    // The count runTrials returns becomes trialsDone and is the divisor of the sums.
    return collector.finish(runTrials(input.trials, trial, monitor));
}

double kOutOfNMttf(const KOutOfNInput& input) {
    // Uses the same float-rounded rates as the simulation, so the estimate and the closed form
    // share their inputs.
    const int n = input.units;
    const int k = input.minimum;
    std::vector<double> rates;
    for (int i = 0; i < n; ++i) {
        rates.push_back(double(singleRate(input.mttf[std::size_t(i)])));
    }
    // P(at least k of the n independent units up at t), by the distribution of the number up.
    std::vector<double> up(std::size_t(n) + 1);
    // up[m] holds P(m of the units seen so far are up). m runs downward so that up[m − 1] still
    // holds the previous unit's value. After one unit, up = [1 − r, r].
    const auto reliability = [&](double t) {
        std::fill(up.begin(), up.end(), 0.0);
        up[0] = 1;
        for (int i = 0; i < n; ++i) {
            const double r = std::exp(-rates[std::size_t(i)] * t);
            for (int m = i + 1; m >= 1; --m) {
                up[std::size_t(m)] = up[std::size_t(m)] * (1 - r) + up[std::size_t(m) - 1] * r;
            }
            up[0] *= 1 - r;
        }
        double sum = 0;
        for (int m = k; m <= n; ++m) {
            sum += up[std::size_t(m)];
        }
        return sum;
    };
    // The integral of R(t) dt in s = ln t: R(e^s) e^s is smooth and negligible outside
    // [ln(1e-12 / rate_max), ln(60 / rate_min)]. Simpson's rule, 400 steps per unit of s.
    const auto [lo, hi] = std::minmax_element(rates.begin(), rates.end());
    // Example: two units of rate 0.01 give s0 = ln 1e-10 ≈ −23.03 and s1 = ln 6000 ≈ 8.70. The
    // span 31.72 gives ceil(6344.6) = 6345, i.e. 12690 steps. Doubling keeps the step count even,
    // as Simpson's rule needs.
    const double s0 = std::log(1e-12 / *hi);
    const double s1 = std::log(60.0 / *lo);
    const int steps = 2 * int(std::ceil((s1 - s0) * 200));
    const double h = (s1 - s0) / steps;
    double sum = 0;
    for (int i = 0; i <= steps; ++i) {
        const double t = std::exp(s0 + i * h);
        const double f = reliability(t) * t;
        // Simpson weights 1, 4, 2, 4, …, 4, 1; odd i takes 4.
        sum += f * (i == 0 || i == steps ? 1 : (i % 2 == 1 ? 4 : 2));
    }
    // Below e^s0 R is 1, which adds e^s0.
    return sum * h / 3 + std::exp(s0);
}

// ---- (1+1) standby ------------------------------------------------------------------------------

SimulationStatus checkStandbyField(StandbyField field, std::string_view text, StandbyInput& input) {
    // Blank text gets no early Ok here, unlike checkKOutOfNField.
    switch (field) {
        case StandbyField::Mttf1:
        case StandbyField::Mttf2:
        case StandbyField::StandbyMttf2: {
            const double v = roundHalfEven(readLeadingNumber(text));
            if (!(v > 0)) {
                return SimulationStatus::ZeroOrBelow;
            }
            // The MTTFs are rounded half to even and must fit 32 bits. The conditional expression
            // below picks which member receives the value.
            const auto held = toInt32(v);
            if (!held) {
                return SimulationStatus::Above32Bit;
            }
            (field == StandbyField::Mttf1   ? input.mttf1
             : field == StandbyField::Mttf2 ? input.mttf2
                                            : input.standbyMttf2) = *held;
            return SimulationStatus::Ok;
        }
        case StandbyField::SwitchPercent: {
            // The percent is not rounded. The negated test also rejects NaN. The stored
            // probability is a fraction from 0 to 1.
            const double percent = readLeadingNumber(text);
            if (!(percent >= 0 && percent <= 100)) {
                return SimulationStatus::PercentRange;
            }
            input.switchProbability = percent / 100;
            return SimulationStatus::Ok;
        }
        case StandbyField::Trials:
            return trialsCheck(text, input.trials, SimulationStatus::TooFewTrialsFrom10,
                               SimulationStatus::TooManyTrialsTo100000);
    }
    return SimulationStatus::Ok;
}

double standbyRange(const StandbyInput& input) {
    return 3.0 * (double(input.mttf1) + double(input.mttf2));
}

// Each trial always draws unit 1's life, then unit 2's standby life. The switch draw and unit 2's
// working life follow only when x1 < y. This draw order fixes which random numbers each value
// uses.
LifeSummary simulateStandby(const StandbyInput& input, RandomSource& random, RunMonitor* monitor) {
    const float rate1 = singleRate(input.mttf1);
    const float rate2 = singleRate(input.mttf2);
    const float standbyRate2 = singleRate(input.standbyMttf2);
    LifeCollector collector(standbyRange(input), input.trials);
    const auto trial = [&](std::int64_t) {
        const float x1 = exponentialLife(random, rate1);
        const float y = exponentialLife(random, standbyRate2);
        float life = x1;
        // A tie means unit 2 failed in standby; the switch draw comes only when it did not.
        if (x1 < y && random.uniform() <= input.switchProbability) {
            // With p = 1 the switch always succeeds, as long as uniform() returns values of at
            // most 1.
            life = x1 + exponentialLife(random, rate2);
        }
        collector.add(life);
    };
    return collector.finish(runTrials(input.trials, trial, monitor));
}

double standbyMttf(const StandbyInput& input) {
    // With the rates the simulation uses.
    const double theta1 = 1.0 / double(singleRate(input.mttf1));
    const double theta2 = 1.0 / double(singleRate(input.mttf2));
    const double theta2s = 1.0 / double(singleRate(input.standbyMttf2));
    // Example: theta1 = 1000, theta2 = 1000, theta2s = 4000, p = 0.9 gives 1000 + 0.9 × 1000 ×
    // 4000 / 5000 = 1720.
    return theta1 + input.switchProbability * theta2 * theta2s / (theta1 + theta2s);
}

// ---- the result chart ---------------------------------------------------------------------------

void drawMttfPage(DrawingSurface& surface, const ChartHeading& heading, double bottom,
                  bool filledBorder) {
    surface.setScale(0, 0, 639, bottom);
    surface.setBackColor(kWhite);
    FontSpec font;
    font.pointSize = 14;
    surface.setFont(font);
    surface.clear();
    // Five boxes, each offset one unit right and up, make a thick border. The fills that follow
    // come before the blue outline and the divider at 48, so these outlines stay on top.
    for (int i = 0; i <= 4; ++i) {
        surface.line(4 + i, 4 - i, 635 + i, 375 - i, kChartBlue,
                     filledBorder ? LineMode::FilledBox : LineMode::Box);
    }
    surface.line(5, 49, 634, 374, kWhite, LineMode::FilledBox);
    surface.line(634, 5, 639, 0, kBlack);
    surface.line(4, 4, 635, 48, kCyan, LineMode::FilledBox);
    surface.line(104, 6, 531, 46, kWhite, LineMode::FilledBox);
    surface.line(4, 4, 635, 375, kChartBlue, LineMode::Box);
    surface.line(4, 48, 635, 48, kChartBlue);
    PrintAt(surface, 2, heading.leftStars, kChartBlue, "★★★　");
    PrintAt(surface, 2, heading.rightStars, kChartBlue, "　★★★");
    PrintAt(surface, 2, 27, kChartRed, heading.title);
    PrintAt(surface, 2, 4, kBlack, heading.code);
    PrintAt(surface, 2, 71, kBlack, heading.date);
}

// Bars are 104 × c/M high, half of the 208-unit axis. Labels run to g = 2M over that full height,
// so label v sits at 298 − 104 v/M, beside the matching bar height.
void drawCountPanel(DrawingSurface& surface, const std::vector<std::int32_t>& counts,
                    std::int32_t largest, bool labelRowsFractional) {
    surface.line(400, 92, 400, 300, kBlack);
    surface.line(400, 300, 600, 300, kBlack);
    PrintAt(surface, 5, 47, kBlack, "度数");
    const auto classes = std::int32_t(counts.size());
    surface.setDrawStyle(DrawStyle::Dot);
    for (std::int32_t j = 1; j <= classes; ++j) {
        const double x = 400 + std::floor(0.5 + 200.0 * j / classes);
        surface.line(x, 92, x, 300, surface.foreColor());
    }
    surface.setDrawStyle(DrawStyle::Solid);
    const auto showLargest = [&] {
        surface.line(480, 144, 584, 160, kWhite, LineMode::FilledBox);
        PrintAt(surface, 10, 61, kGreen, "最大度数：" + formatPicture(double(largest), "##0"));
    };
    // Every height divides by largest, so this early return avoids dividing by zero.
    if (largest <= 0) {
        // Nothing counted: the zero line only, since every height is a fraction of M.
        surface.line(400, 300, 600, 300, kMagenta);
        showLargest();
        return;
    }
    // Example: M = 37 gives g = 74. The label step is 20 (labels 0, 20, 40, 60) and the tick step
    // is 1. Every fifth tick is longer, and every tenth gets a magenta grid line.
    const std::int32_t g = 2 * largest;
    std::int32_t labelStep = 0;
    if (labelRowsFractional) {
        // The row-based labels use text rows 19.75 − 13 v/g, and their steps stop at 200.
        labelStep = g < 20 ? 5 : g < 50 ? 10 : g < 100 ? 20 : g < 200 ? 50 : g < 500 ? 100 : 200;
    } else {
        labelStep = g < 20     ? 5
                    : g < 50   ? 10
                    : g < 100  ? 20
                    : g < 200  ? 50
                    : g < 500  ? 100
                    : g < 2000 ? 200
                    : g < 5000 ? 500
                               : 1000;
    }
    for (std::int32_t v = 0; v <= g; v += labelStep) {
        const std::string text = formatPicture(double(v), "###0");
        if (labelRowsFractional) {
            PrintAt(surface, 19.75 - 13.0 * v / g, 46, kBlack, text);
        } else {
            printAtPoint(surface, 368, std::floor(298 - 208.0 * v / g), kBlack, text);
        }
    }
    std::int32_t tickStep = 1;
    if (!labelRowsFractional) {
        tickStep = g < 101 ? 1 : g < 501 ? 5 : g < 1001 ? 10 : g < 5001 ? 100 : 1000;
    }
    for (std::int32_t v = 0; v <= g; v += tickStep) {
        const double y = 300 - std::floor(0.5 + 104.0 * v / largest);
        surface.line(400, y, 402, y, kBlack);
        if (v % 5 == 0) {
            surface.line(400, y, 405, y, kBlack);
        }
        if (v % 10 == 0) {
            surface.line(405, y, 600, y, kMagenta);
        }
    }
    // x0 carries the previous right edge, so adjacent bars share a boundary. A count of 20 with M
    // = 37 gives floor(56.2 + 0.5) = 56.
    double x0 = 400;
    for (std::int32_t j = 1; j <= classes; ++j) {
        const double x1 = 400 + std::floor(0.5 + 200.0 * j / classes);
        const double height = std::floor(104.0 * counts[std::size_t(j - 1)] / largest + 0.5);
        surface.line(x0, 300, x1, 300 - height, kOrange, LineMode::FilledBox);
        x0 = x1;
    }
    showLargest();
}

namespace {

// Steps 3 to 10 of the life chart: the panel, the time axis in units of 10^e hours and the
// MTTF marker.
void drawLifePanel(DrawingSurface& surface, const LifeSummary& result, int middleColumn) {
    const LifeHistogram& h = result.histogram;
    drawCountPanel(surface, h.counts, h.largest, false);
    // v is the range in units of 10^e hours, and the labels are floored. Example: range 3000 and
    // mean 1000 give e = 2, v = 30, and labels 15.00 and 30.00.
    const double v = h.range / std::pow(10.0, result.exponent);
    PrintAt(surface, 20, 50, kBlack, "0.0");
    PrintAt(surface, 20, middleColumn, kBlack, formatPicture(std::floor(v / 2), "##0.00"));
    PrintAt(surface, 20, 73, kBlack, formatPicture(std::floor(v), "##0.00"));
    PrintAt(surface, 21, 56, kBlack,
            "ＴＴＦ（10^" + formatPicture(double(result.exponent), "#0") + " 時間 ）");
    // The marker and its label are drawn only when x is finite, which a range of 0 would prevent.
    const double x = 400 + std::floor(200 * result.mean / h.range + 0.5);
    if (std::isfinite(x)) {
        surface.line(x, 300, x, 100, kChartRed);
        PrintAt(surface, 6, x / 8 - 1, kChartRed, "MTTF");
    }
}

}  // namespace

void drawKOutOfN(DrawingSurface& surface, const KOutOfNInput& input, const LifeSummary& result,
                 const ChartHeading& heading) {
    drawMttfPage(surface, heading, 409);
    drawLifePanel(surface, result, 60);
    PrintAt(surface, 5, 6, kGreen,
            "接続ユニットの総数 : " + formatPicture(double(input.units), "##0"));
    PrintAt(surface, 6, 6, kGreen,
            "最小動作ユニット数 : " + formatPicture(double(input.minimum), "##0"));
    PrintAt(surface, 8, 6, kOrange, "［ユニットのＭＴＴＦ（時間）］");
    // Units fill two columns: odd units at column 8, even units at 25, on row 8 + (u + 1)/2. Units
    // 1 and 2 share row 9, and 20 units end on row 18.
    for (int u = 1; u <= input.units; ++u) {
        PrintAt(surface, 8 + (u + 1) / 2, u % 2 == 1 ? 8 : 25, kBlack,
                "NO " + formatPicture(double(u), "#0  ") +
                    formatPicture(input.mttf[std::size_t(u - 1)], "####0") + " /");
    }
    PrintAt(surface, 20, 6, kOrange, "［システムのＭＴＴＦ（時間）］");
    PrintAt(surface, 21, 6, kChartBlue,
            "システムＭＴＴＦ（時間）: " + formatPicture(result.mean, "#####0.0"));
    PrintAt(surface, 22, 6, kChartBlue,
            "ＴＴＦの標準偏差（時間）: " + formatPicture(result.standardDeviation, "#####0.00"));
    PrintAt(surface, 5, 63, kOrange, "試行回数 : " + formatPicture(double(input.trials), "####0 "));
    PrintAt(surface, 23, 43, kGreen, "ＴＴＦ：故障時間 ( Time To Failure )");
}

void drawStandby(DrawingSurface& surface, const StandbyInput& input, const LifeSummary& result,
                 const ChartHeading& heading) {
    drawMttfPage(surface, heading, 409);
    drawLifePanel(surface, result, 61);
    PrintAt(surface, 5, 6, kChartBlue, "［ユニットのＭＴＴＦ］");
    PrintAt(surface, 7, 6, kOrange,
            "＃１（使用時）: " + formatPicture(double(input.mttf1), "######0") + " 時間");
    PrintAt(surface, 8, 6, kOrange,
            "＃２（使用時）: " + formatPicture(double(input.mttf2), "######0") + " 時間");
    // The standby MTTF goes through shortestNumber, not the fixed picture used for the working
    // MTTFs.
    PrintAt(surface, 9, 6, kBlack,
            "＃２（待機時）: " + shortestNumber(double(input.standbyMttf2)) + " 時間");
    PrintAt(surface, 11, 6, kOrange,
            "切替成功確率  : " + formatPicture(100 * input.switchProbability, "##0") + " ％");
    PrintAt(surface, 13, 6, kChartBlue, "［システムＭＴＴＦ］");
    PrintAt(surface, 15, 6, kOrange,
            "システムＭＴＴＦ : " + formatPicture(result.mean, "#####0.0") + " 時間");
    PrintAt(surface, 16, 6, kBlack,
            "ＴＴＦの標準偏差 : " + formatPicture(result.standardDeviation, "#####0.00") + " 時間");
    PrintAt(surface, 5, 59, kOrange,
            "試行回数 : " + formatPicture(double(input.trials), "####0 ") + " 回");
    PrintAt(surface, 23, 43, kGreen, "ＴＴＦ：故障時間 ( Time To Failure )");
}

}  // namespace zavi
