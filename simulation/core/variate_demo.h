#pragma once
// The demonstration of random variates: fifteen kinds (three uniform generators and twelve
// transformations), generated from the suite's own generators, shown as a histogram of relative
// frequencies with the theoretical density or probabilities drawn over it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"
#include "common/core/random_source.h"
#include "simulation/core/simulation_messages.h"

namespace zavi {

enum class VariateKind : int {
    UniformA = 1,
    UniformB,
    UniformC,
    Exponential,
    Weibull,
    ExtremeMaximum,
    ExtremeMinimum,
    Gamma,
    NormalBoxMuller,
    NormalCentralLimit,
    Lognormal,
    BinomialInverse,
    BinomialCounting,
    PoissonInverse,
    PoissonProduct,
};
inline constexpr int kVariateKindCount = 15;

struct ParameterRow {
    std::string_view name;  // "パラメータλ  "
    std::string_view hint;  // "［０．０１－１０００］"
};

// A kind's texts on the menu, the parameter screen and the result window.
struct VariateKindText {
    std::string_view button;  // "  ４．　指数乱数"
    std::string_view title;   // "［指数乱数生成］"
    std::string_view method;  // "／Ｂｏｘ－Ｍｕｌｌｅｒ法／", or empty
    std::array<ParameterRow, 3> rows;
    int rowCount;
};
const VariateKindText& variateKindText(VariateKind kind);
std::optional<VariateKind> variateKindFromNumber(int number);
bool isDiscrete(VariateKind kind);

inline constexpr std::string_view kDemoHeading =
    "＊＊＊＊　乱数生成・表示デモンストレーション　＊＊＊＊";
inline constexpr std::string_view kTrialsName = "試行回数";
inline constexpr std::string_view kTrialsHint = "５０回以上２０００回以下";

// The parameters as checked. values[i] is the i-th box's value (single precision); n, k and the
// trials are whole numbers.
struct VariateParameters {
    VariateKind kind = VariateKind::UniformA;
    std::array<float, 3> values{};
    std::int32_t trials = 0;
};

// The four boxes' texts: Text1 .. Text3 (the parameters) and Text4 (the trials).
using ParameterTexts = std::array<std::string, 4>;

struct ParameterCheck {
    SimulationStatus status = SimulationStatus::Ok;
    int box = 0;  // 1 .. 4, the box whose check failed (and gets the focus)
};

// One box's check (box 1 .. 4), as Enter runs it; a later box may read an earlier one (the
// lognormal's mu + 4 sigma < 9).
SimulationStatus checkParameterBox(VariateKind kind, int box, const ParameterTexts& texts);
// "入力終了": every box in order, then the uniform bounds' order and a usable histogram range.
// On success the parameters are filled in.
ParameterCheck checkParameters(VariateKind kind, const ParameterTexts& texts,
                               VariateParameters& parameters);

// The state of the generators of one program run: g of models A and B, the platform's generator
// (model C) and the spare value of the Box-Muller method.
class VariateSource {
  public:
    // Seeds the platform generator with -1 and takes the first of up to 100 values
    // floor(100 u) that is not 0 as g (1 if all are).
    explicit VariateSource(RandomSource& platform);

    double state() const { return g_; }
    void setState(double g) { g_ = g; }
    // Forgets the Box-Muller spare, as every opening of the result window does.
    void forgetSpare() { spare_.reset(); }

    float modelA();
    float modelB();
    double modelC();
    // One value of the kind.
    double next(const VariateParameters& parameters);

  private:
    double boxMuller();

    RandomSource& platform_;
    double g_ = 1;
    std::optional<double> spare_;
};

struct HistogramRange {
    double a = 0;
    double b = 0;
};
HistogramRange histogramRange(const VariateParameters& parameters);
// K = floor(0.5 + 4.343 ln N), the classes of the continuous kinds.
std::int32_t continuousClassCount(std::int32_t trials);

struct VariateDemo {
    VariateParameters parameters;
    ParameterTexts texts;
    std::vector<double> values;  // x_1 .. x_N
    HistogramRange range;
    std::int32_t classes = 0;         // K (continuous) or R (discrete)
    std::vector<double> frequencies;  // f_0 .. f_K, or f_0 .. f_100 for the discrete kinds
    double yMax = 0.5;
};

// Draws N values (forgetting the Box-Muller spare first) and builds the histogram.
VariateDemo runVariateDemo(const VariateParameters& parameters, const ParameterTexts& texts,
                           VariateSource& source);

// The theoretical density (continuous kinds) or probability of the whole value (discrete).
double theoreticalDensity(const VariateParameters& parameters, double x);

// The result window in the user scale 0..639 by 0..399: heading, the kind's texts with the typed
// values, the legend, the histogram with its frame and the theoretical curve or marks.
void drawVariateDemo(DrawingSurface& surface, const VariateDemo& demo);

}  // namespace zavi
