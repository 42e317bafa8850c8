/*
 * Runs the Monte Carlo lifetime test of thin-film wires and draws its result window.
 * simulateElectromigration sizes the arrays from the input. When the constant A is not yet known,
 * it builds a calibration wire with the GrainSampler. Then, for each virtual wire, it builds fresh
 * grains with buildWire and steps the boundary voids in testCurrentWire until one spans the width.
 * Everything the window needs lives in the ElectromigrationRun, which drawElectromigration reads
 * to redraw the layout, the current wire with its grain lines and void boxes, and the lifetimes so
 * far. Check points let a RunMonitor stop the run, and saveLifetimes writes the lifetimes to a
 * data file.
 */
#include "simulation/core/electromigration.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <new>
#include <optional>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"
#include "simulation/core/chart_frame.h"
#include "workbench/core/dat_file.h"

namespace zavi {

namespace {

// The program's own value of pi in every degree-to-radian conversion.
constexpr double kPi = 3.14159;
constexpr float kTwoPiDraw = 6.28319f;  // of the Box-Muller angle
constexpr double kCappedAngle = 37.0;   // degrees: sin(37 pi / 360) = sin(0.3228856388888889)

// The chart: the wire runs from x = 90 to 420 (330 units for its length L), centred on y = 235.
constexpr double kWireLeft = 90;
// The 330 chart units stand for the length L, so one micron along the wire is 330 / L units; the
// wire's height h uses the same factor.
constexpr double kWireSpan = 330;
constexpr double kWireRight = kWireLeft + kWireSpan;
constexpr double kWireCentre = 235;
constexpr int kChartColumns = 640;
constexpr int kChartRows = 400;

const Rgb kBlue = N88Color(1);
const Rgb kMagenta = N88Color(3);
const Rgb kGreen = N88Color(4);
const Rgb kCyan = N88Color(5);
const Rgb kYellow = N88Color(6);

// Stops the shared run loop once a wire has stopped the run from within (an error or the
// window's answer at a time step); otherwise asks the program's monitor, if any.
class WireLoopMonitor final : public RunMonitor {
  public:
    // Holds a reference to the run's halted flag, so a flag set inside a trial is seen at the
    // loop's next check; the flag must outlive the monitor.
    WireLoopMonitor(RunMonitor* outer, const bool& halted) : outer_(outer), halted_(halted) {}
    bool proceed(std::int64_t done, std::int64_t total) override {
        return !halted_ && (!outer_ || outer_->proceed(done, total));
    }

