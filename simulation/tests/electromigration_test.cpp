// The electromigration model: the input checks, the order of the draws and the constant A, the
// time loop on small wires worked by hand, the run errors, the chart (one box a boundary, the
// result list) and the lifetime file.
#include "simulation/core/electromigration.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "common/core/recorded_surface.h"
#include "common/core/text_codec.h"
#include "workbench/core/dat_file.h"

namespace zavi {
namespace {

using Field = ElectromigrationField;
using Phase = ElectromigrationPhase;

TEST(ElectromigrationInput, FieldChecks) {
    struct Case {
        Field field;
        const char* text;
        SimulationStatus status;
    };
    const Case cases[] = {
        {Field::Width, "0", SimulationStatus::WidthNotPositive},
        {Field::Width, "", SimulationStatus::WidthNotPositive},
        {Field::Width, "-2", SimulationStatus::WidthNotPositive},
        {Field::Width, "1e39", SimulationStatus::ValueTooLarge},
        {Field::Length, "0", SimulationStatus::LengthNotPositive},
        {Field::GrainSize, "-0.1", SimulationStatus::GrainNotPositive},
        {Field::Sigma, "-0.3", SimulationStatus::Ok},
        {Field::Wires, "0.5", SimulationStatus::WiresBelowOne},  // rounds to 0
        {Field::Wires, "34.5", SimulationStatus::Ok},            // rounds to 34
        {Field::Wires, "35", SimulationStatus::WiresAbove34},
        {Field::Wires, "1e10", SimulationStatus::WiresAbove34},
    };
    for (const Case& c : cases) {
        ElectromigrationInput input;
        EXPECT_EQ(readElectromigrationField(c.field, c.text, input), c.status)
            << int(c.field) << " " << c.text;
    }
    ElectromigrationInput input;
    ASSERT_EQ(readElectromigrationField(Field::Width, " 2.5um", input), SimulationStatus::Ok);
    EXPECT_EQ(input.width, 2.5f);
    ASSERT_EQ(readElectromigrationField(Field::Wires, "34.5", input), SimulationStatus::Ok);
    EXPECT_EQ(input.wires, 34);
    ASSERT_EQ(readElectromigrationField(Field::Sigma, "-0.3", input), SimulationStatus::Ok);
    EXPECT_EQ(input.sigma, -0.3f);

    EXPECT_EQ(simulationMessage(SimulationStatus::WidthNotPositive),
              "配線幅に０，負の数は指定できません。");
    EXPECT_EQ(simulationMessage(SimulationStatus::WiresAbove34), "配線数は34以下です。");
}

TEST(ElectromigrationInput, SeedIsSecondsPlusDay) {
    setenv("TZ", "UTC", 1);
    tzset();
    // 13 December 2026, 10:15:37 UTC: 37 + 13.
    const FixedClock clock(std::chrono::system_clock::from_time_t(1797156937));
    EXPECT_EQ(electromigrationSeed(clock), 50u);
}

TEST(ElectromigrationDraws, SineFirstAndThePendingCosineWaitsAcrossOtherDraws) {
    RandomSource random(7);
    GrainSampler sampler(random);
    RandomSource replay(7);
    const double u1 = replay.uniform(), u2 = replay.uniform(), u3 = replay.uniform(),
                 u4 = replay.uniform(), u5 = replay.uniform();
    const float r = float(std::sqrt(-2 * std::log(u1)));
    const float a = 6.28319f * float(u2);
    const double mu = std::log(2.0);
    EXPECT_DOUBLE_EQ(sampler.size(mu, 0.5f), std::exp(0.5 * r * std::sin(double(a)) + mu));
    EXPECT_EQ(sampler.uniform(), u3);  // an angle between the two values of the pair
    EXPECT_DOUBLE_EQ(sampler.size(mu, 0.5f), std::exp(0.5 * r * std::cos(double(a)) + mu));
    const float r2 = float(std::sqrt(-2 * std::log(u4)));
    const float a2 = 6.28319f * float(u5);
    EXPECT_DOUBLE_EQ(sampler.size(mu, 0.5f), std::exp(0.5 * r2 * std::sin(double(a2)) + mu));
}

// cos(theta) sin(min(phi, 37) / 2), theta = 90 u and phi = 60 u in single precision, with the
// program's pi of 3.14159; the cap is sin(0.3228856388888889).
double term(double uTheta, double uPhi) {
    const float theta = float(90 * uTheta);
    const float phi = float(60 * uPhi);
    const double half = phi < 37 ? double(phi) * 3.14159 / 360 : 0.3228856388888889;
    return std::cos(double(theta) * 3.14159 / 180) * std::sin(half);
}

// Three segments, W = 5, d = 2, sigma = 0: every grain is 2 um, two fit a segment and the third
// overshoots, so a wire draws 9 sizes (4.5 pairs) and then 12 angles. The pending cosine of the
// calibration's fifth pair is the first size of wire 1, which then draws 4 pairs.
TEST(ElectromigrationDraws, CalibrationReplayedFromTheUniforms) {
    ElectromigrationInput input{5, 6, 2, 0, 1};
    RandomSource replay(11);
    const auto fluxOfWire = [&](int pairs) {
        for (int i = 0; i < 2 * pairs; ++i) {
            replay.uniform();
        }
        std::vector<double> sums(3, 0.0);
        for (double& sum : sums) {
            for (int grain = 0; grain < 2; ++grain) {
                const double uTheta = replay.uniform();
                sum += term(uTheta, replay.uniform());
            }
        }
        return sums;
    };
    const std::vector<double> calibration = fluxOfWire(5);
    const double rise =
        std::max({calibration[1] - calibration[0], calibration[2] - calibration[1], 0.0});
    ASSERT_GT(rise, 0) << "choose another seed";
    const std::vector<double> first = fluxOfWire(4);

    RandomSource random(11);
    GrainSampler sampler(random);
    ElectromigrationConstant constant;
    ElectromigrationRun run;
    simulateElectromigration(input, sampler, constant, run);
    ASSERT_EQ(run.phase, Phase::Finished) << runErrorReport(run.error);
    EXPECT_TRUE(run.calibrated);
    EXPECT_EQ(run.segments, 3);
    EXPECT_EQ(run.capacity, 10);
    EXPECT_DOUBLE_EQ(constant.a, 5 / (100 * rise));
    ASSERT_EQ(run.grains.fluxSum.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_DOUBLE_EQ(run.grains.fluxSum[s], first[s]) << s;
        EXPECT_EQ(run.grains.grainCount(s), 2);
    }
    // The next uniform of both generators is the same: nothing more was drawn.
    EXPECT_EQ(random.uniform(), replay.uniform());

    // A rerun keeps A: no calibration, and wire 1 starts at once.
    ElectromigrationRun again;
    const double kept = constant.a;
    simulateElectromigration(input, sampler, constant, again);
    EXPECT_FALSE(again.calibrated);
    EXPECT_EQ(constant.a, kept);
    EXPECT_EQ(again.phase, Phase::Finished);
}

// A wire of given flux sums: W = 10 um over L = 330 um, so a void of v um is a box v units deep
// and the wire is 10 units high.
ElectromigrationRun wireOf(std::vector<double> fluxSums) {
    ElectromigrationRun run;
    run.input = {10, 330, 2, 0, 1};
    run.segments = std::int16_t(fluxSums.size());
    run.wireHeight = 10;
    run.grains.fluxSum = std::move(fluxSums);
    run.grains.firstGrain.assign(run.grains.fluxSum.size() + 1, 0);
    run.voids.assign(run.grains.fluxSum.size() - 1, 0.0);
    run.voidDepths.assign(run.voids.size(), 0.0F);
    run.wireShown = true;
    return run;
}

class StepRecorder final : public RunMonitor {
  public:
    explicit StepRecorder(const ElectromigrationRun& run) : run_(run) {}
    bool proceed(std::int64_t, std::int64_t) override { return true; }
    bool proceedWithin(std::int64_t, std::int64_t, std::int64_t step) override {
        steps.push_back(step);
        largest.push_back(run_.largestVoid);
        return true;
    }
    std::vector<std::int64_t> steps;
    std::vector<double> largest;

