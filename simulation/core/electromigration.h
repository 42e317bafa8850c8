#pragma once
// The electromigration lifetime of thin-film wiring by Monte Carlo.
//
// A wire of width W and length L is cut into Nx = floor(L / d) bamboo segments. Each segment is
// filled across the width with grains of lognormal size (median d): grains are drawn until their
// total exceeds W, and the last, overshooting grain is dropped. Each grain gets two orientation
// angles, theta uniform on [0, 90) and phi uniform on [0, 60) degrees. A segment's flux measure
//
//   S_s = A sum_j cos(theta_j) sin(min(phi_j, 37) / 2)        (angles in degrees, pi = 3.14159)
//
// makes a void grow at every boundary between neighbouring segments, each time step by
// (S_{s+1} - S_s) / (1 - v_s / W); the wire fails at the step when a void spans the width, and
// lives 999 steps when it lasts that long or no void grows. The constant A is set once, from a
// first wire with A = 1: A = W / (100 D_max), D_max the steepest rise of S from a segment to the
// next, so that the fastest void of that wire grows by a hundredth of the width per step.
//
// The drawing of the result window is made again from the run's state whenever it changes: the
// current wire with its grains, and for every boundary one box as deep as its void has grown.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/clock.h"
#include "common/core/drawing_surface.h"
#include "common/core/random_source.h"
#include "simulation/core/simulation_messages.h"
#include "simulation/core/trial_loop.h"
#include "workbench/core/data_status.h"

namespace zavi {

inline constexpr std::int16_t kMaxVirtualWires = 34;
inline constexpr std::int32_t kMaxTimeSteps = 999;
// The grain arrays of a wire hold Ny x Nx sizes (and as many pairs of angles); a run whose
// arrays would be larger than this stops with the report of lack of memory.
inline constexpr std::int64_t kMaxGrainCells = std::int64_t(1) << 24;

struct ElectromigrationInput {
    float width = 10;         // W in µm
    float length = 100;       // L in µm
    float grainSize = 2;      // d, the median grain size in µm
    float sigma = 0.5f;       // standard deviation of the logarithm of the grain size
    std::int16_t wires = 20;  // N, 1 to 34
};

// The boxes of the input window, in their order.
enum class ElectromigrationField { Width, Length, GrainSize, Sigma, Wires };

// Reads a box's text (its leading number) into the input and checks it: W, L and d above 0,
// N from 1 to 34 after rounding, sigma any number. A value beyond single precision is refused.
SimulationStatus readElectromigrationField(ElectromigrationField field, std::string_view text,
                                           ElectromigrationInput& input);

// The seed of a run: the seconds of the local time plus the day of the month.
std::uint64_t electromigrationSeed(const Clock& clock);

// Lognormal grain sizes by Box-Muller pairs, the sine value first; the cosine value of a pair
// waits for the next call, across segments, wires and the calibration (the angles in between
// take uniforms of their own).
class GrainSampler {
  public:
    explicit GrainSampler(RandomSource& random) : random_(random) {}

    // exp(sigma r sin a + mu), then exp(sigma r cos a + mu) of the same pair.
    double size(double mu, float sigma);
    // A uniform of the same generator, for the angles.
    double uniform() { return random_.uniform(); }
    RandomSource& random() { return random_; }

  private:
    RandomSource& random_;
    bool pending_ = false;
    float r_ = 0;
    float a_ = 0;
};

// The constant A, set by the first run and kept by later ones.
struct ElectromigrationConstant {
    bool known = false;
    double a = 0;
};

// The grains of one wire. Only the grains that fit are kept, segment by segment; the angles go
// straight into the unscaled flux sum of their segment.
struct WireGrains {
    std::vector<float> sizes;              // all segments' grains, segment after segment
    std::vector<std::int32_t> firstGrain;  // segment s (from 0) holds sizes[firstGrain[s] ..
                                           // firstGrain[s + 1]); Nx + 1 entries
    std::vector<double> fluxSum;           // sum of cos(theta) sin(min(phi, 37) / 2) a segment

    std::int32_t grainCount(std::size_t segment) const {
        return firstGrain[segment + 1] - firstGrain[segment];
    }
};

// What a run is doing, for the window's labels at the check points.
enum class ElectromigrationPhase {
    Idle,
    Calibrating,  // building the wire of the constant A
    Building,     // building wire `wire`
    Testing,      // testing wire `wire`: step 0 right after it was built, then every step
    WireDone,     // wire `wire` got its lifetime
    Finished,     // all wires tested
    Stopped,      // stopped at a check point
    Failed,       // stopped by `error`
};

struct ElectromigrationRun {
    ElectromigrationInput input;
    std::int16_t segments = 0;  // Nx
    std::int16_t capacity = 0;  // Ny, the grains a segment may hold
    float wireHeight = 0;       // h = 330 W / L, the wire's height on the chart
    ElectromigrationPhase phase = ElectromigrationPhase::Idle;
    RunError error = RunError::None;
    bool calibrated = false;  // this run set the constant A
    std::int16_t wire = 0;    // the wire being built or tested, from 1
    std::int32_t step = 0;    // j, the time step under way
    double largestVoid = 0;   // V, the largest void before the step
    WireGrains grains;        // of the wire being tested (shown once wireShown)
    bool wireShown = false;
    std::vector<double> voids;            // v_s of the Nx - 1 boundaries
    std::vector<float> voidDepths;        // the deepest box drawn at each boundary, in chart units
    std::vector<std::int16_t> lifetimes;  // t(1), t(2), ... of the wires tested so far

    bool finished() const { return phase == ElectromigrationPhase::Finished; }
};

// The run: the sizes of the arrays, the constant A when it is not known yet, then the N wires
// through the shared run loop. The monitor sees every phase and every time step (within the
// trial of the wire) and may stop the run. An error leaves the phase Failed with the error set.
void simulateElectromigration(const ElectromigrationInput& input, GrainSampler& sampler,
                              ElectromigrationConstant& constant, ElectromigrationRun& run,
                              RunMonitor* monitor = nullptr);

// The time loop of the run's current wire (its grains' flux sums, zero voids): the voids grow
// with the flux measures A fluxSum until one exceeds W. Returns the lifetime in steps (999 when
// the wire lasts that long, or when no void has grown after a step), or nullopt when the monitor
// stopped it. Each boundary's box depth follows its void.
std::optional<std::int32_t> testCurrentWire(ElectromigrationRun& run, double a,
                                            RunMonitor* monitor = nullptr);

// The texts of the result window's labels.
std::string calibratingText();                // "<<定数Ａの設定中>>"
std::string buildingText(std::int16_t wire);  // "<<1 本目の仮想配線作成中>>"
std::string testingText(std::int16_t wire);   // "1 本目試験中です。"
std::string testedText(std::int16_t wire);    // "1 本目試験終了!!"
std::string timeText(std::int32_t step);      // "TIME :  12"
std::string widthText(double largestVoid);    // "WIDTH: 0.4"

// The result window in the user scale 0..639 by 0..399: the static layout, the wire being
// tested with its grains and voids, and the lifetimes so far; after an error, only the report.
void drawElectromigration(DrawingSurface& surface, const ElectromigrationRun& run);

// The lifetimes as a data file: "t(i) ", "ＺＡＶＩ０６０１", N and data form 1, then one line
// t(i), 1, "x" a wire. Written whole or not at all.
DataStatus saveLifetimes(const std::filesystem::path& path,
                         std::span<const std::int16_t> lifetimes);

}  // namespace zavi