  private:
    RunMonitor* outer_;
    const bool& halted_;
};

// A check point of the run: false stops it.
bool checkPoint(RunMonitor* monitor, const ElectromigrationRun& run) {
    // Passes the wires before the current one as the first argument (0 during calibration, while
    // wire is still 0) together with the current time step; without a monitor the run always goes
    // on.
    return !monitor ||
           monitor->proceedWithin(run.wire > 0 ? run.wire - 1 : 0, run.input.wires, run.step);
}

// cos(theta) sin(min(phi, 37) / 2) for angles in degrees.
double fluxTerm(float theta, float phi) {
    // Example: theta 60 and phi 50 give cos 60° ≈ 0.5 times the sine of 37 / 2 degrees ≈ 0.317,
    // about 0.159; every phi from 37 up gives the same sine.
    const double capped = std::min(double(phi), kCappedAngle);
    return std::cos(double(theta) * kPi / 180) * std::sin(capped * kPi / 180 / 2);
}

// Builds a wire: all grain sizes of all segments first, then theta and phi of every grain that
// fits, segment by segment. The grain that makes a segment's total exceed W uses up a size and
// is dropped. A segment that would need more than Ny grains is a subscript error; a size beyond
// single precision an overflow.
RunError buildWire(const ElectromigrationInput& input, std::int16_t segments, std::int16_t capacity,
                   GrainSampler& sampler, WireGrains& grains) {
    // mu = ln d makes d the median of the lognormal sizes. The vectors are reset here, so a wire
    // left from calibration or an earlier trial is replaced whole.
    const double mu = std::log(double(input.grainSize));
    grains.sizes.clear();
    grains.firstGrain.assign(std::size_t(segments) + 1, 0);
    grains.fluxSum.assign(std::size_t(segments), 0.0);
    for (std::int16_t s = 0; s < segments; ++s) {
        double total = 0;
        // j counts every draw, the overshooting one included, so the draw that ends a segment must
        // come within the first Ny draws; a segment therefore keeps at most Ny - 1 grains.
        for (std::int32_t j = 1;; ++j) {
            if (j > capacity) {
                return RunError::SubscriptRange;
            }
            const double size = sampler.size(mu, input.sigma);
            // Written as a negated test so that a NaN size also counts as overflow.
            if (!(size <= std::numeric_limits<float>::max())) {
                return RunError::Overflow;
            }
            // The total adds the size after rounding to single precision, the same value that is
            // stored.
            total += float(size);
            // The grain that crosses W ends the segment without being stored; a segment whose
            // first draw already exceeds W keeps no grain, and its flux sum stays 0.
            if (total > input.width) {
                break;
            }
            grains.sizes.push_back(float(size));
        }
        // firstGrain[s + 1] closes segment s; the entry for segment 0 keeps the 0 from the assign
        // above.
        grains.firstGrain[std::size_t(s) + 1] = std::int32_t(grains.sizes.size());
    }
    // Angles are drawn only after every size, so their uniforms follow all Box-Muller draws of the
    // wire; changing this order changes every wire a seed produces.
    for (std::int16_t s = 0; s < segments; ++s) {
        double sum = 0;
        for (std::int32_t k = 0; k < grains.grainCount(std::size_t(s)); ++k) {
            // Theta is drawn before phi for each grain; the angles are not kept, only their term
            // in the segment's sum.
            const float theta = float(90 * sampler.uniform());
            const float phi = float(60 * sampler.uniform());
            sum += fluxTerm(theta, phi);
        }
        grains.fluxSum[std::size_t(s)] = sum;
    }
    return RunError::None;
}

// The sizes of the arrays: Nx and Ny are 16-bit, h single precision, and the grain arrays must
// fit in memory.
RunError sizeArrays(const ElectromigrationInput& input, ElectromigrationRun& run) {
    // Example: L = 100, W = 10 and d = 2 give Nx = 50, Ny = 5 x 5 = 25 and h = 330 x 10 / 100 = 33
    // chart units; a count that toInt16 cannot give is reported as overflow.
    const auto segments = toInt16(std::floor(double(input.length / input.grainSize)));
    const double across = std::floor(double(input.width / input.grainSize));
    // A wire narrower than one grain still gets room for five draws per segment.
    const auto capacity = toInt16(across == 0 ? 5.0 : 5 * across);
    const float height = float(kWireSpan) * input.width / input.length;
    if (!segments || !capacity || !std::isfinite(height)) {
        return RunError::Overflow;
    }
    // The product is taken in 64 bits so that it cannot overflow before the comparison; 50 x 25 =
    // 1250 passes easily.
    if (std::int64_t(*segments) * *capacity > kMaxGrainCells) {
        return RunError::OutOfMemory;
    }
    run.segments = *segments;
    run.capacity = *capacity;
    run.wireHeight = height;
    return RunError::None;
}

// The largest rise S_s - S_{s-1} of the flux measure along the wire, at least 0.
double steepestRise(const WireGrains& grains) {
    double rise = 0;
    // Starts at the second segment; with fewer than two segments the loop does nothing and the
    // result is 0, which the caller reports as division by zero.
    for (std::size_t s = 1; s < grains.fluxSum.size(); ++s) {
        rise = std::max(rise, grains.fluxSum[s] - grains.fluxSum[s - 1]);
    }
    return rise;
}

void fail(ElectromigrationRun& run, RunError error) {
    run.error = error;
    run.phase = ElectromigrationPhase::Failed;
}

// Columns 0..639 by rows 0..399 of the chart, marking where grain lines have been drawn: a line
// that would only cover marked cells is left out, so a wire of many thin segments or grains
// keeps to as many lines as the chart shows.
class CoveredCells {
  public:
    CoveredCells() : cells_(std::size_t(kChartColumns) * kChartRows, false) {}
    // Marks the cells of the row from column x0 to x1; false when all were marked already.
    bool cover(double x0, double x1, double y) {
        // A line whose row rounds off the chart counts as covering nothing new and so is not
        // drawn.
        const long row = std::lround(y);
        if (row < 0 || row >= kChartRows) {
            return false;
        }
        const long first = std::clamp(std::lround(x0), 0L, long(kChartColumns - 1));
        const long last = std::clamp(std::lround(x1), 0L, long(kChartColumns - 1));
        bool fresh = false;
        for (long c = first; c <= last; ++c) {
            // With vector<bool>, auto yields the reference proxy, so assigning true marks the
            // stored cell itself.
            auto cell = cells_[std::size_t(row) * kChartColumns + std::size_t(c)];
            if (!cell) {
                cell = true;
                fresh = true;
            }
        }
        return fresh;
    }