  private:
    const ElectromigrationRun& run_;
};

TEST(ElectromigrationTimeLoop, WiresWorkedByHand) {
    // Boundaries: +5, -3, +0.5. Step 1: v = 5, -3, 0.5. Step 2: v1 = 5 + 5 / (1 - 5/10) = 15
    // exceeds W: the wire fails at step 2 with a full-height box at boundary 1.
    ElectromigrationRun run = wireOf({0, 5, 2, 2.5});
    StepRecorder recorder(run);
    EXPECT_EQ(testCurrentWire(run, 1.0, &recorder), 2);
    EXPECT_EQ(recorder.steps, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(recorder.largest, (std::vector<double>{0, 5}));
    EXPECT_EQ(run.voidDepths, (std::vector<float>{10, 0, 0.5f}));

    // With A = 2 the first void reaches W exactly at step 1: V < W no longer holds.
    run = wireOf({0, 5, 2, 2.5});
    EXPECT_EQ(testCurrentWire(run, 2.0), 1);

    // A flux that only falls grows no void: 999 after the first step.
    run = wireOf({3, 2, 1});
    StepRecorder falling(run);
    EXPECT_EQ(testCurrentWire(run, 1.0, &falling), 999);
    EXPECT_EQ(falling.steps.size(), 1u);
    EXPECT_EQ(run.voidDepths, (std::vector<float>{0, 0}));

    // A slow void lasts the 999 steps: v grows by .001 / (1 - v / 10) a step, to about 1.05.
    run = wireOf({0, 0.001});
    EXPECT_EQ(testCurrentWire(run, 1.0), 999);
    EXPECT_NEAR(run.voids[0], 1.0, 0.06);
    EXPECT_FLOAT_EQ(run.voidDepths[0], float(run.voids[0]));
}

std::vector<SurfaceOp> voidBoxes(const RecordedSurface& surface) {
    std::vector<SurfaceOp> boxes;
    for (const SurfaceOp& op : surface.operations()) {
        if (op.kind == SurfaceOp::Kind::FilledBox && op.color == kBlack && op.x1 > 90 &&
            op.x2 < 420) {
            boxes.push_back(op);
        }
    }
    return boxes;
}

TEST(ElectromigrationChart, OneBoxPerBoundaryAsDeepAsItsVoid) {
    // 999 steps of a growing void, drawn while it grows: the chart keeps one box for it.
    ElectromigrationRun run = wireOf({0, 0.001, 0.0005});
    FixedPitchMetrics metrics;
    RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, metrics);
    class Drawing final : public RunMonitor {
      public:
        Drawing(RecordedSurface& surface, const ElectromigrationRun& run)
            : surface_(surface), run_(run) {}
        bool proceed(std::int64_t, std::int64_t) override { return true; }
        bool proceedWithin(std::int64_t, std::int64_t, std::int64_t) override {
            drawElectromigration(surface_, run_);
            const auto boxes = voidBoxes(surface_);
            EXPECT_LE(boxes.size(), 1u);
            if (!boxes.empty()) {
                EXPECT_GE(boxes[0].y2, deepest);
                deepest = boxes[0].y2;
            }
            return true;
        }
        double deepest = 0;

      private:
        RecordedSurface& surface_;
        const ElectromigrationRun& run_;
    } drawing(surface, run);
    ASSERT_EQ(testCurrentWire(run, 1.0, &drawing), 999);
    drawElectromigration(surface, run);
    const auto boxes = voidBoxes(surface);
    ASSERT_EQ(boxes.size(), 1u);  // the second boundary's flux falls
    // Boundary 1 of 3 segments is at x = 90 + 110; the box is 2 wide from the top edge 230.
    EXPECT_EQ(boxes[0].x1, 199);
    EXPECT_EQ(boxes[0].x2, 201);
    EXPECT_EQ(boxes[0].y1, 230);
    EXPECT_NEAR(boxes[0].y2, 230 + run.voids[0], 1e-4);
    EXPECT_GT(drawing.deepest, 230);
}

std::string textAt(const RecordedSurface& surface, int row, int column, std::size_t length) {
    // PrintAt draws a character a cell: gather the characters from the cell on.
    std::string text;
    for (const SurfaceOp& op : surface.operations()) {
        if (op.kind == SurfaceOp::Kind::Text && op.y1 == 16.0 * (row - 1) &&
            op.x1 >= 8.0 * (column - 1) && op.x1 < 8.0 * (column - 1 + double(length))) {
            text += op.text;
        }
    }
    return text;
}

TEST(ElectromigrationChart, ResultListInTwoColumns) {
    ElectromigrationInput input{2, 40, 1, 0.3f, 34};
    RandomSource random(5);
    GrainSampler sampler(random);
    ElectromigrationConstant constant;
    ElectromigrationRun run;
    simulateElectromigration(input, sampler, constant, run);
    ASSERT_EQ(run.phase, Phase::Finished) << runErrorReport(run.error);
    ASSERT_EQ(run.lifetimes.size(), 34u);
    for (const std::int16_t t : run.lifetimes) {
        EXPECT_GE(t, 1);
        EXPECT_LE(t, 999);
    }
    FixedPitchMetrics metrics;
    RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, metrics);
    drawElectromigration(surface, run);
    // Wire 1 at row 6, wire 17 at row 22 of column 65; wire 18 starts column 73 at row 6.
    EXPECT_EQ(textAt(surface, 6, 65, 3), " 1:");
    EXPECT_EQ(textAt(surface, 22, 65, 3), "17:");
    EXPECT_EQ(textAt(surface, 6, 73, 3), "18:");
    EXPECT_EQ(textAt(surface, 22, 73, 3), "34:");
    EXPECT_EQ(textAt(surface, 6, 68, 3), std::to_string(run.lifetimes[0]).substr(0, 3));
    EXPECT_EQ(textAt(surface, 22, 76, 3), std::to_string(run.lifetimes[33]).substr(0, 3));
    EXPECT_EQ(textAt(surface, 4, 22, 3), " 2");  // W in the parameter table
    EXPECT_EQ(textAt(surface, 10, 22, 3), " .3");
}

TEST(ElectromigrationChart, ManyThinSegmentsDrawAsManyLinesAsTheChartShows) {
    // 20000 segments over 330 units, grains of about .1 um across 1 um: the chart keeps to a
    // line per covered cell, not one per boundary and grain.
    ElectromigrationInput input{1, 2000, 0.1f, 0.2f, 1};
    RandomSource random(2);
    GrainSampler sampler(random);
    ElectromigrationConstant constant{true, 1e-3};
    ElectromigrationRun run;
    simulateElectromigration(input, sampler, constant, run);
    ASSERT_EQ(run.phase, Phase::Finished) << runErrorReport(run.error);
    ASSERT_GT(run.grains.sizes.size(), 100000u);
    FixedPitchMetrics metrics;
    RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, metrics);
    drawElectromigration(surface, run);
    // At most one boundary line a column, and the wire is .165 high, so the grain lines share
    // one row of 331 cells (two where a line ends half way).
    std::size_t magenta = 0;
    for (const SurfaceOp& op : surface.operations()) {
        magenta += op.color == Rgb{255, 0, 255} ? 1 : 0;
    }
    EXPECT_GT(magenta, 300u);
    EXPECT_LE(magenta, 331u + 2 * 331u);
}

