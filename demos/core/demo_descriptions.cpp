// The continuous distributions of the demonstrations: exponential, Weibull, the double
// exponential laws of maxima and minima, normal and lognormal. The curves are the library's
// (common/core/distributions.h); the characteristic values and conversions are those the
// summary windows print (demo_numerics.h).
#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "common/core/special_functions.h"
#include "demos/core/demo_description.h"
#include "demos/core/demo_numerics.h"

namespace zavi {

namespace {

using Curves = std::array<DemoCurve, 4>;

// The five-entry menu shared by the exponential, Weibull, normal and double exponential
// descriptions; the lognormal builder lists six entries because it offers both a nominal and a
// logarithmic chart.
const std::vector<std::string_view> kStandardMenu{
    "１： パ ラ メ ー タ の 入 力", "２： 確 率 分 布 の グ ラ フ",
    "３： 分 布 の 特 性 値 リ ス ト", "４： パ ラ メ ー タ ・ ク リ ア",
    "５： 確 率 分 布 メ ニ ュ ー へ"};
const std::vector<std::string_view> kStandardChartMenu{"確率分布のグラフ(&G)"};
constexpr std::string_view kHeading = "パ　ラ　メ　ー　タ　の  入　力";
// Row labels for the four parameter sets, used by the normal, lognormal and double exponential
// descriptions; the exponential and Weibull builders set their own.
constexpr std::array<std::string_view, kDemoSets> kOrdinalRows{"１番目", "2番目", "3番目", "4番目"};

// Characteristic values held in single precision; false when one does not fit.
bool store(DemoSet& set, double mean, double sd, double median, double mode) {
    // All four values are converted before any is written, so a false return leaves the set's
    // earlier characteristic values as they were.
    const auto m = toFloat32(mean), s = toFloat32(sd), md = toFloat32(median), mo = toFloat32(mode);
    if (!m || !s || !md || !mo) {
        return false;
    }
    set.mean = *m;
    set.sd = *s;
    set.median = *md;
    set.mode = *mo;
    return true;
}

// Smallest value of f over the sets, widened to double; an empty span gives +infinity.
double minOver(std::span<const DemoSet> sets, auto f) {
    double v = INFINITY;
    for (const DemoSet& s : sets) {
        v = std::min(v, static_cast<double>(f(s)));
    }
    return v;
}

// Largest value of f over the sets, widened to double; an empty span gives -infinity.
double maxOver(std::span<const DemoSet> sets, auto f) {
    double v = -INFINITY;
    for (const DemoSet& s : sets) {
        v = std::max(v, static_cast<double>(f(s)));
    }
    return v;
}

// Ranges whose every number is finite and whose axis has a length; nullopt otherwise.
std::optional<DemoRanges> finiteRanges(double start, double end, std::optional<double> f,
                                       std::optional<double> h, std::optional<double> rate) {
    // Written as !(end > start) so that a NaN start or end fails as well as an empty or reversed
    // axis.
    if (!f || !h || !rate || !std::isfinite(start) || !std::isfinite(end) || !(end > start)) {
        return std::nullopt;
    }
    return DemoRanges{start, end, *f, *h, *rate};
}

// A value of a function limited to a window of t: 0 outside it.
std::optional<double> within(double t, double from, double to, double value) {
    // The window is closed at both ends and the result is always engaged, so points outside it are
    // drawn at 0 rather than skipped. For u = 10, α = 2 and the window u − 2/α to u + 7/α, t = 8
    // gives 0 while t = 9 keeps its value.
    return (t < from || t > to) ? 0.0 : value;
}

std::string picture(float v, std::string_view format) {
    return formatPicture(v, format);
}

// NaN and the infinities become nullopt so that the point is dropped from its curve, as happens to
// −log R once R reaches 0.
std::optional<double> finiteOrNone(double v) {
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// ---- Exponential ------------------------------------------------------------------------------

DemoDescription makeExponential() {
    // One parameter, λ, per set; the mode is stored as 0 for every λ, and the curves follow R(t) =
    // exp(−λt).
    DemoDescription d;
    d.code = "ZAVI0201";
    d.name = "指数分布";
    d.menuTitle = "指 数 分 布 メ ニ ュ ー";
    d.chartSubtitle = "（指数分布のグラフ表示）";
    d.heading = kHeading;
    d.menuItems = kStandardMenu;
    d.chartMenus = kStandardChartMenu;
    d.instructions = {"指数分布のパラメータを入力して下さい"};
    d.columns = {{"lambda", "　　　λ", ParameterRule::PositiveAtMost85}};
    d.rowLabels = {"パラメータ１", "パラメータ２", "パラメータ３", "パラメータ４"};
    d.formulaLines = {"f(t)=λexp(-λt) ,  (t>0;λ>0)"};
    d.modeFormat = "#####0.0";
    d.characterize = [](DemoSet& s) {
        const Exponential e{s.p[0]};
        return store(s, mean(e), standardDeviation(e), quantile(e, 0.5), 0.0);
    };
    d.ranges = [](std::span<const DemoSet> sets, GrAxisMode) -> std::optional<DemoRanges> {
        // The smallest λ decays slowest and so decides the axis length, while the largest λ
        // decides the heights.
        const double lambdaMin = decimalOf(minOver(sets, [](const DemoSet& s) { return s.p[0]; }));
        const double lambdaMax = maxOver(sets, [](const DemoSet& s) { return s.p[0]; });
        // a is the time at which exp(−λt) falls to 0.1 for the smallest λ: λ = 0.5 gives a =
        // 2.302585 / 0.5 ≈ 4.605.
        const double a = -std::log(0.1) / lambdaMin;
        if (!std::isfinite(a) || !(a > 0)) {
            return std::nullopt;
        }
        // a truncated to one significant digit
        const double q = std::pow(10.0, decadeOf(a) + 1);
        // For a ≈ 4.605 and q = 10 the end becomes floor(4.605) / 10 · 10 = 4.
        const double end = std::floor(10 * a / q) / 10 * q;
        // The density starts at λ and the hazard is λ at every t, so the rounded largest λ serves
        // as both the f axis and the rate axis; H(t) = λt is linear, so the H axis is that value
        // times the end.
        const auto y = roundAxisEnd(lambdaMax, AxisStep::Step2510);
        return finiteRanges(0, end, y, y ? std::optional<double>(*y * end) : std::nullopt, y);
    };
    d.curves = [](GrAxisMode) {
        const auto lambda = [](const DemoSet& s) { return Exponential{s.p[0]}; };
        return Curves{{
            {"R(t)", 32, false,
             [=](const DemoSet& s, double t) { return finiteOrNone(survival(lambda(s), t)); }},
            {"f(t)", 64, false,
             [=](const DemoSet& s, double t) { return finiteOrNone(density(lambda(s), t)); }},
            {"H(t)", 64, false,
             [=](const DemoSet& s, double t) {
                 // H is taken as −log R; where R reaches 0 the resulting infinity is dropped by
                 // finiteOrNone.
                 return finiteOrNone(-std::log(survival(lambda(s), t)));
             }},
            {"λ(t)", 2, false,
             [=](const DemoSet& s, double t) { return finiteOrNone(hazard(lambda(s), t)); }},
        }};
    };
    d.setCaption = [](const DemoSet& s) { return "λ＝" + picture(s.p[0], "#0.00000"); };
    d.parameterLabels = [](const DemoSet& s) {
        return std::vector<std::string>{"λ＝" + picture(s.p[0], "#0.00000")};
    };
    d.checkTime = [](const DemoSet&, double t) {
        // Only negative times are refused; t = 0 gives R = 1.
        return t < 0 ? DemoStatus::NegativeTime : DemoStatus::Ok;
    };
    d.checkProbability = [](double p) {
        // Probabilities in (0, 1] pass; p = 1 is kept because percentPoint answers it with t = 0.
        return (p > 1 || p <= 0) ? DemoStatus::ProbabilityNotFraction : DemoStatus::Ok;
    };
    d.reliability = [](const DemoSet& s, double t) { return survival(Exponential{s.p[0]}, t); };
    d.percentPoint = [](const DemoSet& s, double p) -> std::optional<double> {
        // Inverts R(t) = exp(−λt): t = −ln p / λ, so λ = 0.5 and p = 0.1 give about 4.605. p = 1
        // returns a plain 0 instead of the −0.0 that −ln 1 / λ produces.
        return p == 1 ? 0.0 : -std::log(p) / s.p[0];
    };
    d.messageStyle = DemoMessageStyle::WarningWithCode;
    return d;
}

// ---- Weibull ----------------------------------------------------------------------------------

Weibull weibullOf(const DemoSet& s) {
    // Builds the library law from the set's m, η and γ; every curve point and reliability call
    // rebuilds it from the set.
    return Weibull{s.p[0], s.p[1], s.p[2]};
}

// Three parameters per set: shape m and scale η must be positive, while the location γ may take
// any value.
DemoDescription makeWeibull() {
    DemoDescription d;
    d.code = "ZAVI0202";
    d.name = "ワイブル分布";
    d.menuTitle = "ワ イ ブ ル 分 布 メ ニ ュ ー";
    d.chartSubtitle = "（ワイブル分布のグラフ表示）";
    d.heading = kHeading;
    d.menuItems = kStandardMenu;
    d.chartMenus = kStandardChartMenu;
    d.instructions = {"ワイブル分布のパラメータを入力して下さい"};
    d.columns = {{"m", "形状母数ｍ", ParameterRule::Positive},
                 {"eta", "尺度母数η", ParameterRule::Positive},
                 {"gamma", "位置母数γ", ParameterRule::Any, false}};
    d.rowLabels = {"１番目", "２番目", "３番目", "４番目"};
    d.formulaLines = {"f(t)=(m/η)･{(t-γ)/η}^(m-1)･exp［-{(t-γ)/η}^m］", "(t>γ; m>0, η>0)"};
    d.modeFormat = "#####0.0";
    d.characterize = [](DemoSet& s) {
        const double m = s.p[0], eta = s.p[1], gamma = s.p[2];
        // Γ(1 + 1/m) and Γ(1 + 2/m) give the mean η·Γ1 + γ and the standard deviation η·√(Γ2 −
        // Γ1²); if demoGamma yields neither value, nothing is stored and false is returned.
        const auto g1 = demoGamma(1 + 1 / m);
        const auto g2 = demoGamma(1 + 2 / m);
        if (!g1 || !g2) {
            return false;
        }
        // For m ≤ 1 the mode is placed at the location itself; above that it is η(1 − 1/m)^(1/m) +
        // γ. With m = 2, η = 1, γ = 0 the mode is √0.5 ≈ 0.7071, the mean Γ(1.5) ≈ 0.8862, the
        // standard deviation √(1 − 0.7854) ≈ 0.4633 and the median √ln 2 ≈ 0.8326.
        const double mode = m <= 1 ? gamma : eta * std::pow(1 - 1 / m, 1 / m) + gamma;
        return store(s, eta * *g1 + gamma, eta * std::sqrt(*g2 - *g1 * *g1),
                     eta * std::pow(std::log(2.0), 1 / m) + gamma, mode);
    };
    d.ranges = [](std::span<const DemoSet> sets, GrAxisMode) -> std::optional<DemoRanges> {
        // The axis starts at the smallest location (0 at most) and is as long as the longest
        // set needs from there.
        const double start = std::min(0.0, minOver(sets, [](const DemoSet& s) { return s.p[2]; }));
        double length = 0;
        for (const DemoSet& s : sets) {
            const double m = s.p[0];
            // The level of R at which a set's part of the axis stops depends on its shape: 0.02
            // for m > 5, 0.05 for 1 < m ≤ 5 and 0.2 for m ≤ 1.
            const double r = m > 5 ? 0.02 : m > 1 ? 0.05 : 0.2;
            // R reaches r at t = γ + η(−ln r)^(1/m), measured here from the axis start; m = 2, η =
            // 1, γ = 0 and r = 0.05 give √2.9957 ≈ 1.731 before rounding. If any one set cannot be
            // rounded, the whole range is dropped.
            const auto x = roundAxisEnd(s.p[2] - start + s.p[1] * std::pow(-std::log(r), 1 / m),
                                        AxisStep::NextUp);
            if (!x) {
                return std::nullopt;
            }
            length = std::max(length, *x);
        }
        const double end = start + length;
        double fMax = 0, hMax = 0, rateMax = 0;
        for (const DemoSet& s : sets) {
            const double m = s.p[0], eta = s.p[1], gamma = s.p[2];
            // u is read from the stored mode, so characterize must have run on every set before
            // ranges is called.
            const double u = (s.mode - gamma) / eta;
            // When the mode sits at the location (the m ≤ 1 case) the height m/η is used instead
            // of evaluating the formula at u = 0.
            const double fMode = s.mode == s.p[2]
                                     ? m / eta
                                     : (m / eta) * std::pow(u, m - 1) * std::exp(-std::pow(u, m));
            // h is the cumulative hazard ((t − γ)/η)^m at the axis end, and m·h/(end − γ) is the
            // hazard rate at that same point.
            const double h = std::pow((end - gamma) / eta, m);
            fMax = std::max(fMax, fMode);
            hMax = std::max(hMax, h);
            rateMax = std::max(rateMax, m * h / (end - gamma));
        }
        return finiteRanges(start, end, roundAxisEnd(fMax, AxisStep::Step12510Low),
                            roundAxisEnd(hMax, AxisStep::Step0_5125),
                            roundAxisEnd(rateMax, AxisStep::Step0_5125));
    };
    d.curves = [](GrAxisMode) {
        // Points before the location are skipped.
        const auto at = [](auto f) {
            return [f](const DemoSet& s, double t) -> std::optional<double> {
                // Times before the location have no value and are skipped rather than drawn as 0.
                if (t < s.p[2]) {
                    return std::nullopt;
                }
                return finiteOrNone(f(weibullOf(s), t));
            };
        };
        return Curves{{
            {"R(t)", 64, false, at([](const Weibull& w, double t) { return survival(w, t); })},
            {"f(t)", 128, false, at([](const Weibull& w, double t) { return density(w, t); })},
            {"H(t)", 64, false,
             at([](const Weibull& w, double t) { return -std::log(survival(w, t)); })},
            {"λ(t)", 64, false, at([](const Weibull& w, double t) { return hazard(w, t); })},
        }};
    };
    d.setCaption = [](const DemoSet& s) {
        return "ｍ＝" + picture(s.p[0], "##0.00") + ",η＝" + picture(s.p[1], "####0.00") + ",γ＝" +
               picture(s.p[2], "##0.00");
    };
    d.parameterLabels = [](const DemoSet& s) {
        return std::vector<std::string>{"ｍ＝" + picture(s.p[0], "##0.00"),
                                        "η＝" + picture(s.p[1], "####0.00"),
                                        "γ＝" + picture(s.p[2], "##0.00")};
    };
    d.checkTime = [](const DemoSet& s, double t) {
        // Times below γ are refused, matching the curves, which start at the location.
        return t < s.p[2] ? DemoStatus::TimeBelowLocation : DemoStatus::Ok;
    };
    d.checkProbability = [](double p) {
        return (p > 1 || p <= 0) ? DemoStatus::ProbabilityNotFraction : DemoStatus::Ok;
    };
    d.reliability = [](const DemoSet& s, double t) { return survival(weibullOf(s), t); };
    d.percentPoint = [](const DemoSet& s, double p) -> std::optional<double> {
        // Inverts R: t = γ + η(−ln p)^(1/m). With m = 2, η = 1, γ = 0, p = 0.5 gives √ln 2 ≈
        // 0.8326, the stored median, and p = 1 gives γ.
        return s.p[2] + s.p[1] * std::pow(-std::log(p), 1.0 / s.p[0]);
    };
    d.messageStyle = DemoMessageStyle::WarningUntitled;
    return d;
}

// ---- Double exponential -----------------------------------------------------------------------

// The Euler constant, the median constant ln ln 2 and the standard deviation constant pi/sqrt 6
// to the digits the summary prints them with.
constexpr double kEuler = 0.577215;
constexpr double kGumbelMedian = 0.36651292;
constexpr double kGumbelSd = 1.28254983;

// Curves for either extreme-value law. doubleExponentialDemo passes its second argument here, so
// the variant chosen for the curves can differ from the one behind the rest of the description.
// Each curve is limited to a window of t measured in multiples of 1/α around u, and the windows
// are wider for H and λ than for R and f.
Curves extremeCurves(ExtremeVariant variant) {
    // u and α are widened to double so that the window bounds are computed in double precision.
    const auto u = [](const DemoSet& s) { return static_cast<double>(s.p[0]); };
    const auto a = [](const DemoSet& s) { return static_cast<double>(s.p[1]); };
    if (variant == ExtremeVariant::Largest) {
        const auto law = [](const DemoSet& s) { return LargestExtremeValue{s.p[0], s.p[1]}; };
        return Curves{{
            {"R(t)", 64, true,
             [=](const DemoSet& s, double t) {
                 // For the largest value the windows reach further to the right of u than to the
                 // left: u = 10, α = 2 keeps R over 9 to 13.5.
                 return within(t, u(s) - 2 / a(s), u(s) + 7 / a(s), survival(law(s), t));
             }},
            {"f(t)", 128, false,
             [=](const DemoSet& s, double t) {
                 return within(t, u(s) - 2 / a(s), u(s) + 7 / a(s), density(law(s), t));
             }},
            {"H(t)", 64, true,
             [=](const DemoSet& s, double t) -> std::optional<double> {
                 const double r = survival(law(s), t);
                 // Below R = 0.00001 the point is skipped, which keeps −log R from growing without
                 // bound far to the right.
                 if (r < 0.00001) {
                     return std::nullopt;
                 }
                 return within(t, u(s) - 4 / a(s), u(s) + 35 / a(s), -std::log(r));
             }},
            {"λ(t)", 64, true,
             [=](const DemoSet& s, double t) {
                 return within(t, u(s) - 4 / a(s), u(s) + 35 / a(s), hazard(law(s), t));
             }},
        }};
    }
    // The smallest-value law mirrors the windows to the left of u; its f window ends at u + 3/α,
    // one unit of 1/α beyond the end of R's window.
    const auto law = [](const DemoSet& s) { return SmallestExtremeValue{s.p[0], s.p[1]}; };
    return Curves{{
        {"R(t)", 64, true,
         [=](const DemoSet& s, double t) {
             return within(t, u(s) - 7 / a(s), u(s) + 2 / a(s), survival(law(s), t));
         }},
        {"f(t)", 128, false,
         [=](const DemoSet& s, double t) {
             return within(t, u(s) - 7 / a(s), u(s) + 3 / a(s), density(law(s), t));
         }},
        {"H(t)", 64, true,
         [=](const DemoSet& s, double t) -> std::optional<double> {
             const double h = -std::log(survival(law(s), t));
             // For the smallest value H is near 0 far to the left; below 0.00001 the point is
             // skipped.
             if (h < 0.00001) {
                 return std::nullopt;
             }
             return within(t, u(s) - 35 / a(s), u(s) + 5 / a(s), h);
         }},
        {"λ(t)", 64, true,
         [=](const DemoSet& s, double t) {
             const double h = -std::log(survival(law(s), t));
             // Where H is below 0.00001 the hazard is drawn as 0 instead of being evaluated,
             // whereas H itself is skipped there.
             return within(t, u(s) - 35 / a(s), u(s) + 5 / a(s),
                           h < 0.00001 ? 0.0 : hazard(law(s), t));
         }},
    }};
}

// ---- Normal -----------------------------------------------------------------------------------

constexpr std::array<std::string_view, 1> kNormalInstruction{
    "正規分布のパラメータを入力して下さい"};

// Two parameters, μ of any sign and σ > 0; the median and mode both equal μ.
DemoDescription makeNormal() {
    DemoDescription d;
    d.code = "ZAVI0206";
    d.name = "正規分布";
    d.menuTitle = "正 規 分 布 メ ニ ュ ー";
    d.chartSubtitle = "（正規分布のグラフ表示）";
    d.heading = kHeading;
    d.menuItems = kStandardMenu;
    d.chartMenus = kStandardChartMenu;
    d.instructions = {kNormalInstruction[0]};
    d.columns = {{"mu", "母 平 均　μ", ParameterRule::Any},
                 {"sigma", "母標準偏差σ", ParameterRule::Positive}};
    d.rowLabels = kOrdinalRows;
    d.formulaLines = {"f(t)=exp{-(t-μ)^2/(2σ^2)}/{SQR(2π)･σ}", "(σ>0)"};
    d.characterize = [](DemoSet& s) {
        const Normal n{s.p[0], s.p[1]};
        return store(s, mean(n), standardDeviation(n), s.p[0], s.p[0]);
    };
    d.ranges = [](std::span<const DemoSet> sets, GrAxisMode) -> std::optional<DemoRanges> {
        // The sets and their average set.
        double muSum = 0, sigmaSum = 0;
        for (const DemoSet& s : sets) {
            muSum += s.p[0];
            sigmaSum += s.p[1];
        }
        // The average μ and σ over the sets define an average set whose μ ± 3σ also enters the
        // axis.
        const double muBar = muSum / sets.size(), sigmaBar = sigmaSum / sets.size();
        // The axis covers μ ± 3σ of every set and of the average set, floored at the start and
        // floored plus one at the end: μ = 0, σ = 1 gives −3 to 4.
        const double lo =
            std::min(minOver(sets, [](const DemoSet& s) { return double(s.p[0]) - 3.0 * s.p[1]; }),
                     muBar - 3 * sigmaBar);
        const double hi =
            std::max(maxOver(sets, [](const DemoSet& s) { return double(s.p[0]) + 3.0 * s.p[1]; }),
                     muBar + 3 * sigmaBar);
        // 2.50662 is √(2π), so 1/(√(2π)σ) is each set's peak density at t = μ; σ = 0.5 gives about
        // 0.798. The H axis is fixed at 6, and the rate axis is five times the peak, rounded.
        const double fMax = maxOver(sets, [](const DemoSet& s) { return 1 / (2.50662 * s.p[1]); });
        return finiteRanges(std::floor(lo), std::floor(hi) + 1,
                            roundAxisEnd(fMax, AxisStep::Step12510), 6.0,
                            roundAxisEnd(5 * fMax, AxisStep::Step12510));
    };
    d.curves = [](GrAxisMode) {
        const auto z = [](const DemoSet& s, double t) { return (t - s.p[0]) / s.p[1]; };
        return Curves{{
            {"R(t)", 64, false,
             [=](const DemoSet& s, double t) -> std::optional<double> {
                 // R below 0.00001 is skipped instead of drawn.
                 const double q = normalSurvival(z(s, t));
                 return q < 0.00001 ? std::nullopt : std::optional<double>(q);
             }},
            {"f(t)", 128, false,
             [=](const DemoSet& s, double t) {
                 return finiteOrNone(normalDensity(z(s, t)) / s.p[1]);
             }},
            {"H(t)", 64, true,
             [=](const DemoSet& s, double t) {
                 return finiteOrNone(-std::log(normalSurvival(z(s, t))));
             }},
            {"λ(t)", 64, false,
             [=](const DemoSet& s, double t) -> std::optional<double> {
                 const double f = normalDensity(z(s, t)) / s.p[1];
                 const double q = normalSurvival(z(s, t));
                 // Far to the right both f and R shrink towards 0, so their quotient is skipped
                 // once f ≤ 0.000001 or R < 0.00001.
                 if (f <= 0.000001 || q < 0.00001) {
                     return std::nullopt;
                 }
                 return finiteOrNone(f / q);
             }},
        }};
    };
    d.setCaption = [](const DemoSet& s) {
        return "μ＝" + picture(s.p[0], "#####0.000") + ",σ＝" + picture(s.p[1], "##0.0000");
    };
    d.parameterLabels = [](const DemoSet& s) {
        return std::vector<std::string>{"μ＝" + picture(s.p[0], "#####0.000"),
                                        "σ＝" + picture(s.p[1], "##0.0000")};
    };
    // No time is refused, since the law covers every real t.
    d.checkTime = [](const DemoSet&, double) { return DemoStatus::Ok; };
    // 100 % would be an infinitely small percent point.
    d.checkProbability = [](double p) {
        return (p >= 1 || p <= 0) ? DemoStatus::ProbabilityNotPercent : DemoStatus::Ok;
    };
    d.reliability = [](const DemoSet& s, double t) {
        // The tail is evaluated in single precision at the standardized time (t − μ)/σ.
        return static_cast<double>(demoUpperTail(static_cast<float>((t - s.p[0]) / s.p[1])));
    };
    d.percentPoint = [](const DemoSet& s, double p) -> std::optional<double> {
        const auto z = demoUpperPoint(p);
        if (!z) {
            return std::nullopt;
        }
        // The standardized point is scaled back as μ + σz; when demoUpperPoint gives no value,
        // neither does this.
        return s.p[0] + s.p[1] * *z;
    };
    d.messageStyle = DemoMessageStyle::WarningWithCode;
    d.focusProbabilityAfterPoint = true;
    return d;
}

// ---- Lognormal --------------------------------------------------------------------------------

// p[0] = eta, p[1] = sigma, p[2] = mu = ln eta.
DemoDescription makeLognormal() {
    // Only η and σ are typed; μ = ln η is a derived third column filled in from η.
    DemoDescription d;
    d.code = "ZAVI0207";
    d.name = "対数正規分布";
    d.menuTitle = "対数正規分布メニュー";
    d.chartSubtitle = "（対数正規分布のグラフ表示）";
    d.heading = kHeading;
    d.menuItems = {
        "１： パ ラ メ ー タ の 入 力",           "２： 確 率 分 布 の グ ラ フ（普通尺）",
        "３： 確 率 分 布 の グ ラ フ（対数尺）", "４： 分 布 の 特 性 値 リ ス ト",
        "５： パ ラ メ ー タ ・ ク リ ア",        "６： 確 率 分 布 メ ニ ュ ー へ"};
    d.chartMenus = {"確率分布のグラフ[普通尺](&G)", "確率分布のグラフ[対数尺](&L)"};
    d.chartAxes = {GrAxisMode::Nominal, GrAxisMode::Log};
    d.instructions = {"対数正規分布のパラメータを入力して下さい"};
    d.columns = {{"eta", "位置母数 η", ParameterRule::Positive},
                 {"sigma", "尺度母数 σ", ParameterRule::Positive},
                 {"mu", "μ", ParameterRule::Any, false, true}};
    d.rowLabels = kOrdinalRows;
    d.formulaLines = {"f(t)=exp{-(ln t-ln η)^2/(2σ^2)}/{SQR(2π)･σ･t}",
                      "μ=ln ηとおくと、ln t は正規分布Ｎ（μ，σ^2）に従う。", "(η>0, σ>0)"};
    // The text shown in the derived μ column: ln η in single precision, in its shortest form.
    d.derivedText = [](float eta) { return shortestNumber(static_cast<float>(std::log(eta))); };
    d.characterize = [](DemoSet& s) {
        const double eta = s.p[0], sigma = s.p[1];
        // p[2] is written before anything else, so ranges, curves, reliability and percentPoint,
        // which read μ from p[2], depend on characterize having run.
        s.p[2] = static_cast<float>(std::log(eta));
        const Lognormal law{std::log(eta), sigma};
        const double w = std::exp(sigma * sigma);
        // The median is η and the mode is η / exp(σ²) = exp(μ − σ²): η = 1 and σ = 0.5 give a mode
        // of about 0.7788.
        return store(s, mean(law), standardDeviation(law), eta, eta / w);
    };
    d.ranges = [](std::span<const DemoSet> sets, GrAxisMode axis) -> std::optional<DemoRanges> {
        double muSum = 0;
        for (const DemoSet& s : sets) {
            muSum += s.p[2];
        }
        const double muBar = muSum / sets.size();
        // The narrowest σ among the sets, not the widest, sets the spread of the axis around the
        // average μ.
        const double s = minOver(sets, [](const DemoSet& set) { return set.p[1]; });
        const bool log = axis == GrAxisMode::Log;
        // The axis spans k·σ on either side of the average μ in units of ln t, and the log chart
        // reaches further than the nominal one.
        const double k = log ? 2.05 : 1.28;
        const double lo = muBar - k * s, hi = muBar + k * s;
        double start = 0, end = 0;
        if (log) {
            // On the log axis the ends are powers of ten: the ln values are divided by ln 10 and
            // floored, and the end is one higher. An average μ of 0 with σ = 1 gives ±2.05 /
            // 2.3026 ≈ ±0.89, so the axis runs from −1 to 1.
            start = std::floor(lo / std::log(10.0));
            end = std::floor(hi / std::log(10.0)) + 1;
        } else {
            // On the nominal axis the start stays 0, and the end is at least twice the floored
            // value of 1.1·exp(lo). An average μ of 0 with σ = 1 gives floor(0.306) = 0 and
            // floor(0.7 · 3.597) + 1 = 3, so the axis ends at 3.
            const double first = std::floor(1.1 * std::exp(lo));
            end = std::max(std::floor(0.7 * std::exp(hi)) + 1, 2 * first);
        }
        double fMax = 0;
        for (const DemoSet& set : sets) {
            // On the log axis the peak density of ln t is 1/(√(2π)σ). On the nominal axis, for σ <
            // 2, it is multiplied by exp(σ²/2 − μ), which equals φ(−σ)/(σ·exp(μ − σ²)), the
            // density at the mode.
            double v = 1 / (2.50662 * set.p[1]);
            if (!log && set.p[1] < 2) {
                v *= std::exp(double(set.p[1]) * set.p[1] / 2 - set.p[2]);
            }
            fMax = std::max(fMax, v);
        }
        // The f axis sits 10 % above the largest peak, the H axis is fixed at 5, and the rate axis
        // is 1.6 times the peak, each rounded up.
        return finiteRanges(start, end, roundAxisEnd(1.1 * fMax, AxisStep::NextUp), 5.0,
                            roundAxisEnd(1.6 * fMax, AxisStep::NextUp));
    };
    d.curves = [](GrAxisMode axis) {
        const bool linear = axis != GrAxisMode::Log;
        const auto z = [](const DemoSet& s, double t) {
            // t = 0 is given z = −5 instead of ln 0.
            return t == 0 ? -5.0 : (std::log(t) - s.p[2]) / s.p[1];
        };
        const auto f = [=](const DemoSet& s, double t) {
            const double v = normalDensity(z(s, t)) / s.p[1];
            // On the nominal axis the density carries the factor 1/t, so at t = 0 it divides by
            // zero and finiteOrNone drops the point. On the log axis it is the density of ln t,
            // without that factor. The λ curve divides this same f by R, so it changes with the
            // axis in the same way.
            return linear ? v / t : v;
        };
        return Curves{{
            {"R(t)", 64, true,
             [=](const DemoSet& s, double t) { return finiteOrNone(normalSurvival(z(s, t))); }},
            {"f(t)", 128, false, [=](const DemoSet& s, double t) { return finiteOrNone(f(s, t)); }},
            {"H(t)", 64, true,
             [=](const DemoSet& s, double t) {
                 return finiteOrNone(-std::log(normalSurvival(z(s, t))));
             }},
            {"λ(t)", 64, true,
             [=](const DemoSet& s, double t) {
                 return finiteOrNone(f(s, t) / normalSurvival(z(s, t)));
             }},
        }};
    };
    d.setCaption = [](const DemoSet& s) {
        return "η＝" + picture(s.p[0], "#####0.000") + ",σ＝" + picture(s.p[1], "##0.0000");
    };
    d.parameterLabels = [](const DemoSet& s) {
        // σ is listed twice, once as the shape parameter and once, with a different picture, as
        // the standard deviation of ln t; the third line shows the derived μ.
        return std::vector<std::string>{"位置母数η：" + picture(s.p[0], "#####0.000"),
                                        "形状母数σ：" + picture(s.p[1], "#####0.000"),
                                        "ln t の 平  均 μ：" + picture(s.p[2], "##0.0000"),
                                        "ln t の標準偏差σ：" + picture(s.p[1], "##0.0000")};
    };
    d.checkTime = [](const DemoSet&, double t) {
        return t < 0 ? DemoStatus::NegativeTime : DemoStatus::Ok;
    };
    d.checkProbability = [](double p) {
        return (p > 1 || p <= 0) ? DemoStatus::ProbabilityNotPercent : DemoStatus::Ok;
    };
    d.reliability = [](const DemoSet& s, double t) {
        // t = 0 returns 1 directly, avoiding ln 0.
        if (t == 0) {
            return 1.0;
        }
        return static_cast<double>(
            demoUpperTail(static_cast<float>((std::log(t) - s.p[2]) / s.p[1])));
    };
    d.percentPoint = [](const DemoSet& s, double p) -> std::optional<double> {
        if (p == 1) {
            return 0.0;  // every item survives t = 0
        }
        const auto z = demoUpperPoint(p);
        if (!z) {
            return std::nullopt;
        }
        // The standard normal point z is carried back through the exponential: t = exp(μ + σz) =
        // η·exp(σz).
        return std::exp(s.p[2] + s.p[1] * *z);
    };
    d.messageStyle = DemoMessageStyle::WarningWithCode;
    d.focusProbabilityAfterPoint = true;
    return d;
}

}  // namespace

// Built once on first call and kept for the life of the program; C++ makes the initialization of a
// function-local static thread-safe.
const DemoDescription& exponentialDemo() {
    static const DemoDescription d = makeExponential();
    return d;
}

const DemoDescription& weibullDemo() {
    static const DemoDescription d = makeWeibull();
    return d;
}

// Built anew on each call, because the variant decides the code, names, characteristic values,
// axis ranges and conversions, while the second argument separately picks the curve set.
DemoDescription doubleExponentialDemo(ExtremeVariant variant, ExtremeVariant curves) {
    const bool largest = variant == ExtremeVariant::Largest;
    DemoDescription d;
    d.code = largest ? "ZAVI0203" : "ZAVI0204";
    d.name = largest ? "二重指数分布（最大値）" : "二重指数分布（最小値）";
    d.menuTitle = largest ? "二重指数分布（最大値）メニュー" : "二重指数分布（最小値）メニュー";
    d.chartSubtitle = largest ? "（二重指数分布（最大値）のグラフ表示）"
                              : "（二重指数分布（最小値）のグラフ表示）";
    d.heading = kHeading;
    d.menuItems = kStandardMenu;
    d.chartMenus = kStandardChartMenu;
    // Both builds show the entry screen of the largest value.
    d.instructions = {"二重指数分布（最大値）のパラメータを入力して下さい"};
    d.columns = {{"u", "位置母数　ｕ", ParameterRule::Any},
                 {"alpha", "尺度母数 α", ParameterRule::Positive}};
    d.rowLabels = kOrdinalRows;
    d.formulaLines = {"f(t)=αexp[-α(t-u)-exp{-α(t-u)}] , (α>0)"};
    // The sign mirrors the mean and median about u. For u = 10, α = 2 the largest value gives a
    // mean of 10 + 0.577215/2 ≈ 10.2886, a median of ≈ 10.1833 and a standard deviation of
    // 1.28255/2 ≈ 0.6413, while the smallest value subtracts instead; the mode is u for both.
    const double sign = largest ? 1 : -1;
    d.characterize = [sign](DemoSet& s) {
        const double u = s.p[0], a = s.p[1];
        return store(s, u + sign * kEuler / a, kGumbelSd / a, u + sign * kGumbelMedian / a, u);
    };
    d.ranges = [largest](std::span<const DemoSet> sets, GrAxisMode) -> std::optional<DemoRanges> {
        // The axis reaches 1.5/α before u and 4.5/α after it for the largest value, and the
        // reverse for the smallest: u = 10, α = 2 gives floor(9.25) = 9 to floor(13.25) = 13.
        const double before = largest ? 1.5 : 4.5, after = largest ? 4.5 : 1.5;
        const double start =
            std::floor(minOver(sets, [=](const DemoSet& s) { return s.p[0] - before / s.p[1]; }));
        const double end = std::floor(
            1 + maxOver(sets, [=](const DemoSet& s) { return s.p[0] + after / s.p[1]; }));
        const double alphaMax = maxOver(sets, [](const DemoSet& s) { return s.p[1]; });
        const auto rate = roundAxisEnd(10 * alphaMax, AxisStep::Step2510);
        // 0.367879441 is e^−1: the density αexp[−α(t−u) − exp{−α(t−u)}] peaks at t = u with height
        // α/e. The rate axis is rounded at ten times the largest α and then divided by 10, and the
        // H axis is fixed at 10.
        return finiteRanges(start, end, roundAxisEnd(0.367879441 * alphaMax, AxisStep::Step2510),
                            10.0, rate ? std::optional<double>(*rate / 10) : std::nullopt);
    };
    d.curves = [curves](GrAxisMode) { return extremeCurves(curves); };
    d.setCaption = [](const DemoSet& s) {
        return "ｕ＝" + picture(s.p[0], "#####0.000") + ",α＝" + picture(s.p[1], "##0.0000");
    };
    d.parameterLabels = [](const DemoSet& s) {
        return std::vector<std::string>{"ｕ＝" + picture(s.p[0], "#####0.000"),
                                        "α＝" + picture(s.p[1], "##0.0000")};
    };
    d.checkTime = [](const DemoSet&, double) { return DemoStatus::Ok; };
    // 100 % would need the logarithm of 0.
    d.checkProbability = [](double p) {
        return (p >= 1 || p <= 0) ? DemoStatus::ProbabilityNotPercent : DemoStatus::Ok;
    };
    if (largest) {
        d.reliability = [](const DemoSet& s, double t) {
            return survival(LargestExtremeValue{s.p[0], s.p[1]}, t);
        };
        d.percentPoint = [](const DemoSet& s, double p) -> std::optional<double> {
            // Inverts R = 1 − exp(−exp(−α(t − u))); log1p(−p) gives ln(1 − p) accurately for small
            // p. u = 10, α = 2, p = 0.5 gives 10 + 0.3665/2 ≈ 10.1833, the median.
            return s.p[0] - std::log(-std::log1p(-p)) / s.p[1];
        };
    } else {
        d.reliability = [](const DemoSet& s, double t) {
            return survival(SmallestExtremeValue{s.p[0], s.p[1]}, t);
        };
        d.percentPoint = [](const DemoSet& s, double p) -> std::optional<double> {
            // Solves exp(−exp(α(t − u))) = p for t, giving t = u + ln(−ln p)/α.
            return s.p[0] + std::log(-std::log(p)) / s.p[1];
        };
    }
    d.messageStyle = DemoMessageStyle::PlainUntitled;
    d.focusProbabilityAfterPoint = true;
    return d;
}

ExtremeVariant extremeVariantOfName(std::string_view executableName) {
    // Only the last character counts: '0' to '3' select the largest value, and any other character
    // or an empty name selects the smallest, so a name ending in 3 gives Largest and one ending in
    // 4 gives Smallest.
    const char last = executableName.empty() ? '\0' : executableName.back();
    return (last >= '0' && last < '4') ? ExtremeVariant::Largest : ExtremeVariant::Smallest;
}

const DemoDescription& normalDemo() {
    static const DemoDescription d = makeNormal();
    return d;
}

const DemoDescription& lognormalDemo() {
    static const DemoDescription d = makeLognormal();
    return d;
}

}  // namespace zavi