  private:
    std::vector<bool> cells_;
};

// A y coordinate kept within reach of the chart: a wire far wider than long is drawn over the
// whole window and beyond, never at coordinates a painter cannot take.
double onChart(double y) {
    // Ten units beyond either edge keeps a box's edge off-screen when the wire is taller than the
    // chart.
    return std::clamp(y, -10.0, double(kChartRows + 10));
}

void drawStaticLayout(DrawingSurface& surface, const ElectromigrationInput& input) {
    surface.setFillStyle(FillStyle::Transparent);
    surface.line(0, 0, 639, 399, kBlue, LineMode::FilledBox);
    surface.line(10, 35, 629, 360, kWhite, LineMode::Box);
    // Each framed panel is filled black first and then outlined in white over the same corners.
    surface.line(500, 35, 629, 360, kBlack, LineMode::FilledBox);
    surface.line(500, 35, 629, 360, kWhite, LineMode::Box);
    surface.line(382, 76, 488, 114, kBlack, LineMode::FilledBox);
    surface.line(382, 76, 488, 114, kWhite, LineMode::Box);
    surface.line(18, 40, 214, 168, kBlack, LineMode::FilledBox);
    surface.line(18, 40, 214, 168, kWhite, LineMode::Box);
    for (const double y : {72.0, 104.0, 136.0}) {
        surface.line(18, y, 214, y, kWhite);
    }
    surface.line(164, 40, 164, 168, kWhite);
    PrintAt(surface, 2, 6, kWhite, "◎　モンテカルロ法による配線寿命の計算");
    // Each label is printed at column 5 and its value at column 22 of the same text row, with rows
    // two apart starting at row 4.
    const std::pair<const char*, float> rows[] = {{"配線幅", input.width},
                                                  {"配線長", input.length},
                                                  {"ﾒﾃﾞｨｱﾝ結晶粒径", input.grainSize},
                                                  {"対数正規標準偏差", input.sigma}};
    for (int i = 0; i < 4; ++i) {
        PrintAt(surface, 4 + 2 * i, 5, kWhite, rows[i].first);
        PrintAt(surface, 4 + 2 * i, 22, kWhite, shortNumber(rows[i].second));
    }
    PrintAt(surface, 4, 64, kWhite, "【計算結果】");
}

// The row and the label column of wire u's line in the result list (u from 1).
std::pair<int, int> resultCell(int u) {
    // Wires 1 to 17 fill rows 6 to 22 of the first column; wires 18 to 34 start again at row 6 in
    // column 73, so u = 18 gives row 6.
    return u <= 17 ? std::pair{u + 5, 65} : std::pair{u - 12, 73};
}

void drawWire(DrawingSurface& surface, const ElectromigrationRun& run) {
    // The two cyan boxes at x 20 and 420, each 70 units wide, sit at the wire's ends, which run
    // from 90 to 420.
    for (const double left : {20.0, 420.0}) {
        surface.line(left, 200, left + 70, 270, kCyan, LineMode::FilledBox);
        surface.line(left, 200, left + 70, 270, kWhite, LineMode::Box);
    }
    const double h = run.wireHeight;
    const double top = kWireCentre - h / 2;
    surface.line(kWireLeft, onChart(top), kWireRight, onChart(kWireCentre + h / 2), kYellow,
                 LineMode::FilledBox);
    surface.line(kWireLeft, onChart(top), kWireRight, onChart(kWireCentre + h / 2), kWhite,
                 LineMode::Box);
    const int segments = run.segments;
    // Example: Nx = 50 gives a pitch of 6.6 chart units between segment boundaries.
    const double pitch = kWireSpan / segments;
    long lastColumn = -1;
    for (int s = 1; s < segments; ++s) {
        const double x = kWireLeft + s * pitch;
        // Boundaries that round to the same column are drawn only once, so a wire of very many
        // segments does not repeat lines.
        if (std::lround(x) != lastColumn) {
            surface.line(x, onChart(top), x, onChart(kWireCentre + h / 2), kMagenta);
            lastColumn = std::lround(x);
        }
    }
    CoveredCells covered;
    // scale turns microns across the width into chart units, so a grain's running size lands at
    // its height within the wire; h = 33 and W = 10 give 3.3 units per micron.
    const double scale = h / run.input.width;
    for (int s = 0; s < segments; ++s) {
        const double x0 = kWireLeft + s * pitch;
        const double x1 = kWireLeft + (s + 1) * pitch;
        double partial = 0;
        const auto first = std::size_t(run.grains.firstGrain[std::size_t(s)]);
        const auto last = std::size_t(run.grains.firstGrain[std::size_t(s) + 1]);
        for (std::size_t g = first; g < last; ++g) {
            partial += run.grains.sizes[g];
            // y is the lower edge of grain g: the running total of sizes in its segment, measured
            // down from the wire's top.
            const double y = top + partial * scale;
            if (covered.cover(x0, x1, y)) {
                surface.line(x0, y, x1, y, kMagenta);
            }
        }
    }
    // One box a boundary, as deep as its void has grown.
    for (std::size_t s = 0; s < run.voidDepths.size(); ++s) {
        if (run.voidDepths[s] > 0) {
            // Boundary s lies between segments s and s + 1, at the right edge of segment s.
            const double x = kWireLeft + double(s + 1) * pitch;
            surface.line(x - 1, onChart(top), x + 1, onChart(top + run.voidDepths[s]), kBlack,
                         LineMode::FilledBox);
        }
    }
}

}  // namespace

std::optional<std::int32_t> testCurrentWire(ElectromigrationRun& run, double a,
                                            RunMonitor* monitor) {
    const double width = run.input.width;
    // A void depth v in microns becomes v x 330 / L chart units for its box.
    const double depthPerMicron = kWireSpan / double(run.input.length);
    const std::size_t boundaries = run.voids.size();
    // The flux measures are scaled by A once, before the time loop.
    std::vector<double> flux(run.grains.fluxSum.size());
    for (std::size_t s = 0; s < flux.size(); ++s) {
        flux[s] = a * run.grains.fluxSum[s];
    }
    double largest = 0;
    std::int32_t j = 0;
    // A void above W returns inside the step; a void exactly equal to W makes largest reach W, and
    // the loop then ends here and returns j.
    while (largest < width && j < kMaxTimeSteps) {
        ++j;
        run.step = j;
        // largestVoid is published before the step, so the monitor sees the void as it stood
        // before this step's growth.
        run.largestVoid = largest;
        if (!checkPoint(monitor, run)) {
            return std::nullopt;
        }
        for (std::size_t s = 0; s < boundaries; ++s) {
            double& v = run.voids[s];
            // Growth speeds up as v nears W. Example: a boundary growing 0.1 µm per step in a 10
            // µm wire reaches 0.1, then 0.1 + 0.1 / 0.99 ≈ 0.201. A falling flux makes v shrink,
            // possibly below 0.
            v += (flux[s + 1] - flux[s]) / (1 - v / width);
            if (v > width) {
                // A failing boundary gets a box the full height of the wire.
                run.voidDepths[s] = run.wireHeight;
                return j;
            }
            if (v > 0) {
                // Boxes only deepen: a void that later shrinks keeps its deepest box.
                run.voidDepths[s] = std::max(run.voidDepths[s], float(v * depthPerMicron));
            }
            largest = std::max(largest, v);
        }
        // largest never decreases, so only the first step can end here, when no boundary's void
        // turned positive.
        if (largest == 0) {
            return kMaxTimeSteps;
        }
    }
    return j;
}

SimulationStatus readElectromigrationField(ElectromigrationField field, std::string_view text,
                                           ElectromigrationInput& input) {
    const double typed = readLeadingNumber(text);
    if (field == ElectromigrationField::Wires) {
        const double wires = roundHalfEven(typed);
        // The negated comparisons also refuse a NaN count.
        if (!(wires >= 1)) {
            return SimulationStatus::WiresBelowOne;
        }
        if (!(wires <= kMaxVirtualWires)) {
            return SimulationStatus::WiresAbove34;
        }
        input.wires = std::int16_t(wires);
        return SimulationStatus::Ok;
    }
    // A value that toFloat32 cannot give is refused with ValueTooLarge before any check specific
    // to the field.
    const auto value = toFloat32(typed);
    if (!value) {
        return SimulationStatus::ValueTooLarge;
    }
    switch (field) {
        case ElectromigrationField::Width:
            if (*value <= 0) {
                return SimulationStatus::WidthNotPositive;
            }
            input.width = *value;
            break;
        case ElectromigrationField::Length:
            if (*value <= 0) {
                return SimulationStatus::LengthNotPositive;
            }
            input.length = *value;
            break;
        case ElectromigrationField::GrainSize:
            if (*value <= 0) {
                return SimulationStatus::GrainNotPositive;
            }
            input.grainSize = *value;
            break;
        case ElectromigrationField::Sigma:
        case ElectromigrationField::Wires:
            // Sigma takes any number that fits, including zero and negative values.
            input.sigma = *value;
            break;
    }
    return SimulationStatus::Ok;
}

std::uint64_t electromigrationSeed(const Clock& clock) {
    const std::time_t now = std::chrono::system_clock::to_time_t(clock.now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_sec is 0 to 60 and tm_mday 1 to 31, so the seed lies between 1 and 91 and many moments
    // share it.
    return std::uint64_t(local.tm_sec + local.tm_mday);
}

double GrainSampler::size(double mu, float sigma) {
    // The second call of a pair reuses the stored r and a, giving the cosine value without
    // drawing.
    if (pending_) {
        pending_ = false;
        return std::exp(double(sigma) * r_ * std::cos(double(a_)) + mu);
    }
    // r = sqrt(-2 ln u) and a = 2 pi u' come from two uniforms and are kept in single precision
    // for the pair's cosine call.
    r_ = float(std::sqrt(-2 * std::log(random_.uniform())));
    a_ = kTwoPiDraw * float(random_.uniform());
    pending_ = true;
    return std::exp(double(sigma) * r_ * std::sin(double(a_)) + mu);
}

void simulateElectromigration(const ElectromigrationInput& input, GrainSampler& sampler,
                              ElectromigrationConstant& constant, ElectromigrationRun& run,
                              RunMonitor* monitor) {
    // The run is reset whole, so no lifetimes, voids or error carry over from an earlier run; only
    // the constant persists between runs.
    run = ElectromigrationRun{};
    run.input = input;
    if (const RunError error = sizeArrays(input, run); error != RunError::None) {
        return fail(run, error);
    }
    try {
        // Calibration uses the same sampler, so its wire consumes draws that the test wires would
        // otherwise take.
        if (!constant.known) {
            run.phase = ElectromigrationPhase::Calibrating;
            if (!checkPoint(monitor, run)) {
                run.phase = ElectromigrationPhase::Stopped;
                return;
            }
            if (const RunError error =
                    buildWire(input, run.segments, run.capacity, sampler, run.grains);
                error != RunError::None) {
                return fail(run, error);
            }
            const double rise = steepestRise(run.grains);
            // Fewer than two segments, no grain at all, or a flux that falls all along.
            if (rise == 0) {
                return fail(run, RunError::DivisionByZero);
            }
            // Example: W = 10 and a steepest rise of 2.5 give A = 10 / 250 = 0.04, so that
            // boundary's void first grows by 0.1 µm, a hundredth of the width.
            constant.a = double(input.width) / (100 * rise);
            constant.known = true;
            run.calibrated = true;
        }
        // Nx segments have Nx - 1 boundaries between them.
        const std::size_t boundaries = run.segments > 1 ? std::size_t(run.segments) - 1 : 0;
        run.lifetimes.reserve(std::size_t(input.wires));
        bool halted = false;
        WireLoopMonitor loopMonitor(monitor, halted);
        runTrials(
            input.wires,
            [&](std::int64_t i) {
                // The trial index i counts from 0, while the wire numbers shown count from 1.
                run.wire = std::int16_t(i + 1);
                run.step = 0;
                run.largestVoid = 0;
                run.phase = ElectromigrationPhase::Building;
                if (!checkPoint(monitor, run)) {
                    // Setting halted makes WireLoopMonitor refuse the next trial, so the loop ends
                    // after this one.
                    halted = true;
                    return;
                }
                // Voids and boxes start at zero for every wire.
                run.voids.assign(boundaries, 0.0);
                run.voidDepths.assign(boundaries, 0.0F);
                if (const RunError error =
                        buildWire(input, run.segments, run.capacity, sampler, run.grains);
                    error != RunError::None) {
                    halted = true;
                    return fail(run, error);
                }
                run.wireShown = true;
                run.phase = ElectromigrationPhase::Testing;
                const auto lifetime = testCurrentWire(run, constant.a, monitor);
                if (!lifetime) {
                    halted = true;
                    return;
                }
                // A lifetime is at most 999 steps, so it fits the 16-bit list.
                run.lifetimes.push_back(std::int16_t(*lifetime));
                run.step = *lifetime;
                run.phase = ElectromigrationPhase::WireDone;
                if (!checkPoint(monitor, run)) {
                    halted = true;
                }
            },
            &loopMonitor, 1);
        // A failure inside a trial keeps the Failed phase instead of being overwritten by Stopped.
        if (run.phase == ElectromigrationPhase::Failed) {
            return;
        }
        // A run counts as finished only when every wire got a lifetime and nothing halted it.
        run.phase = halted || std::ssize(run.lifetimes) < input.wires
                        ? ElectromigrationPhase::Stopped
                        : ElectromigrationPhase::Finished;
    } catch (const std::bad_alloc&) {
        // An allocation failure anywhere in the run, in sizing the vectors or in building grains,
        // ends as OutOfMemory.
        fail(run, RunError::OutOfMemory);
    }
}

std::string calibratingText() {
    return "<<定数Ａの設定中>>";
}

std::string buildingText(std::int16_t wire) {
    return "<<" + formatPicture(double(wire), "#0") + " 本目の仮想配線作成中>>";
}

std::string testingText(std::int16_t wire) {
    return formatPicture(double(wire), "#0") + " 本目試験中です。";
}

std::string testedText(std::int16_t wire) {
    return formatPicture(double(wire), "#0") + " 本目試験終了!!";
}

std::string timeText(std::int32_t step) {
    return "TIME :" + padLeft(formatPicture(double(step), "###0"), 4);
}

std::string widthText(double largestVoid) {
    return "WIDTH:" + padLeft(formatPicture(largestVoid, "#0.0"), 4);
}

void drawElectromigration(DrawingSurface& surface, const ElectromigrationRun& run) {
    startSimulationChart(surface);
    // After an error only the report and the prompt are drawn, with none of the layout.
    if (run.error != RunError::None) {
        PrintAt(surface, 11, 25, kBlack, runErrorReport(run.error));
        PrintAt(surface, 13, 25, kBlack, "任意のキーを押せば復帰します。");
        return;
    }
    drawStaticLayout(surface, run.input);
    // Every wire's label is drawn from the start, and lifetimes fill in beside the labels as wires
    // finish.
    for (int u = 1; u <= run.input.wires; ++u) {
        const auto [row, column] = resultCell(u);
        PrintAt(surface, row, column, kWhite, padLeft(formatPicture(double(u), "##"), 2) + ":");
    }
    if (run.wireShown) {
        drawWire(surface, run);
    }
    for (std::size_t i = 0; i < run.lifetimes.size(); ++i) {
        const auto [row, column] = resultCell(int(i) + 1);
        // Each lifetime is printed three columns to the right of its label.
        PrintAt(surface, row, column + 3, kGreen, shortestNumber(double(run.lifetimes[i])));
    }
}

DataStatus saveLifetimes(const std::filesystem::path& path,
                         std::span<const std::int16_t> lifetimes) {
    const DatHeader header{"t(i) ", "ＺＡＶＩ０６０１", DataForm::Complete};
    std::vector<ReliabilityRecord> records;
    records.reserve(lifetimes.size());
    for (const std::int16_t t : lifetimes) {
        // Records keep the order in which the wires were tested.
        records.push_back({float(t), 1, "x"});
    }
    return writeDatFile(path, header, records);
}

}  // namespace zavi