TEST(ElectromigrationErrors, EachEndsTheRunWithItsReport) {
    struct Case {
        const char* name;
        ElectromigrationInput input;
        RunError error;
        const char* report;
    };
    const Case cases[] = {
        {"one segment", {5, 3, 2, 0.5f, 1}, RunError::DivisionByZero, "@:エラーです。( 11)"},
        {"no grain fits", {0.5f, 10, 1, 0, 1}, RunError::DivisionByZero, "@:エラーです。( 11)"},
        {"Nx beyond 16 bits",
         {1, 40000, 1, 0.5f, 1},
         RunError::Overflow,
         "@:オーバーフローしました。( 6)"},
        {"Ny beyond 16 bits",
         {7000, 10, 1, 0.5f, 1},
         RunError::Overflow,
         "@:オーバーフローしました。( 6)"},
        {"wire height beyond single",
         {1e37f, 1e-2f, 1e36f, 0.5f, 1},
         RunError::Overflow,
         "@:オーバーフローしました。( 6)"},
        {"grain beyond single",
         {1, 100, 1, 1000, 1},
         RunError::Overflow,
         "@:オーバーフローしました。( 6)"},
        {"arrays beyond memory",
         {1000, 32767, 1, 0.5f, 1},
         RunError::OutOfMemory,
         "@:メモリー容量不足です。( 7)"},
        {"more grains than Ny",
         {0.5f, 1000, 1, 20, 1},
         RunError::SubscriptRange,
         "@:エラーです。( 9)"},
    };
    FixedPitchMetrics metrics;
    RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, metrics);
    for (const Case& c : cases) {
        RandomSource random(1);
        GrainSampler sampler(random);
        ElectromigrationConstant constant;
        ElectromigrationRun run;
        simulateElectromigration(c.input, sampler, constant, run);
        EXPECT_EQ(run.phase, Phase::Failed) << c.name;
        EXPECT_EQ(run.error, c.error) << c.name;
        EXPECT_FALSE(constant.known) << c.name;
        EXPECT_TRUE(run.lifetimes.empty()) << c.name;
        drawElectromigration(surface, run);
        EXPECT_EQ(textAt(surface, 11, 25, 40), c.report) << c.name;
        EXPECT_EQ(textAt(surface, 13, 25, 40), "任意のキーを押せば復帰します。") << c.name;
    }
    EXPECT_EQ(runErrorReport(RunError::InvalidCall), "@:関数の使い方が違います。( 5)");
}

