/*
 * Validates the spare-parts fields, finds by simulation how many spares keep the stockout rate at
 * or below the given level, and draws the result page. Each trial sums intervals from
 * exponentialInterval over the pooled part-hours and counts how many fit, and simulateSpareParts
 * tallies the trials by that count. The spare count is the smallest count whose cumulative
 * fraction reaches 1 minus the stockout rate. drawSpareParts reads the SpareResult, including its
 * copy of the input, and plots the tallies as bars with the chosen count marked.
 */
#include "simulation/core/spare_parts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"
#include "simulation/core/chart_frame.h"

namespace zavi {

namespace {

constexpr double kFitUnit = 1e-9;  // a FIT is one failure in 10^9 part-hours

// Stores only a value above 0; NaN also fails.
SimulationStatus positiveNumber(std::string_view text, double& value) {
    const double v = readLeadingNumber(text);
    if (!(v > 0)) {
        return SimulationStatus::NotPositive;
    }
    value = v;
    return SimulationStatus::Ok;
}

}  // namespace

SimulationStatus checkSpareField(SpareField field, std::string_view text, SpareInput& input) {
    switch (field) {
        case SpareField::OperatingHours:
            return positiveNumber(text, input.operatingHours);
        case SpareField::Fit:
            return positiveNumber(text, input.fit);
        case SpareField::PartCount: {
            // Part count and trials are rounded half to even, then must fit int32 or int16
            // respectively; an empty result from toInt32 or toInt16 means out of range.
            const double v = roundHalfEven(readLeadingNumber(text));
            if (!(v > 0)) {
                return SimulationStatus::NotPositive;
            }
            const auto n = toInt32(v);
            if (!n) {
                return SimulationStatus::Above32Bit;
            }
            input.partCount = *n;
            return SimulationStatus::Ok;
        }
        case SpareField::Stockout: {
            const double percent = readLeadingNumber(text);
            // Both ends are excluded; an accepted percent is stored as a fraction, so 5 becomes
            // 0.05.
            if (!(percent > 0 && percent < 100)) {
                return SimulationStatus::StockoutRange;
            }
            input.stockout = percent / 100;
            return SimulationStatus::Ok;
        }
        case SpareField::Trials: {
            const double v = roundHalfEven(readLeadingNumber(text));
            if (!(v > 0)) {
                return SimulationStatus::NotPositive;
            }
            const auto n = toInt16(v);
            if (!n) {
                return SimulationStatus::Above16Bit;
            }
            input.trials = *n;
            return SimulationStatus::Ok;
        }
    }
    return SimulationStatus::Ok;
}

SpareSeedCheck checkSpareSeed(std::string_view text) {
    const double v = roundHalfEven(readLeadingNumber(text));
    if (!(v > 0)) {
        return {SimulationStatus::NotPositive};
    }
    const auto seed = toInt32(v);
    if (!seed) {
        return {SimulationStatus::Above32Bit};
    }
    return {SimulationStatus::Ok, *seed};
}

double SpareResult::probability(std::int64_t k) const {
    // Fraction of the run's trials with exactly k failures; 0 for k outside the tally or for a run
    // with no trials.
    if (k < 0 || k >= std::int64_t(counts.size()) || trialsDone <= 0) {
        return 0;
    }
    return double(counts[std::size_t(k)]) / double(trialsDone);
}

SpareResult simulateSpareParts(const SpareInput& input, CongruentialGenerator& generator,
                               RunMonitor* monitor) {
    SpareResult result;
    result.input = input;
    // One slot for each failure count from 0 through kMaxSpareFailures.
    result.counts.assign(kMaxSpareFailures + 1, 0);
    const double lambda = input.fit * kFitUnit;
    // Failures of all parts are pooled: 1000 hours on 200 parts is 200000 part-hours, each at rate
    // fit × 10^-9.
    const double exposure = input.operatingHours * input.partCount;  // part-hours
    const auto trial = [&](std::int64_t) {
        // k ends as the number of intervals that end before the exposure runs out. If the first
        // interval already reaches the exposure, the loop runs once and k is 0.
        std::int32_t k = -1;
        double sum = 0;
        while (sum < exposure) {
            ++k;
            if (k > kMaxSpareFailures) {
                // A trial past kMaxSpareFailures failures is left out of the tally and flags the
                // whole result.
                result.overflow = true;
                return;
            }
            sum += exponentialInterval(generator.next(), lambda);
        }
        ++result.counts[std::size_t(k)];
        result.maxFailures = std::max(result.maxFailures, k);
    };
    result.trialsDone = runTrials(input.trials, trial, monitor);

    // The smallest S whose cumulative fraction reaches 1 - s, on whole counts: once every
    // counted trial is in, the fraction is exactly 1.
    std::int64_t cumulative = 0;
    std::int32_t s = -1;
    const double n = double(result.trialsDone);
    // Example with stockout 0.05 and 100 trials tallied 60, 30, 8, 2 for 0 to 3 failures: the
    // cumulative fractions 0.6 and 0.9 are below 0.95, and 0.98 at s = 2 stops the loop. If the
    // tally never reaches the target, the s bound ends the search and sets overflow.
    while (n > 0 && double(cumulative) / n < 1.0 - input.stockout) {
        ++s;
        if (s > kMaxSpareFailures) {
            result.overflow = true;
            break;
        }
        cumulative += result.counts[std::size_t(s)];
    }
    // With no trials, s stays -1 and is clamped to 0.
    result.spares = std::max(s, 0);
    return result;
}

void drawSpareParts(DrawingSurface& surface, const SpareResult& result) {
    const SpareInput& in = result.input;
    startSimulationChart(surface);
    drawBorderedPage(surface);
    PrintAt(surface, 2, 19, kBlack, "★★★　予備品の個数シミュレーション　★★★");
    PrintAt(surface, 4, 6, kBlack,
            "機器の動作時間 : " + formatPicture(in.operatingHours, "#####0 (時間)"));
    PrintAt(surface, 5, 6, kBlack,
            "機器に使われている部品の個数 : " + formatPicture(double(in.partCount), "#####0"));
    PrintAt(surface, 6, 6, kBlack, "部品の故障率 : " + formatPicture(in.fit, "###0.00 (FIT)"));
    PrintAt(surface, 7, 6, kBlack,
            "予備品の品切れ率 : " + formatPicture(100 * in.stockout, "##0.0") + " (%)");
    PrintAt(surface, 9, 6, kBlack, "試行回数 : " + formatPicture(double(in.trials), "####0"));
    if (result.overflow) {
        PrintAt(surface, 11, 6, kBlack, "予備品の個数が５００を越えました!! ");
        return;
    }
    PrintAt(surface, 11, 6, kBlack,
            "予備品の個数 : " + formatPicture(double(result.spares), "##0"));
    // When no trial had any failure, only the texts are shown.
    if (result.maxFailures == 0) {
        return;
    }

    // The axis reaches 1.5 times the largest failure count, so 7 gives k = 10 and 1 gives 2.
    const std::int32_t k = result.maxFailures > 1
                               ? static_cast<std::int32_t>(std::floor(1.5 * result.maxFailures))
                               : 2;
    // Failure count i maps to pixel 400 + 200 i / k, rounded, so i = k lands at 600.
    const auto xOf = [&](std::int32_t i) { return 400 + std::floor(0.5 + 200.0 * i / k); };
    surface.line(400, 92, 400, 300, kBlack);
    surface.line(400, 300, 600, 300, kBlack);
    PrintAt(surface, 20, 54, kBlack, "0");
    PrintAt(surface, 20, 78, kBlack, formatPicture(double(k), "#0"));
    if (k % 2 == 0) {
        PrintAt(surface, 20, 66, kBlack, formatPicture(double(k / 2), "#0"));
    }
    PrintAt(surface, 21, 71, kBlack, "故障数");
    PrintAt(surface, 20, 46, kBlack, "0.0");
    PrintAt(surface, 13, 46, kBlack, "0.5");
    PrintAt(surface, 6, 46, kBlack, "1.0");
    PrintAt(surface, 5, 47, kBlack, "確率密度");
    // Vertical grid lines mark every second failure count.
    for (std::int32_t i = 2; i <= k; i += 2) {
        surface.line(xOf(i), 300, xOf(i), 92, kBlack);
    }
    for (int v = 0; v <= 100; v += 20) {
        const double y = 300 - std::floor(0.5 + 2.08 * v);
        surface.line(400, y, 405, y, kBlack);
        surface.line(405, y, 600, y, PaletteColor(3));
    }
    double x0 = 400;
    for (std::int32_t i = 0; i < k; ++i) {
        const double x1 = xOf(i + 1);
        // Bar i spans counts i to i + 1, and a probability of 1 is 208 pixels tall, reaching the
        // 1.0 line at y 92.
        const double height = std::floor(208 * result.probability(i) + 0.5);
        surface.line(x0, 300, x1, 300 - height, kChartYellow, LineMode::FilledBox);
        x0 = x1;
    }
    // The marker stands at the right edge of the chosen count's bar: spares 2 with k 10 gives
    // xOf(3) = 460. It is drawn only when x is at most 584.
    const double x = xOf(result.spares + 1);
    if (x <= 584) {
        surface.line(x, 300, x, 100, kChartRed);
        PrintAt(surface, 5, x / 8 - 1, kChartRed, "予備品数");
    }
}

}  // namespace zavi
