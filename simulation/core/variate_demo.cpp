/*
 * Holds the texts of the fifteen generator kinds and checks the typed boxes of a kind. It draws
 * the kind's variates from the model-A and model-B congruential generators or from the platform
 * generator, bins them into relative frequencies, and draws the histogram beside the theoretical
 * density. A caller first calls checkParameters, which fills VariateParameters only when the
 * values and the histogram range are usable. runVariateDemo then draws the trials from a
 * VariateSource and bins them, and drawVariateDemo draws the result. Model A and model B both step
 * the one state g_, and the Box-Muller spare is dropped at the start of each run.
 */
#include "simulation/core/variate_demo.h"

#include <algorithm>
#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "common/core/text_codec.h"
#include "simulation/core/chart_frame.h"
#include "simulation/core/congruential.h"

namespace zavi {

namespace {

constexpr ParameterRow kNoRow{};
constexpr ParameterRow kUniformLower{"下限値　", ""};
constexpr ParameterRow kUniformUpper{"上限値　", ""};
constexpr ParameterRow kNormalMu{"パラメータμ  ", ""};
constexpr ParameterRow kNormalSigma{"パラメータσ　", "正数値"};
constexpr ParameterRow kExtremeAlpha{"パラメータα　", "０．０１以上"};
constexpr ParameterRow kExtremeU{"パラメータｕ　", "［－１００～＋１００］"};
constexpr ParameterRow kBinomialN{"パラメータｎ  ", "３０以下の正の整数"};
constexpr ParameterRow kBinomialP{"パラメータｐ　", "［０～１］"};
constexpr ParameterRow kPoissonMu{"パラメータμ  ", "２０以下の正数"};

// Row i - 1 serves the kind numbered i, as variateKindText indexes it, so the rows must keep the
// numbering of VariateKind. The last field is the number of parameter boxes the kind uses;
// checkParameters reads only that many and drawTexts lists only that many.
constexpr std::array<VariateKindText, kVariateKindCount> kKinds{{
    {"  １．　一様乱数（Ａ）",
     "［一様乱数生成］",
     "モデルＡ乱数選択",
     {kUniformLower, kUniformUpper, kNoRow},
     2},
    {"  ２．　一様乱数（Ｂ）",
     "［一様乱数生成］",
     "モデルＢ乱数選択",
     {kUniformLower, kUniformUpper, kNoRow},
     2},
    {"  ３．　一様乱数（Ｃ）",
     "［一様乱数生成］",
     "ＲＮＤ関数選択",
     {kUniformLower, kUniformUpper, kNoRow},
     2},
    {"  ４．　指数乱数",
     "［指数乱数生成］",
     "",
     {ParameterRow{"パラメータλ  ", "［０．０１－１０００］"}, kNoRow, kNoRow},
     1},
    {"  ５．　ワイブル乱数",
     "［ワイブル乱数生成］",
     "",
     {ParameterRow{"パラメータｍ　", "０．２５以上"},
      ParameterRow{"パラメータη  ", "２０以下の正数"},
      ParameterRow{"パラメータγ  ", "［－１０～＋１０］"}},
     3},
    {"  ６．　二重指数乱数（最大値）",
     "［二重指数乱数生成］",
     "／最大値／",
     {kExtremeAlpha, kExtremeU, kNoRow},
     2},
    {"  ７．　二重指数乱数（最小値）",
     "［二重指数乱数生成］",
     "／最小値／",
     {kExtremeAlpha, kExtremeU, kNoRow},
     2},
    {"  ８．　ガンマ乱数",
     "［ガンマ乱数生成］",
     "",
     {ParameterRow{"パラメータｋ  ", "２０以下の正の整数値"},
      ParameterRow{"パラメータλ　", "［０．０１～１０００］"}, kNoRow},
     2},
    {"  ９．　正規乱数（Ａ）",
     "［正規乱数生成］",
     "／Ｂｏｘ－Ｍｕｌｌｅｒ法／",
     {kNormalMu, kNormalSigma, kNoRow},
     2},
    {"１０．　正規乱数（Ｂ）",
     "［正規乱数生成］",
     "／中心極限定理利用／",
     {kNormalMu, kNormalSigma, kNoRow},
     2},
    {"１１．　対数正規乱数", "［対数正規乱数生成］", "", {kNormalMu, kNormalSigma, kNoRow}, 2},
    {"１２．　二項乱数（Ａ）",
     "［二項乱数生成］",
     "／累積分布法／",
     {kBinomialN, kBinomialP, kNoRow},
     2},
    {"１３．　二項乱数（Ｂ）",
     "［二項乱数生成］",
     "／出現度法／",
     {kBinomialN, kBinomialP, kNoRow},
     2},
    {"１４．　ポアソン乱数（Ａ）",
     "［ポアソン乱数生成］",
     "／累積分布法／",
     {kPoissonMu, kNoRow, kNoRow},
     1},
    {"１５．　ポアソン乱数（Ｂ）",
     "［ポアソン乱数生成］",
     "／指数乱数の和／",
     {kPoissonMu, kNoRow, kNoRow},
     1},
}};

constexpr std::int32_t kFewestTrials = 50;
constexpr std::int32_t kMostTrials = 2000;
constexpr int kLargestDiscreteValue = 100;  // f_0 .. f_100
constexpr double kTwoPi = 6.28318;          // as the Box-Muller method of the program has it

bool isUniform(VariateKind kind) {
    return kind == VariateKind::UniformA || kind == VariateKind::UniformB ||
           kind == VariateKind::UniformC;
}

bool isBinomial(VariateKind kind) {
    return kind == VariateKind::BinomialInverse || kind == VariateKind::BinomialCounting;
}

bool isPoisson(VariateKind kind) {
    return kind == VariateKind::PoissonInverse || kind == VariateKind::PoissonProduct;
}

// A box's value in single precision; nullopt when it does not fit.
std::optional<float> boxValue(const ParameterTexts& texts, int box) {
    // Boxes are numbered from 1; box 4 is the trial count for every kind.
    return toFloat32(readLeadingNumber(texts[std::size_t(box - 1)]));
}

// A box's value rounded half to even, when it is a whole number low .. high.
std::optional<std::int32_t> wholeBoxValue(const ParameterTexts& texts, int box, int low, int high) {
    // A value outside low .. high, or one that toInt32 does not accept, yields nullopt.
    const auto v = toInt32(readLeadingNumber(texts[std::size_t(box - 1)]));
    if (!v || *v < low || *v > high) {
        return std::nullopt;
    }
    return v;
}

// The bounds are compared in single precision, as the values are: 0.01 typed is 0.01f.
bool within(const std::optional<float>& v, float low, float high) {
    return v && *v >= low && *v <= high;
}

bool positiveAtMost(const std::optional<float>& v, float high) {
    // Zero is refused, as is a value that did not fit single precision.
    return v && *v > 0 && *v <= high;
}

bool atLeast(const std::optional<float>& v, float low) {
    return v && *v >= low;
}

// The check of the box that decides the histogram's scale, whose message a degenerate range
// gets.
ParameterCheck rangeRefusal(VariateKind kind) {
    // Gamma's rate sits in box 2 and the exponential's in box 1. Every kind not listed, the normal
    // kinds and the discrete ones, gets SigmaNotPositive at box 2.
    switch (kind) {
        case VariateKind::UniformA:
        case VariateKind::UniformB:
        case VariateKind::UniformC:
            return {SimulationStatus::UniformBoundsOrder, 1};
        case VariateKind::Exponential:
        case VariateKind::Gamma:
            return {SimulationStatus::RateRange, kind == VariateKind::Gamma ? 2 : 1};
        case VariateKind::Weibull:
            return {SimulationStatus::WeibullScaleRange, 2};
        case VariateKind::ExtremeMaximum:
        case VariateKind::ExtremeMinimum:
            return {SimulationStatus::ExtremeRateRange, 1};
        case VariateKind::Lognormal:
            return {SimulationStatus::LognormalTooWide, 2};
        default:
            return {SimulationStatus::SigmaNotPositive, 2};
    }
}

double fromLogOfInverse(float u) {
    // ln(1 / u) is an exponential variate of mean 1 for a uniform u; u = 1 gives 0 and u = 0.5
    // gives about 0.693.
    return std::log(1.0 / double(u));
}

}  // namespace

const VariateKindText& variateKindText(VariateKind kind) {
    return kKinds[std::size_t(static_cast<int>(kind) - 1)];
}

std::optional<VariateKind> variateKindFromNumber(int number) {
    if (number < 1 || number > kVariateKindCount) {
        return std::nullopt;
    }
    return static_cast<VariateKind>(number);
}

bool isDiscrete(VariateKind kind) {
    return isBinomial(kind) || isPoisson(kind);
}

SimulationStatus checkParameterBox(VariateKind kind, int box, const ParameterTexts& texts) {
    using S = SimulationStatus;
    // Box 4, the trial count, is checked the same way for every kind: a whole number 50 .. 2000.
    if (box == 4) {
        return wholeBoxValue(texts, 4, kFewestTrials, kMostTrials) ? S::Ok : S::TrialCountRange;
    }
    const auto v = boxValue(texts, box);
    switch (kind) {
        case VariateKind::Exponential:
            // A box the kind does not restrict passes, e.g. box 2 of the exponential.
            return box != 1 || within(v, 0.01f, 1000.0f) ? S::Ok : S::RateRange;
        case VariateKind::Weibull:
            if (box == 1) {
                return atLeast(v, 0.25f) ? S::Ok : S::WeibullShapeRange;
            }
            if (box == 2) {
                return positiveAtMost(v, 20.0f) ? S::Ok : S::WeibullScaleRange;
            }
            // Box 3, gamma, must lie in -10 .. 10.
            return within(v, -10.0f, 10.0f) ? S::Ok : S::WeibullLocationRange;
        case VariateKind::ExtremeMaximum:
        case VariateKind::ExtremeMinimum:
            if (box == 1) {
                return atLeast(v, 0.01f) ? S::Ok : S::ExtremeRateRange;
            }
            return box != 2 || within(v, -100.0f, 100.0f) ? S::Ok : S::ExtremeLocationRange;
        case VariateKind::Gamma:
            if (box == 1) {
                return wholeBoxValue(texts, 1, 1, 20) ? S::Ok : S::GammaShapeRange;
            }
            return box != 2 || within(v, 0.01f, 1000.0f) ? S::Ok : S::RateRange;
        case VariateKind::NormalBoxMuller:
        case VariateKind::NormalCentralLimit:
        case VariateKind::Lognormal: {
            if (box != 2) {
                return S::Ok;
            }
            // The sigma box of the three normal-based kinds must be positive.
            if (!(v && *v > 0)) {
                return S::SigmaNotPositive;
            }
            if (kind == VariateKind::Lognormal) {
                // mu is read again from box 1 in double; mu + 4 sigma is the exponent of the
                // lognormal histogram's top, so mu = 1, sigma = 2 (sum 9) is refused and sigma =
                // 1.9 (sum 8.6) passes.
                const double mu = readLeadingNumber(texts[0]);
                return mu + 4.0 * double(*v) < 9 ? S::Ok : S::LognormalTooWide;
            }
            return S::Ok;
        }
        case VariateKind::BinomialInverse:
        case VariateKind::BinomialCounting:
            if (box == 1) {
                // A whole count: a fractional n would make the probabilities alternate in sign.
                return wholeBoxValue(texts, 1, 1, 30) ? S::Ok : S::BinomialCountRange;
            }
            return box != 2 || within(v, 0.0f, 1.0f) ? S::Ok : S::ProbabilityRange;
        case VariateKind::PoissonInverse:
        case VariateKind::PoissonProduct:
            // The Poisson mean must be positive and at most 20.
            return box != 1 || positiveAtMost(v, 20.0f) ? S::Ok : S::PoissonMeanRange;
        default:
            return S::Ok;  // the uniform bounds are read as they are
    }
}

ParameterCheck checkParameters(VariateKind kind, const ParameterTexts& texts,
                               VariateParameters& parameters) {
    const int rows = variateKindText(kind).rowCount;
    // Boxes 1 .. rowCount are checked in order, then box 4; the first failure is returned with its
    // box number and later boxes are not checked.
    for (int box = 1; box <= 4; ++box) {
        if (box > rows && box < 4) {
            continue;
        }
        if (const SimulationStatus status = checkParameterBox(kind, box, texts);
            status != SimulationStatus::Ok) {
            return {status, box};
        }
    }
    VariateParameters checked;
    checked.kind = kind;
    for (int box = 1; box <= rows; ++box) {
        // A value beyond single precision becomes infinite and fails the range check below.
        const double typed = readLeadingNumber(texts[std::size_t(box - 1)]);
        checked.values[std::size_t(box - 1)] =
            toFloat32(typed).value_or(std::copysign(INFINITY, typed));
    }
    // Gamma's k and the binomial n are stored rounded to whole values, since next and
    // histogramRange use them as counts.
    if (kind == VariateKind::Gamma || isBinomial(kind)) {
        checked.values[0] = float(roundHalfEven(readLeadingNumber(texts[0])));
    }
    // The dereference relies on box 4 having passed the loop above.
    checked.trials = *wholeBoxValue(texts, 4, kFewestTrials, kMostTrials);
    // Uniform bounds have no per-box check, so their order is tested here; equal bounds are
    // refused too.
    if (isUniform(kind) && !(checked.values[1] > checked.values[0])) {
        return {SimulationStatus::UniformBoundsOrder, 1};
    }
    // A range that is not finite, or too narrow to tell its classes apart, cannot be drawn.
    const HistogramRange range = histogramRange(checked);
    // The class width uses the continuous class count for every kind, the discrete ones included.
    const double width = (range.b - range.a) / continuousClassCount(checked.trials);
    if (!std::isfinite(range.a) || !std::isfinite(range.b) || !std::isfinite(width) ||
        !(range.a + width > range.a)) {
        return rangeRefusal(kind);
    }
    // parameters is written only when every check has passed.
    parameters = checked;
    return {};
}

VariateSource::VariateSource(RandomSource& platform) : platform_(platform) {
    // Reseeds the platform generator with a constant. The first draw whose floor(100 u) is not 0
    // then gives the congruential start value, a whole number 1 .. 99; 1 is used if all 100 draws
    // gave 0.
    platform_.reseed(static_cast<std::uint64_t>(-1));
    for (int i = 0; i < 100; ++i) {
        const double v = std::floor(100 * platform_.uniform());
        if (v != 0) {
            g_ = v;
            return;
        }
    }
    g_ = 1;
}

float VariateSource::modelA() {
    // Model A and model B both step the one state g_, so the kinds that use them continue one
    // shared sequence.
    return congruentialStep(kModelA, g_);
}

float VariateSource::modelB() {
    return congruentialStep(kModelB, g_);
}

double VariateSource::modelC() {
    return platform_.uniform();
}

double VariateSource::boxMuller() {
    if (spare_) {
        const double z = *spare_;
        spare_.reset();
        return z;
    }
    // Both uniforms come from model A; the cosine value is returned now and the sine value is kept
    // for the next call.
    const double r = std::sqrt(-2.0 * std::log(double(modelA())));
    const double theta = kTwoPi * double(modelA());
    spare_ = r * std::sin(theta);
    return r * std::cos(theta);
}

double VariateSource::next(const VariateParameters& parameters) {
    const auto& v = parameters.values;
    const double p1 = v[0];
    const double p2 = v[1];
    const double p3 = v[2];
    switch (parameters.kind) {
        case VariateKind::UniformA:
            return p1 + (p2 - p1) * double(modelA());
        case VariateKind::UniformB:
            return p1 + (p2 - p1) * double(modelB());
        case VariateKind::UniformC:
            return p1 + (p2 - p1) * modelC();
        case VariateKind::Exponential:
            // -ln(u) / lambda: rate lambda, mean 1 / lambda.
            return fromLogOfInverse(modelA()) / p1;
        case VariateKind::Weibull:
            // Inverse transform eta (-ln u)^(1/m) + gamma.
            return p2 * std::pow(fromLogOfInverse(modelA()), 1.0 / p1) + p3;
        case VariateKind::ExtremeMaximum:
        case VariateKind::ExtremeMinimum: {
            // One number gives both the maximum and the minimum value.
            const double t = std::log(fromLogOfInverse(modelA())) / p1;
            // t is ln(-ln u) / alpha. The maximum kind returns the location p2 - t and the minimum
            // kind p2 + t.
            return parameters.kind == VariateKind::ExtremeMaximum ? p2 - t : p2 + t;
        }
        case VariateKind::Gamma: {
            double sum = 0;
            // The sum of k exponentials of rate lambda; checkParameters has rounded k to a whole
            // count.
            for (int i = 0; i < int(p1); ++i) {
                sum += fromLogOfInverse(modelA()) / p2;
            }
            return sum;
        }
        case VariateKind::NormalBoxMuller:
            return p1 + p2 * boxMuller();
        case VariateKind::NormalCentralLimit: {
            double sum = 0;
            // Twelve uniforms less 0.5 each have mean 0 and variance 12 × 1/12 = 1, so the sum
            // stands for a standard normal bounded by ±6.
            for (int i = 0; i < 12; ++i) {
                sum += double(modelA()) - 0.5;
            }
            return p1 + p2 * sum;
        }
        case VariateKind::Lognormal:
            return std::exp(p1 + p2 * boxMuller());
        case VariateKind::BinomialInverse:
        case VariateKind::BinomialCounting: {
            const int n = int(p1);
            // A p above 0.5 is handled as 1 - p and the count is mirrored to n - x at the end, so
            // the count or the walk runs with q at most 0.5.
            const bool flipped = p2 > 0.5;
            const double q = flipped ? 1 - p2 : p2;
            int x = 0;
            if (parameters.kind == VariateKind::BinomialCounting) {
                for (int i = 0; i < n; ++i) {
                    x += double(modelA()) < q ? 1 : 0;
                }
            } else {
                const double u = modelA();
                double P = std::pow(1 - q, n);
                double F = P;
                // The sum may stay below a u near 1: the walk ends at n.
                while (F < u && x < n && P > 0) {
                    ++x;
                    // P(x) = P(x - 1) · q / (1 - q) · (n - x + 1) / x; e.g. n = 2, q = 0.5 gives
                    // P(0) = 0.25, P(1) = 0.5, P(2) = 0.25.
                    P = P * (q / (1 - q)) * (n - x + 1) / x;
                    F += P;
                }
            }
            return flipped ? n - x : x;
        }
        case VariateKind::PoissonInverse: {
            const double u = modelA();
            double P = std::exp(-p1);
            double F = P;
            int x = 0;
            // The sum may stay below a u near 1: the walk ends when P underflows.
            while (F < u && P > 0) {
                ++x;
                // P(x) = P(x - 1) · mu / x, starting from P(0) = e^-mu.
                P = P * p1 / x;
                F += P;
            }
            return x;
        }
        case VariateKind::PoissonProduct: {
            const double limit = std::exp(-p1);
            int x = 0;
            // The product of uniforms is compared with e^-mu, and x counts the factors added while
            // it stayed at or above it; a first uniform below e^-mu gives 0.
            for (double s = modelA(); s >= limit; s *= double(modelA())) {
                ++x;
            }
            return x;
        }
    }
    return 0;
}

HistogramRange histogramRange(const VariateParameters& parameters) {
    const auto& v = parameters.values;
    const double p1 = v[0];
    const double p2 = v[1];
    const double p3 = v[2];
    switch (parameters.kind) {
        case VariateKind::UniformA:
        case VariateKind::UniformB:
        case VariateKind::UniformC:
            // Widens the uniform range by a fifth of its width on each side; e.g. 0 .. 1 gives
            // -0.2 .. 1.2.
            return {1.2 * p1 - 0.2 * p2, 1.2 * p2 - 0.2 * p1};
        case VariateKind::Exponential:
            return {0, 10 / p1};
        case VariateKind::Weibull:
            // For m below 1 the top is gamma + 10 eta, otherwise gamma + eta · 10^(1/m); e.g. m =
            // 2, eta = 1, gamma = 0 gives 3.16.
            return {p3, p1 < 1 ? p3 + 10 * p2 : p3 + p2 * std::pow(10.0, 1.0 / p1)};
        case VariateKind::ExtremeMaximum:  // the 0.5 % and 99.5 % points
            return {p2 - 1.6674 / p1, p2 + 5.2958 / p1};
        case VariateKind::ExtremeMinimum:
            return {p2 - 5.2958 / p1, p2 + 1.6674 / p1};
        case VariateKind::Gamma:
            // k is the shape and p2 the rate, so the top is 10 √k / lambda.
            return {0, 10 * std::sqrt(p1) / p2};
        case VariateKind::NormalBoxMuller:
        case VariateKind::NormalCentralLimit:
            return {p1 - 4 * p2, p1 + 4 * p2};
        case VariateKind::Lognormal:
            return {0, std::exp(p1 + 4 * p2)};
        case VariateKind::BinomialInverse:
        case VariateKind::BinomialCounting:
            return {0, p1};
        case VariateKind::PoissonInverse:
        case VariateKind::PoissonProduct: {
            // Smaller means get a wider multiple of √mu; e.g. mu = 4 gives floor(4 + 5 · 2) = 14
            // and mu = 0.1 gives floor(0.1 + 20 · 0.316) = 6.
            const double c = p1 < 0.5 ? 20 : p1 < 1 ? 10 : 5;
            // At least one class: a tiny mean would make the range 0.
            const double top =
                std::clamp(std::floor(p1 + c * std::sqrt(p1)), 1.0, double(kLargestDiscreteValue));
            return {0, top};
        }
    }
    return {};
}

std::int32_t continuousClassCount(std::int32_t trials) {
    // Rounded to nearest by floor(0.5 + ...); e.g. 50 trials give 17 classes, 1000 give 30 and
    // 2000 give 33.
    return static_cast<std::int32_t>(std::floor(0.5 + 4.343 * std::log(double(trials))));
}

double theoreticalDensity(const VariateParameters& parameters, double x) {
    const auto& v = parameters.values;
    const double p1 = v[0];
    const double p2 = v[1];
    const double p3 = v[2];
    const auto sign = [](double d) { return double((d > 0) - (d < 0)); };
    switch (parameters.kind) {
        case VariateKind::UniformA:
        case VariateKind::UniformB:
        case VariateKind::UniformC:
            // 1 / (upper - lower) inside, half of it at the bounds.
            return 0.5 * (sign(x - p1) - sign(x - p2)) / (p2 - p1);
        case VariateKind::Exponential:
            return density(Exponential{p1}, x);
        case VariateKind::Weibull:
            return density(Weibull{p1, p2, p3}, x);
        case VariateKind::ExtremeMaximum:
            return density(LargestExtremeValue{p2, p1}, x);
        case VariateKind::ExtremeMinimum:
            return density(SmallestExtremeValue{p2, p1}, x);
        case VariateKind::Gamma:
            return density(Gamma{p1, 1 / p2}, x);
        case VariateKind::NormalBoxMuller:
        case VariateKind::NormalCentralLimit:
            return density(Normal{p1, p2}, x);
        case VariateKind::Lognormal:
            return density(Lognormal{p1, p2}, x);
        case VariateKind::BinomialInverse:
        case VariateKind::BinomialCounting:
            // p1 holds a whole n after checkParameters, so int(p1) loses nothing.
            return density(Binomial{int(p1), p2}, x);
        case VariateKind::PoissonInverse:
        case VariateKind::PoissonProduct:
            return density(Poisson{p1}, x);
    }
    return 0;
}

VariateDemo runVariateDemo(const VariateParameters& parameters, const ParameterTexts& texts,
                           VariateSource& source) {
    VariateDemo demo;
    demo.parameters = parameters;
    demo.texts = texts;
    demo.range = histogramRange(parameters);
    // Dropping the Box-Muller spare makes each run start with a fresh pair rather than a value
    // left by an earlier run.
    source.forgetSpare();
    demo.values.reserve(std::size_t(parameters.trials));
    for (std::int32_t i = 0; i < parameters.trials; ++i) {
        demo.values.push_back(source.next(parameters));
    }
    // Each value adds 1 / trials, so the frequencies are relative and sum to 1 over the values
    // that fall in a class.
    const double share = 1.0 / parameters.trials;
    if (isDiscrete(parameters.kind)) {
        // The discrete classes are the values 0 .. top of the range; the frequency array still has
        // all 101 entries.
        demo.classes = static_cast<std::int32_t>(demo.range.b - demo.range.a);
        demo.frequencies.assign(kLargestDiscreteValue + 1, 0);
        for (const double x : demo.values) {
            // Only the whole values 0 .. 100 have a class.
            if (x >= 0 && x <= kLargestDiscreteValue) {
                // next returns whole numbers for the discrete kinds, so the index is exact.
                demo.frequencies[std::size_t(x)] += share;
            }
        }
        // The scale reaches 1 when the probability of 0 (or, binomial, of n) exceeds one half.
        const double p1 = parameters.values[0];
        const double p2 = parameters.values[1];
        const bool tall = isBinomial(parameters.kind)
                              ? std::pow(1 - p2, p1) > 0.5 || std::pow(p2, p1) > 0.5
                              : std::exp(-p1) > 0.5;
        demo.yMax = tall ? 1.0 : 0.5;
        return demo;
    }
    const std::int32_t k = continuousClassCount(parameters.trials);
    demo.classes = k;
    // k + 1 entries: entry 0 takes values below a, and entry j (1 .. k) takes values in [a + (j -
    // 1) w, a + j w). Values at or above b are counted nowhere.
    demo.frequencies.assign(std::size_t(k) + 1, 0);
    const double w = (demo.range.b - demo.range.a) / k;
    for (const double x : demo.values) {
        for (std::int32_t j = 0; j <= k; ++j) {
            if (x < demo.range.a + j * w) {
                demo.frequencies[std::size_t(j)] += share;
                break;
            }
        }
    }
    // The scale is 1 when any class holds more than half the values, otherwise 0.5.
    demo.yMax = std::any_of(demo.frequencies.begin(), demo.frequencies.end(),
                            [](double f) { return f > 0.5; })
                    ? 1.0
                    : 0.5;
    return demo;
}

namespace {

constexpr double kFrameLeft = 368;
constexpr double kFrameRight = 592;
constexpr double kFrameTop = 104;
constexpr double kFrameBottom = 264;
constexpr double kFrameHeight = 160;
constexpr double kLegendRow = 20;
constexpr double kLegendColumn = 6;

// A typed value as shown beside its name: "0" when it reads as 0.
std::string shownValue(const std::string& text) {
    // A box whose text reads as 0 is shown as "0"; any other text is shown as typed.
    return readLeadingNumber(text) == 0 ? std::string("0") : text;
}

double clampToFrame(double y) {
    // Points above the frame are held at its top edge; NaN is passed on so that drawContinuous can
    // break its curve.
    return std::isnan(y) ? y : std::max(y, kFrameTop);
}

void drawTexts(DrawingSurface& surface, const VariateDemo& demo) {
    const VariateKindText& text = variateKindText(demo.parameters.kind);
    int headingColumns = 0;
    // Centres the heading on the 80-column grid by summing the grid columns of each code point, so
    // wide characters count by their width.
    for (const char32_t c : toCodePoints(kDemoHeading)) {
        headingColumns += gridColumns(c);
    }
    PrintAt(surface, 2, (80 - headingColumns) / 2.0 + 1, kBlack, kDemoHeading);
    PrintAt(surface, 5, 6, kBlack, text.title);
    PrintAt(surface, 6, 8, kBlack, text.method);
    for (int i = 0; i < text.rowCount; ++i) {
        PrintAt(surface, 8 + 2 * i, 6, kBlack,
                std::string(text.rows[std::size_t(i)].name) + " " +
                    shownValue(demo.texts[std::size_t(i)]));
    }
    PrintAt(surface, 15, 6, kBlack,
            std::string(kTrialsName) + "      " + shownValue(demo.texts[3]));
    const std::string legend = "理論分布　：";
    PrintAt(surface, kLegendRow, kLegendColumn, kBlack, legend);
    // kCellWidth · (column - 1) is the left edge of cell column 6, so legendEnd is where the
    // legend text ends. The red sample line runs from 10 to 60 units past it, at the text's
    // mid-height.
    const double legendEnd = kCellWidth * (kLegendColumn - 1) + surface.textWidth(legend);
    const double middle = kCellHeight * (kLegendRow - 1) + surface.textHeight(legend) / 2;
    surface.line(legendEnd + 10, middle, legendEnd + 60, middle, kChartRed);
}

void drawFrame(DrawingSurface& surface, const VariateDemo& demo) {
    surface.line(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, kBlack, LineMode::Box);
    // Grid lines every 8 units from 256 up to 112, between the frame's edges at 104 and 264.
    for (double y = 256; y >= 112; y -= 8) {
        surface.line(kFrameLeft, y, kFrameRight, y, kBlack);
    }
    // The y labels at rows 7, 12 and 17 mark yMax, yMax / 2 and 0.
    PrintAt(surface, 7, 43, kBlack, shortNumber(float(demo.yMax)));
    PrintAt(surface, 12, 43, kBlack, shortNumber(float(demo.yMax / 2)));
    PrintAt(surface, 17, 43, kBlack, "0.0");
    const double a = demo.range.a;
    const double b = demo.range.b;
    if (isDiscrete(demo.parameters.kind)) {
        // Discrete ranges are whole numbers and get no decimals.
        PrintAt(surface, 18, 47, kBlack, formatPicture(a, "###0"));
        PrintAt(surface, 18, 61.5, kBlack, formatPicture((a + b) / 2, "###0"));
        PrintAt(surface, 18, 75, kBlack, formatPicture(b, "####0"));
    } else {
        PrintAt(surface, 18, 46, kBlack, formatPicture(a, "###0.00"));
        PrintAt(surface, 18, 60, kBlack, formatPicture((a + b) / 2, "###0.00"));
        PrintAt(surface, 18, 74, kBlack, formatPicture(b, "####0.00"));
    }
}

void drawContinuous(DrawingSurface& surface, const VariateDemo& demo) {
    const std::int32_t k = demo.classes;
    // A relative frequency of yMax fills the 160-unit frame height; e.g. yMax 0.5 gives 320 units
    // per unit of frequency.
    const double scale = kFrameHeight / demo.yMax;
    for (std::int32_t j = 0; j <= k; ++j) {
        const double f = demo.frequencies[std::size_t(j)];
        if (f > 0) {
            // Class j's bar is one class width wide and ends at left + 224 j / k, so classes 1 ..
            // k fill the 224-unit frame and class 0, the values below a, falls just left of it.
            const double x = kFrameLeft + 224.0 * j / k;
            surface.line(x - 224.0 / k, kFrameBottom, x, kFrameBottom - scale * f, kChartYellow,
                         LineMode::FilledBox);
        }
    }
    const double w = (demo.range.b - demo.range.a) / k;
    bool first = true;
    // Ten curve points per class, at z = 0.1 .. k in class widths.
    for (std::int32_t i = 1; i <= 10 * k; ++i) {
        const double z = i / 10.0;
        const double x = kFrameLeft + 224.0 * z / k;
        const double y = clampToFrame(
            kFrameBottom - scale * w * theoreticalDensity(demo.parameters, demo.range.a + w * z));
        // A non-finite density breaks the curve; the next finite point starts it again with a
        // single point.
        if (!std::isfinite(y)) {
            first = true;
            continue;
        }
        if (first) {
            surface.point(x, y, kChartRed);
            first = false;
        } else {
            // Joins the point to the surface's current position.
            surface.line(surface.currentX(), surface.currentY(), x, y, kChartRed);
        }
    }
}

void drawDiscrete(DrawingSurface& surface, const VariateDemo& demo) {
    const std::int32_t r = demo.classes;
    const double scale = kFrameHeight / demo.yMax;
    for (std::int32_t j = 0; j <= r; ++j) {
        // Value j sits at left + 224 j / r, with an 8-unit bar centred on it; values above r are
        // counted but not drawn.
        const double x = kFrameLeft + 224.0 * j / r;
        const double f = demo.frequencies[std::size_t(j)];
        if (f > 0) {
            // The bar of the top value r is red, the others yellow.
            surface.line(x - 4, kFrameBottom, x + 4, clampToFrame(kFrameBottom - scale * f),
                         j == r ? kChartRed : kChartYellow, LineMode::FilledBox);
        }
    }
    for (std::int32_t j = 0; j <= r; ++j) {
        const double x = kFrameLeft + 224.0 * j / r;
        const double y =
            clampToFrame(kFrameBottom - scale * theoreticalDensity(demo.parameters, j));
        // Each value's theoretical probability is marked by a short red dash across its bar's
        // position.
        surface.line(x - 4, y, x + 4, y, kChartRed);
    }
}

}  // namespace

void drawVariateDemo(DrawingSurface& surface, const VariateDemo& demo) {
    // The chart is started first, then the texts and the frame, so the bars and the curve lie over
    // the grid lines.
    startSimulationChart(surface);
    drawTexts(surface, demo);
    drawFrame(surface, demo);
    if (isDiscrete(demo.parameters.kind)) {
        drawDiscrete(surface, demo);
    } else {
        drawContinuous(surface, demo);
    }
}

}  // namespace zavi
