/*
 * Checks the typed fields of a repairable two-unit system, runs its Monte Carlo trials and draws
 * the two result screens. checkRepairableField fills a RepairableInput one field at a time.
 * simulateRepairable turns the four times into single-precision rates and runs each trial as a
 * state machine over which units are up. It then folds the sums into the estimates, an
 * availability histogram and the sorted, rescaled first-failure times. repairableTheory gives the
 * closed-form values of the same model, and both draw functions read a RepairableResult and end
 * with the shared summary texts.
 */
#include "simulation/core/repairable_simulation.h"

#include <algorithm>
#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "simulation/core/chart_frame.h"

namespace zavi {

namespace {

constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kGreen{0, 160, 0};
constexpr double kMinutesPerHour = 60;

// Reads the leading number and divides it by scale, so 60 turns typed minutes into hours. It
// stores the value only when it is above 0 and its rate passes hasSingleRate; the !(v > 0) form
// also rejects NaN. On any failure the stored field keeps its old value.
SimulationStatus checkTime(std::string_view text, double scale, float& stored) {
    const double v = readLeadingNumber(text);
    if (!(v > 0)) {
        return SimulationStatus::ZeroOrBelow;
    }
    // A rate of 0 is a unit that never fails, an infinite one a repair that takes no time: in
    // both the system never fails and a trial never ends.
    if (!hasSingleRate(v / scale)) {
        return SimulationStatus::RateBeyondSingle;
    }
    stored = static_cast<float>(v / scale);
    return SimulationStatus::Ok;
}

SimulationStatus checkCount(std::string_view text, std::int16_t& stored) {
    // Rounds half to even before the range test: 1.5 and 2.5 both become 2 and pass, 500.5 becomes
    // 500 and passes, and 501 fails.
    const double v = roundHalfEven(readLeadingNumber(text));
    if (!(v >= kMinRepairCount && v <= kMaxRepairCount)) {
        return SimulationStatus::RepairCountRange;
    }
    stored = static_cast<std::int16_t>(v);
    return SimulationStatus::Ok;
}

// Which units are running; a unit that is not up has a repair time pending. BothDown is a system
// failure.
enum class UnitsState { BothUp, Unit1Up, Unit2Up, BothDown };

}  // namespace

SimulationStatus checkRepairableField(RepairableField field, std::string_view text,
                                      RepairableInput& input) {
    switch (field) {
        case RepairableField::Mttf1:
            return checkTime(text, 1, input.mttf1);
        case RepairableField::Mttf2:
            return checkTime(text, 1, input.mttf2);
        case RepairableField::Mttr1Minutes:
            return checkTime(text, kMinutesPerHour, input.mttr1);
        case RepairableField::Mttr2Minutes:
            return checkTime(text, kMinutesPerHour, input.mttr2);
        case RepairableField::Trials:
            return checkCount(text, input.trials);
        case RepairableField::Failures:
            return checkCount(text, input.failures);
    }
    // Reached only for a field value outside the enumerators, and nothing is stored then.
    return SimulationStatus::Ok;
}

RepairableResult simulateRepairable(const RepairableInput& input, RandomSource& random,
                                    RunMonitor* monitor) {
    const float fail1 = singleRate(input.mttf1);
    const float fail2 = singleRate(input.mttf2);
    const float repair1 = singleRate(input.mttr1);
    const float repair2 = singleRate(input.mttr2);
    // Exp(theta) = -ln(u) / rate with u in single precision.
    const auto draw = [&random](float rate) {
        // The uniform draw is narrowed to float before the logarithm, so every drawn time carries
        // single-precision rounding.
        return static_cast<float>(-std::log(static_cast<float>(random.uniform())) / rate);
    };
    const std::int16_t l = input.failures;
    // Each trial's availability falls into one of histogramClassCount(trials) classes of equal
    // width over 0 to 1; with 10 classes each class is 0.1 wide.
    const std::int16_t classes = histogramClassCount(input.trials);
    const float classWidth = 1.0f / float(classes);

    RepairableResult result;
    result.counts.assign(std::size_t(classes), 0);
    double sumUp = 0, sumDown = 0, sumFirst = 0, sumSecond = 0;
    const auto trial = [&](std::int64_t done) {
        // r1 and r2 are the units' remaining lives, and q1 and q2 their remaining repair times.
        // Each branch below advances to the next event, subtracts the elapsed time from the other
        // unit's pending time, and draws a fresh time for the unit whose event fired.
        float r1 = draw(fail1);
        float r2 = draw(fail2);
        float q1 = 0, q2 = 0;
        // up is system up time and down is time with both units down, both summed over this trial.
        // first and second keep the up time reached at the first and at the second system failure.
        double up = 0, down = 0, first = 0, second = 0;
        // k counts this trial's system failures and is handed to the monitor as the step.
        std::int64_t k = 0;
        UnitsState state = UnitsState::BothUp;
        const auto check = [&] {
            // A false answer sets cancelled, which ends this trial at once and makes the runTrials
            // callback skip every later trial.
            if (monitor && !monitor->proceedWithin(done, input.trials, k)) {
                result.cancelled = true;
            }
            return !result.cancelled;
        };
        for (;;) {
            switch (state) {
                case UnitsState::BothUp:
                    // If unit 2 fails first, the system runs on unit 1 while unit 2 is repaired.
                    // On an exact tie both units fail at once and the state goes straight to
                    // BothDown.
                    if (r1 > r2) {
                        up += r2;
                        q2 = draw(repair2);
                        r1 -= r2;
                        state = UnitsState::Unit1Up;
                    } else if (r1 < r2) {
                        up += r1;
                        q1 = draw(repair1);
                        r2 -= r1;
                        state = UnitsState::Unit2Up;
                    } else {
                        up += r1;
                        q1 = draw(repair1);
                        q2 = draw(repair2);
                        state = UnitsState::BothDown;
                    }
                    break;
                case UnitsState::Unit1Up:
                    if (!check()) {
                        return;
                    }
                    // If unit 2's repair ends before unit 1 fails, both units are up again. If
                    // unit 1 fails first, both are down and unit 2 keeps the rest of its repair.
                    // On a tie, unit 2 returns as unit 1 fails, so only unit 2 is up.
                    if (r1 > q2) {
                        up += q2;
                        r2 = draw(fail2);
                        r1 -= q2;
                        state = UnitsState::BothUp;
                    } else if (r1 < q2) {
                        up += r1;
                        q2 -= r1;
                        q1 = draw(repair1);
                        state = UnitsState::BothDown;
                    } else {
                        up += r1;
                        q1 = draw(repair1);
                        r2 = draw(fail2);
                        state = UnitsState::Unit2Up;
                    }
                    break;
                case UnitsState::Unit2Up:
                    if (!check()) {
                        return;
                    }
                    // Mirrors Unit1Up, with unit 1 under repair and unit 2 running.
                    if (q1 > r2) {
                        up += r2;
                        q2 = draw(repair2);
                        q1 -= r2;
                        state = UnitsState::BothDown;
                    } else if (q1 < r2) {
                        up += q1;
                        r2 -= q1;
                        r1 = draw(fail1);
                        state = UnitsState::BothUp;
                    } else {
                        up += r2;
                        r1 = draw(fail1);
                        q2 = draw(repair2);
                        state = UnitsState::Unit1Up;
                    }
                    break;
                case UnitsState::BothDown:
                    if (!check()) {
                        return;
                    }
                    // Each entry to BothDown is one system failure, and the up time accumulated so
                    // far is the time to it.
                    ++k;
                    if (k == 1) {
                        first = up;
                    }
                    if (k == 2) {
                        second = up;
                    }
                    // For inputs that passed checkCount, failures is at least 2, so the division
                    // by l - 1 below has a nonzero divisor.
                    if (k >= l) {
                        // The last failure's down time is not part of the trial.
                        const double a = up / (up + down * l / (l - 1));
                        for (std::int16_t j = 1; j <= classes; ++j) {
                            // The first class whose upper bound exceeds a takes the trial, and
                            // largest keeps the tallest class count for the chart scale. With 10
                            // classes, a = 0.987 goes to class 10.
                            if (a < float(j) * classWidth) {
                                result.largest =
                                    std::max(result.largest, ++result.counts[std::size_t(j - 1)]);
                                break;
                            }
                        }
                        sumUp += up;
                        sumDown += down;
                        sumFirst += first;
                        sumSecond += second;
                        result.firstFailures.push_back(first);
                        return;
                    }
                    if (q1 > q2) {
                        down += q2;
                        q1 -= q2;
                        r2 = draw(fail2);
                        state = UnitsState::Unit2Up;
                    } else if (q1 < q2) {
                        down += q1;
                        q2 -= q1;
                        r1 = draw(fail1);
                        state = UnitsState::Unit1Up;
                    } else {
                        down += q1;
                        r1 = draw(fail1);
                        r2 = draw(fail2);
                        state = UnitsState::BothUp;
                    }
                    break;
            }
        }
    };
    // Every trial starts at a check point.
    result.trialsDone = runTrials(
        input.trials,
        [&](std::int64_t i) {
            if (!result.cancelled) {
                trial(i);
            }
        },
        monitor, 1);
    // A partial run returns with every statistic left at 0 and firstFailures unsorted. runTrials
    // reporting fewer trials than were asked for is also treated as a cancel.
    if (result.cancelled || result.trialsDone < input.trials) {
        result.cancelled = true;
        return result;
    }
    const double t = input.trials;
    // MTBF divides the total up time by the T·l failures, while MDT divides the total down time by
    // the T·(l - 1) repairs that were actually timed.
    result.mtbf = sumUp / (t * l);
    result.mdt = sumDown / (t * (l - 1));
    result.mttff = sumFirst / t;
    // mttsf averages the cumulative up time at the second failure, so the first failure's up time
    // is part of it.
    result.mttsf = sumSecond / t;
    result.availability = result.mtbf / (result.mtbf + result.mdt);
    std::sort(result.firstFailures.begin(), result.firstFailures.end());
    const double largest = result.firstFailures.back();
    // 2.3025 is close to ln 10, so this is about floor(log10). A largest time of 3456 hours gives
    // ln 8.148, then 3.539 and exponent 3; every value is divided by 1000, and the largest becomes
    // 3.456.
    result.exponent = static_cast<std::int16_t>(std::floor(std::log(largest) / 2.3025));
    const double scale = std::pow(10.0, result.exponent);
    for (double& f : result.firstFailures) {
        f /= scale;
    }
    return result;
}

RepairableTheory repairableTheory(const RepairableInput& input) {
    const double l1 = singleRate(input.mttf1);
    const double l2 = singleRate(input.mttf2);
    const double u1 = singleRate(input.mttr1);
    const double u2 = singleRate(input.mttr2);
    // m1 = (1 + mu2 m0) / (lambda1 + mu2), m2 = (1 + mu1 m0) / (mu1 + lambda2) and
    // m0 = (1 + lambda1 m2 + lambda2 m1) / (lambda1 + lambda2), solved for m0.
    const double m0 = (1 + l1 / (u1 + l2) + l2 / (l1 + u2)) /
                      (l1 + l2 - l1 * u1 / (u1 + l2) - l2 * u2 / (l1 + u2));
    // Puts m0 back into the two one-unit equations.
    const double m1 = (1 + u2 * m0) / (l1 + u2);
    const double m2 = (1 + u1 * m0) / (u1 + l2);
    RepairableTheory theory;
    theory.mttff = m0;
    // From both down, unit 1's repair ends first with probability mu1 / (mu1 + mu2).
    theory.mtbfSteady = (u1 * m1 + u2 * m2) / (u1 + u2);
    // Every failure after the first starts from BothDown, so the mean time to the second failure
    // adds one steady interval to m0.
    theory.mttsf = m0 + theory.mtbfSteady;
    const double l = input.failures;
    // The first of the l failures starts from both units up, and the other l - 1 start from the
    // steady state. With l = 2 this is (m0 + mtbfSteady) / 2, half of mttsf.
    theory.mtbf = (m0 + (l - 1) * theory.mtbfSteady) / l;
    // Both repairs run at once, so a down period ends at the first repair to finish, whose rate is
    // mu1 + mu2.
    theory.mdt = 1 / (u1 + u2);
    theory.availability = theory.mtbf / (theory.mtbf + theory.mdt);
    // Each unit has its own repair facility, so the units are independent: each is down in the
    // long run with probability lambda / (lambda + mu).
    theory.availabilitySteady = 1 - (l1 / (l1 + u1)) * (l2 / (l2 + u2));
    return theory;
}

namespace {

// Prints the inputs and the estimates at fixed text rows and columns. Repair times and MDT are
// multiplied by 60 to show minutes, and availability by 100 to show percent.
void drawSummary(DrawingSurface& surface, const RepairableInput& input,
                 const RepairableResult& result) {
    PrintAt(surface, 5, 6, kOrange, "［ユニットの信頼性］");
    PrintAt(surface, 6, 6, kGreen, "ユニット番号　　　     ＃１      ＃２");
    PrintAt(surface, 7, 6, kGreen, "ＭＴＴＦ（時間）");
    PrintAt(surface, 8, 6, kGreen, "ＭＴＴＲ（分）");
    PrintAt(surface, 7, 26, kBlack, formatPicture(input.mttf1, " ####0.00 "));
    PrintAt(surface, 7, 36, kBlack, formatPicture(input.mttf2, " ####0.00 "));
    PrintAt(surface, 8, 26, kBlack, formatPicture(60 * double(input.mttr1), " ###0.00 "));
    PrintAt(surface, 8, 36, kBlack, formatPicture(60 * double(input.mttr2), " ###0.00 "));
    PrintAt(surface, 10, 6, kOrange, "［システムの信頼性］");
    PrintAt(surface, 11, 6, kGreen, "ＭＴＢＦ　 ：             （時間）");
    PrintAt(surface, 11, 21, kBlack, padLeft(formatPicture(result.mtbf, "#####0.00"), 9));
    PrintAt(surface, 12, 6, kGreen, "ＭＤＴ　　 ：　             （分）");
    PrintAt(surface, 12, 21, kBlack, padLeft(formatPicture(60 * result.mdt, "#####0.00"), 9));
    PrintAt(surface, 13, 6, kChartBlue,
            "ＭＴＴＦＦ ： " + formatPicture(result.mttff, " #####0.00") + "  （時間）");
    PrintAt(surface, 14, 6, kChartBlue,
            "ＭＴＴＳＦ ： " + formatPicture(result.mttsf, " #####0.00") + "  （時間）");
    PrintAt(surface, 15, 6, kGreen, "アベイラビリティ：          （％）");
    PrintAt(surface, 15, 24, kBlack, formatPicture(100 * result.availability, "##0.000000"));
    PrintAt(surface, 17, 6, kOrange, "試行回数：" + formatPicture(double(input.trials), "###0　"));
    PrintAt(surface, 18, 6, kOrange,
            "打切り故障数／試行：" + formatPicture(double(input.failures), "###0"));
}

}  // namespace

void drawRepairableAvailability(DrawingSurface& surface, const RepairableInput& input,
                                const RepairableResult& result, const ChartHeading& heading) {
    drawMttfPage(surface, heading, 419);
    drawCountPanel(surface, result.counts, result.largest, true);
    PrintAt(surface, 20, 50, kBlack, "0.0");
    PrintAt(surface, 20, 61, kBlack, formatPicture(50.0, "##0.00"));
    PrintAt(surface, 20, 73, kBlack, formatPicture(100.0, "##0.00"));
    PrintAt(surface, 21, 56, kBlack, "アベイラビリティ（％）");
    // Maps availability 0 to 1 onto pixels 400 to 600, so 0.95 gives x 590 and text column 590 / 8
    // - 1 = 72.75 for the A label. The isfinite test skips the marker and label when availability
    // is not a number.
    const double x = 400 + std::floor(200 * result.availability + 0.5);
    if (std::isfinite(x)) {
        surface.line(x, 100, x, 300, kChartRed);
        PrintAt(surface, 6, x / 8 - 1, kChartRed, "A");
    }
    drawSummary(surface, input, result);
}

void drawRepairableReliability(DrawingSurface& surface, const RepairableInput& input,
                               const RepairableResult& result, const ChartHeading& heading) {
    drawMttfPage(surface, heading, 419, false);
    surface.line(400, 92, 400, 300, kBlack);
    surface.line(400, 300, 600, 300, kBlack);
    const auto& f = result.firstFailures;
    const double largest = f.empty() ? 0 : f.back();  // in units of 10^e hours
    PrintAt(surface, 20, 50, kBlack, "0.0");
    // The time axis runs from 0 to the largest scaled first-failure time, labelled at its middle
    // and its end.
    PrintAt(surface, 20, 61, kBlack, formatPicture(largest / 2, "##0.00"));
    PrintAt(surface, 20, 73, kBlack, formatPicture(largest, "##0.00"));
    PrintAt(surface, 21, 56, kBlack,
            "ＴＴＦ（10^" + shortNumber(double(result.exponent)) + " 時間）");
    for (int v = 0; v <= 100; v += 50) {
        // The labels for 0, 50 and 100 percent land on rows 19, 13 and 6.
        PrintAt(surface, std::floor(18.75 - 0.13 * v) + 1, 46, kBlack,
                formatPicture(double(v), "###0"));
    }
    PrintAt(surface, 5, 46, kBlack, "信頼度（％）");
    const std::int64_t t = std::int64_t(f.size());
    surface.setDrawStyle(DrawStyle::Dot);
    // Dotted verticals fall at every second rank i out of t, so they are spaced by order and not
    // by time.
    for (std::int64_t i = 1; i <= t; i += 2) {
        const double x = 400 + std::floor(200.0 * i / t + 0.5);
        surface.line(x, 92, x, 300, surface.foreColor());
    }
    surface.setDrawStyle(DrawStyle::Solid);
    for (int v = 0; v <= 100; ++v) {
        // Each percent gets a 2-pixel tick, each fifth a 5-pixel tick and each tenth a magenta
        // grid line; 100 percent lands at y 92.
        const double y = 300 - std::floor(2.08 * v + 0.5);
        surface.line(400, y, 402, y, kBlack);
        if (v % 5 == 0) {
            surface.line(400, y, 405, y, kBlack);
        }
        if (v % 10 == 0) {
            surface.line(405, y, 600, y, kMagenta);
        }
    }
    if (t > 0 && largest > 0) {
        // R_i = (T + 1 - i) / (T + 1) at the i-th smallest F1, from (0, 1).
        surface.point(400, 300, kOrange);
        // The curve starts at R = 1, 204 pixels above the axis, then joins each point in turn.
        // With t = 4, the first point has R = 0.8 at y 300 - 163 = 137.
        double px = 400, py = 300 - std::floor(204 + 0.5);
        for (std::int64_t i = 1; i <= t; ++i) {
            const double r = double(t + 1 - i) / double(t + 1);
            const double x = 400 + std::floor(200 * f[std::size_t(i - 1)] / largest + 0.5);
            const double y = 300 - std::floor(204 * r + 0.5);
            surface.line(px, py, x, y, kOrange);
            px = x;
            py = y;
        }
    }
    drawSummary(surface, input, result);
}

}  // namespace zavi