TEST(ElectromigrationErrors, TwoSegmentsFailTheCalibrationHalfTheTime) {
    // With Nx = 2, D_max = max(S2 - S1, 0) is 0 with probability 1/2.
    int failed = 0;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        RandomSource random(seed);
        GrainSampler sampler(random);
        ElectromigrationConstant constant;
        ElectromigrationRun run;
        simulateElectromigration({5, 4, 2, 0.5f, 1}, sampler, constant, run);
        if (run.phase == Phase::Failed) {
            EXPECT_EQ(run.error, RunError::DivisionByZero);
            ++failed;
        } else {
            EXPECT_TRUE(std::isfinite(constant.a) && constant.a > 0) << seed;
        }
    }
    EXPECT_NEAR(failed, 100, 25);  // 3.5 standard deviations
}

TEST(ElectromigrationRun, LabelsAndAStopAtACheckPoint) {
    EXPECT_EQ(calibratingText(), "<<定数Ａの設定中>>");
    EXPECT_EQ(buildingText(3), "<<3 本目の仮想配線作成中>>");
    EXPECT_EQ(testingText(12), "12 本目試験中です。");
    EXPECT_EQ(testedText(1), "1 本目試験終了!!");
    EXPECT_EQ(timeText(12), "TIME :  12");
    EXPECT_EQ(timeText(999), "TIME : 999");
    EXPECT_EQ(widthText(0), "WIDTH: 0.0");
    EXPECT_EQ(widthText(12.34), "WIDTH:12.3");

    // Phases as the window sees them, and a stop during wire 2.
    class Stopper final : public RunMonitor {
      public:
        explicit Stopper(const ElectromigrationRun& run) : run_(run) {}
        bool proceed(std::int64_t, std::int64_t) override { return true; }
        bool proceedWithin(std::int64_t, std::int64_t, std::int64_t) override {
            if (phases.empty() || phases.back() != run_.phase) {
                phases.push_back(run_.phase);
            }
            return !(run_.wire == 2 && run_.phase == Phase::Testing);
        }
        std::vector<Phase> phases;

      private:
        const ElectromigrationRun& run_;
    };
    RandomSource random(3);
    GrainSampler sampler(random);
    ElectromigrationConstant constant;
    ElectromigrationRun run;
    Stopper stopper(run);
    simulateElectromigration({10, 100, 2, 0.5f, 5}, sampler, constant, run, &stopper);
    EXPECT_EQ(run.phase, Phase::Stopped);
    EXPECT_EQ(run.lifetimes.size(), 1u);
    EXPECT_EQ(stopper.phases,
              (std::vector<Phase>{Phase::Calibrating, Phase::Building, Phase::Testing,
                                  Phase::WireDone, Phase::Building, Phase::Testing}));
}

std::filesystem::path scratchFolder() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-em-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(ElectromigrationSave, LifetimesAsADataFile) {
    const auto folder = scratchFolder();
    const auto path = folder / "wires.DAT";
    const std::vector<std::int16_t> lifetimes{37, 999, 5};
    ASSERT_EQ(saveLifetimes(path, lifetimes), DataStatus::Ok);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const DecodeResult text = decodeCp932(bytes);
    ASSERT_TRUE(text.ok);
    EXPECT_EQ(text.text,
              "\"t(i) \",\"ＺＡＶＩ０６０１\",3,1\r\n37,1,\"x\"\r\n999,1,\"x\"\r\n5,1,\"x\"\r\n");
    const DatReadResult read = readDatFile(path);
    ASSERT_EQ(read.status, DataStatus::Ok);
    EXPECT_EQ(read.file.header.dataForm, DataForm::Complete);
    ASSERT_EQ(read.file.records.size(), 3u);
    EXPECT_EQ(read.file.records[1].time, 999.0f);

    // A save that cannot be written says so.
    EXPECT_EQ(saveLifetimes(folder / "missing" / "wires.DAT", lifetimes), DataStatus::WriteFailed);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zavi
