// The failure-count demonstrations: binomial (p, n) and Poisson (mu). Each draws one chart of
// hatched bars (the probability function) and dotted steps (the distribution function) and
// converts between a minimum observed count and the probability of reaching it.
#include "demos/core/demo_discrete.h"

#include <algorithm>
#include <cmath>

#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "demos/core/demo_frame.h"

namespace zavi {

// Counts outside 0..n have probability 0, and a non-finite library value is also read as 0, so
// sums over the law stay finite.
double binomialProbability(float p, int k, int n) {
    if (k < 0 || k > n) {
        return 0;
    }
    const double v = density(Binomial{n, static_cast<double>(p)}, k);
    return std::isfinite(v) ? v : 0.0;
}

// Negative counts give 0, and as in the binomial case a non-finite density becomes 0.
double poissonProbability(float mu, int k) {
    if (k < 0) {
        return 0;
    }
    const double v = density(Poisson{static_cast<double>(mu)}, k);
    return std::isfinite(v) ? v : 0.0;
}

// Pairs the probability function with n and 0; poissonLaw passes −1 and μ in the same places.
CountLaw binomialLaw(float p, int n) {
    return {[p, n](int k) { return binomialProbability(p, k, n); }, n, 0};
}

CountLaw poissonLaw(float mu) {
    return {[mu](int k) { return poissonProbability(mu, k); }, -1, mu};
}

namespace {

// True when the law has no probability at i or beyond.
bool exhausted(const CountLaw& law, int i, double probability) {
    // A law with last ≥ 0 ends right after its last count. Otherwise it ends at the first count
    // past mode whose probability is 0 or NaN, so only the falling tail beyond the mode can end
    // it.
    if (law.last >= 0) {
        return i > law.last;
    }
    return i > law.mode && !(probability > 0);
}

}  // namespace

int firstCountReaching(const CountLaw& law, float target) {
    float sum = 0;
    for (int i = 0;; ++i) {
        const double probability = law.probability(i);
        if (exhausted(law, i, probability)) {
            return i - 1;
        }
        sum += static_cast<float>(probability);
        if (sum >= target) {
            return i;
        }
    }
}

// Sums the probabilities of every count below c and returns the remainder as a percentage, the
// chance of observing c or more. Poisson μ = 1 with c = 2 gives 100 − 73.58 ≈ 26.42.
double percentAtLeast(const CountLaw& law, double c) {
    float sum = 0;
    for (int i = 0; i < c; ++i) {
        const double probability = law.probability(i);
        if (exhausted(law, i, probability)) {
            break;
        }
        sum += static_cast<float>(probability);
    }
    const double percent = 100 - 100 * static_cast<double>(sum);
    // A sum rounded past 1 shows 0, not a negative percentage.
    return percent > 0 ? percent : 0.0;
}

// Ten times floor((μ + 2√μ)/5 + 1), capped at 100: μ = 4 gives floor(2.6)·10 = 20, while μ = 85
// would give 210 and is capped.
int poissonAxisEnd(float muMax) {
    const double mu = muMax;
    const double k = 10 * std::floor((mu + 2 * std::sqrt(mu)) / 5 + 1);
    return static_cast<int>(std::min(100.0, k));
}

namespace {

const std::vector<std::string_view> kMenu{
    "１： パ ラ メ ー タ の 入 力", "２： 確 率 分 布 の グ ラ フ",
    "３： 分 布 の 特 性 値 リ ス ト", "４： パ ラ メ ー タ ・ ク リ ア",
    "５： 確 率 分 布 メ ニ ュ ー へ"};
constexpr std::array<std::string_view, kDemoSets> kRows{"１番目", "2番目", "3番目", "4番目"};
// Texts of the conversion dialog shared by both laws: the question, the names of the two modes,
// and the labels of the count and probability boxes.
constexpr DemoSummaryTexts kCountTexts{"最小観測度数とその発生確率の関係を求めますか",
                                       "最小観測度数→発生確率", "上限発生確率→最小観測度数",
                                       "観 測 度 数 ：", "発 生 確 率 ："};

int countOf(const DemoSet& s) {
    // n is held as a float in p[1], and the cast truncates toward zero.
    return static_cast<int>(s.p[1]);
}

// The count typed in the count box, rounded once (ties to even), or why not.
struct TypedCount {
    DemoStatus status = DemoStatus::Ok;
    double c = 0;
};
TypedCount typedCount(std::string_view text) {
    const auto v = toFloat32(readLeadingNumber(text));
    // A number that does not fit single precision is reported as not representable.
    if (!v) {
        return {DemoStatus::NotRepresentable};
    }
    // A negative count is refused with the NegativeTime status, the same code the time checks use.
    if (*v < 0) {
        return {DemoStatus::NegativeTime};
    }
    return {DemoStatus::Ok, roundHalfEven(*v)};
}

// The percentage typed in the probability box ("%" reads as a blank): 0 < P <= 100.
struct TypedPercent {
    DemoStatus status = DemoStatus::Ok;
    float percent = 0;
};
TypedPercent typedPercent(std::string_view text) {
    std::string copy(text);
    // Replacing '%' with a blank lets "50%" read as 50.
    std::replace(copy.begin(), copy.end(), '%', ' ');
    const auto v = toFloat32(readLeadingNumber(copy));
    if (!v) {
        return {DemoStatus::NotRepresentable};
    }
    // 0 is refused while 100 is accepted.
    if (*v <= 0 || *v > 100) {
        return {DemoStatus::ProbabilityNotPercent};
    }
    return {DemoStatus::Ok, *v};
}

// The count mode of either program.
DemoConversion countToPercent(const CountLaw& law, std::string_view text, int largest,
                              std::string_view countSuffix, std::string_view percentSuffix) {
    DemoConversion result;
    const TypedCount typed = typedCount(text);
    result.status = typed.status;
    // largest ≥ 0 bounds the count (n for the binomial law), and −1 leaves it open, as for
    // Poisson.
    if (result.status == DemoStatus::Ok && largest >= 0 && typed.c > largest) {
        result.status = DemoStatus::CountAboveN;
    }
    if (result.status != DemoStatus::Ok) {
        return result;
    }
    // Every outcome is at least 0, so a count of 0 is 100 % without summing.
    const double percent = typed.c == 0 ? 100.0 : percentAtLeast(law, typed.c);
    result.t = typed.c;
    result.p = percent / 100;
    // The suffixes come from the caller and differ between the two laws.
    result.timeText = formatPicture(typed.c, "#####0") + std::string(countSuffix);
    result.probabilityText = formatPicture(percent, "#####0.000") + std::string(percentSuffix);
    return result;
}

// The probability mode of either program.
DemoConversion percentToCount(const CountLaw& law, std::string_view text,
                              std::string_view countFormat, std::string_view percentFormat,
                              std::string_view percentSuffix) {
    DemoConversion result;
    const TypedPercent typed = typedPercent(text);
    result.status = typed.status;
    if (result.status != DemoStatus::Ok) {
        return result;
    }
    const float q = typed.percent / 100;
    result.p = q;
    // 100 % is answered directly with count 0.
    if (typed.percent == 100) {
        result.t = 0;
        result.timeText = formatPicture(0.0, countFormat);
        result.probabilityText = formatPicture(100.0, percentFormat) + std::string(percentSuffix);
        return result;
    }
    // Finds the smallest count c whose chance of c or more is at most q: firstCountReaching
    // returns the first count with cumulative probability ≥ 1 − q, and c is the one after it.
    // Poisson μ = 1 at 30 %: F(1) = 0.7358 ≥ 0.7, so c = 2, whose tail of 26.42 % is within 30 %.
    result.t = firstCountReaching(law, 1.0f - q) + 1;
    result.timeText = formatPicture(result.t, countFormat) + " 以上";
    result.probabilityText =
        formatPicture(static_cast<double>(q) * 100, percentFormat) + std::string(percentSuffix);
    return result;
}

std::string picture(double v, std::string_view format) {
    return formatPicture(v, format);
}

// "##0" for a whole value, "#0.0" for any other.
std::string placedNumber(double v) {
    return formatPicture(v, v == std::floor(v) ? "##0" : "#0.0");
}

// ---- Binomial ----------------------------------------------------------------------------------

DemoStatus binomialChart(GrLib92& gr, const DrawingSurface& target, std::span<const DemoSet> sets,
                         double W, double H) {
    // Clears the drawing before each chart.
    gr.GrReset();
    // Design units: 640 by 480 over the window.
    const auto X = [W](double x) { return x * W / 640; };
    const auto Y = [H](double y) { return y * H / 480; };
    const auto line = [&](double x1, double y1, double x2, double y2, std::uint32_t color,
                          int style) { gr.GrLine(X(x1), Y(y1), X(x2), Y(y2), color, style); };
    const auto bar = [&](double x1, double y1, double x2, double y2, std::uint32_t color,
                         int fill) { gr.GrBar(X(x1), Y(y1), X(x2), Y(y2), color, fill); };
    const int S = static_cast<int>(sets.size());
    int K = 0;
    for (const DemoSet& s : sets) {
        K = std::max(K, countOf(s));
    }
    // Each count 0..K gets a slot of 500/(K + 1) design units, split into one bar per set: K = 10
    // with two sets gives bars about 22.7 units wide.
    const double w = 500.0 / (K + 1) / S;

    gr.GrText(W * 59 / 80, H * 1.5 / 25, grColor(255, 0, 0), "ZAVI0208");
    line(0, 21, 640, 21, 0, kGrSolid);
    line(500, 0, 500, 21, 0, kGrSolid);
    gr.GrText(W * 6 / 80, 0, 0, "二項分布（確率関数・分布関数）");
    gr.GrText(W * 66 / 80, 0, 0, "ZAVI0208");
    gr.GrText(W * 51 / 80, H * 17 / 25, 0, "ｋ（故障台数）");
    line(50, 300, 550, 300, 0, kGrSolid);
    line(550, 300, 550, 50, 0, kGrSolid);
    line(550, 50, 50, 50, 0, kGrSolid);
    line(50, 300, 50, 50, 0, kGrSolid);
    // Grid lines are drawn at every slot edge and labelled at every fifth count.
    for (int i = 0; i <= K; ++i) {
        const double x = 50 + i * w * S;
        line(x, 300, x, 305, 0, kGrSolid);
        line(x, 300, x, 50, 0, kGrSolid);
        if (i % 5 == 0) {
            gr.GrText(X(x - 1), Y(310), 0, placedNumber(i));
        }
    }
    for (int i = 0; i <= 5; ++i) {
        // Probability 0 to 1 maps onto y = 300 up to y = 50, labelled 0, 0.2, ..., 1.
        const double y = 300 - 250.0 * i / 5;
        if (i >= 1 && i <= 4) {
            line(50, y, 550, y, 0, kGrSolid);
        }
        gr.GrText(X(10), Y(y - 8), 0, placedNumber(0.2 * i));
    }
    line(50, 355, 275, 355, 0, kGrSolid);
    // The legend frame grows by 16 units for each set.
    line(275, 355, 275, 377 + 16 * S, 0, kGrSolid);
    line(275, 377 + 16 * S, 50, 377 + 16 * S, 0, kGrSolid);
    line(50, 377 + 16 * S, 50, 355, 0, kGrSolid);

    for (int s = 1; s <= S; ++s) {
        const DemoSet& set = sets[static_cast<std::size_t>(s - 1)];
        const std::uint32_t color = kDemoSetColors[static_cast<std::size_t>(s - 1)];
        // Each set has its own colour and its own fill style, 4 for the first, 5 for the second,
        // and so on.
        const int fill = 3 + s;
        const int n = countOf(set);
        // K is the largest n, so last is this set's own n.
        const int last = std::min(K, n);
        std::vector<float> cumulative(static_cast<std::size_t>(last) + 1);
        float sum = 0;
        for (int i = 0; i <= last; ++i) {
            const double P = binomialProbability(set.p[0], i, n);
            sum += static_cast<float>(P);
            cumulative[static_cast<std::size_t>(i)] = sum;
            const double x0 = 50 + i * w * S + (s - 1) * w;
            // Bars sit side by side within a slot, each offset by its set's index.
            bar(x0, 300, x0 + w, 300 - 250 * P, color, fill);
        }
        for (int j = 0; j <= last; ++j) {
            const double x = 50 + j * w * S;
            // The distribution function is drawn as dotted steps: a rise at the slot's left edge
            // from the previous cumulative value, then a level line across the slot.
            const double from = j == 0 ? 0.0 : cumulative[static_cast<std::size_t>(j - 1)];
            const double to = cumulative[static_cast<std::size_t>(j)];
            line(x, 300 - 250 * from, x, 300 - 250 * to, color, kGrDotted);
            line(x, 300 - 250 * to, x + w * S, 300 - 250 * to, color, kGrDotted);
        }
        bar(60, 350 + 16 * s, 100, 360 + 16 * s, color, fill);
        gr.GrText(W * 16 / 80, (s + 20) * H / 28, color, "ｐ＝" + picture(set.p[0], "0.0000"));
        gr.GrText(W * 27 / 80, (s + 20) * H / 28, color, "ｎ＝" + picture(n, "###0"));
    }
    (void)target;
    // The chart always reports success.
    return DemoStatus::Ok;
}

// p must be below one, and n is a count of at most 200 under its parameter rule.
DemoDescription makeBinomial() {
    DemoDescription d;
    d.code = "ZAVI0208";
    d.name = "二項分布";
    d.menuTitle = "二 項 分 布 メ ニ ュ ー";
    d.chartSubtitle = "二項分布（確率関数・分布関数）";
    d.heading = "パ　ラ　メ　ー　タ　の  入　力";
    d.menuItems = kMenu;
    d.chartMenus = {"確率分布のグラフ(&G)"};
    d.instructions = {"二項分布のパラメータを入力して下さい"};
    d.columns = {{"p", "ｐ", ParameterRule::BelowOne}, {"n", "ｎ", ParameterRule::CountAtMost200}};
    d.rowLabels = kRows;
    d.formulaLines = {"p(x)=nＣk･(p^k)･{(1-p)^(n-k)}", "(k=0,1,2,･･･,n ; 0≦p≦1 ,n:正整数)"};
    d.meanFormat = "##0.000";
    d.sdFormat = "##0.0000";
    d.medianFormat = "##0";
    d.modeFormat = "##0";
    d.characterize = [](DemoSet& s) {
        const float p = s.p[0];
        const int n = countOf(s);
        const float nf = static_cast<float>(n);
        s.mean = nf * p;
        // The mean np and standard deviation √(np(1 − p)) are computed in single precision: p =
        // 0.7, n = 9 gives 6.3 and about 1.375.
        s.sd = std::sqrt(nf * (1 - p) * p);
        // (n + 1) p is formed and tested for a whole number in single precision: p = 0.7,
        // n = 9 gives 7 exactly and the modes 6 and 7.
        const float top = (nf + 1) * p;
        const float mode = std::floor(top);
        // The mode is capped at n, and twoModes marks a tie between mode − 1 and mode when (n +
        // 1)p is whole and lies within 1..n.
        s.mode = std::min(mode, nf);
        s.twoModes = top == mode && mode >= 1 && mode <= nf;
        // The median is the first count whose cumulative probability reaches 0.5.
        s.median = static_cast<float>(firstCountReaching(binomialLaw(p, n), 0.5f));
        return true;
    };
    // No axis ranges or curves are given, since singleChart draws the whole chart.
    d.ranges = [](std::span<const DemoSet>, GrAxisMode) { return std::optional(DemoRanges{}); };
    d.curves = [](GrAxisMode) { return std::array<DemoCurve, 4>{}; };
    d.setCaption = [](const DemoSet& s) {
        return "ｐ＝" + picture(s.p[0], "0.0000") + ",ｎ＝" + picture(countOf(s), "###0");
    };
    d.parameterLabels = [](const DemoSet& s) {
        return std::vector<std::string>{"ｐ＝" + picture(s.p[0], "0.0000"),
                                        "ｎ＝" + picture(countOf(s), "###0")};
    };
    d.messageStyle = DemoMessageStyle::PlainUntitled;
    d.summaryTexts = kCountTexts;
    d.pointKey = "c";
    d.focusProbabilityAfterPoint = true;
    d.singleChart = binomialChart;
    d.fromPoint = [](const DemoSet& s, std::string_view text) {
        // n bounds the count, so a count above n is refused with CountAboveN.
        return countToPercent(binomialLaw(s.p[0], countOf(s)), text, countOf(s), "", "  %");
    };
    d.fromProbability = [](const DemoSet& s, std::string_view text) {
        return percentToCount(binomialLaw(s.p[0], countOf(s)), text, "###0", "##0.000", "  %");
    };
    return d;
}

// ---- Poisson -----------------------------------------------------------------------------------

DemoStatus poissonChart(GrLib92& gr, const DrawingSurface& target, std::span<const DemoSet> sets,
                        double W, double H) {
    gr.GrReset();
    const int S = static_cast<int>(sets.size());
    float muMax = 0;
    for (const DemoSet& s : sets) {
        muMax = std::max(muMax, s.p[0]);
    }
    // The largest μ decides how many counts the axis shows.
    const int K = poissonAxisEnd(muMax);
    // Layout in window units: a and b are 1/80 of the width and 1/25 of the height, and the plot
    // frame spans 80 % by 50 % of the window from (L, T), with its bottom at B.
    const double a = std::round(W / 80), b = std::round(H / 25);
    const double L = std::round(0.1 * W), T = std::round(0.15 * H);
    const double PW = std::round(0.8 * W), PH = std::round(0.5 * H);
    const double B = T + PH;
    // Each of the K slots is PW/K wide and holds one bar per set.
    const double w = PW / K / S;
    const double f = target.fontSize();
    constexpr int kOutline = static_cast<int>(FillStyle::Transparent);

    // The header rule lies 30 times the font size down from the top.
    gr.GrLine(0, 30 * f, W, 30 * f, 0, kGrSolid);
    gr.GrLine(0.8 * W, 0, 0.8 * W, 30 * f, 0, kGrSolid);
    gr.GrText(6 * a, 40, 0, "ポアソン分布（確率関数・分布関数）");
    gr.GrText(66 * a, 40, 0, "ZAVI0209");
    gr.GrText(66 * a, B + 1.5 * b, 0, "ｋ（故障件数）");
    gr.GrBar(L, T, L + PW, B, 0, kOutline);
    for (int i = 0; i <= K; ++i) {
        const double x = L + static_cast<double>(i) * PW / K;
        gr.GrLine(x, T, x, B, 0, kGrDotted);
        if (i % 5 == 0) {
            // Count labels appear at every fifth slot, centred on the grid line by their measured
            // width.
            const std::string label = " " + std::to_string(i);
            gr.GrText(x - target.textWidth(label) / 2, B + 0.5 * b, 0, label);
        }
    }
    for (int i = 0; i <= 5; ++i) {
        const double y = T + i * PH / 5;
        if (i >= 1 && i <= 4) {
            gr.GrLine(L, y, L + PW, y, 0, kGrDotted);
        }
        // Probability labels run from 1.0 at the top to 0 at the bottom, right-aligned against the
        // frame.
        const std::string label = formatPicture(1 - 0.2 * i, "#0.0 ");
        gr.GrText(L - target.textWidth(label), y - target.textHeight(label) / 2, 0, label);
    }
    gr.GrBar(L, B + 2 * b, L + 0.3 * PW, B + b * (S + 2), 0, kOutline);
    for (int j = 1; j <= S; ++j) {
        const DemoSet& set = sets[static_cast<std::size_t>(j - 1)];
        const std::uint32_t color = kDemoSetColors[static_cast<std::size_t>(j - 1)];
        const int fill = j + 3;
        float F = 0;
        // Counts 0 to K − 1 are drawn. F holds the cumulative probability in single precision, and
        // each step rises at the slot's left edge from F to F + P, then runs level across the
        // slot.
        for (int i = 0; i < K; ++i) {
            const double P = poissonProbability(set.p[0], i);
            const double x = L + static_cast<double>(i) * PW / K;
            gr.GrBar(x + (j - 1) * w, B, x + j * w, B - PH * P, color, fill);
            const double top = B - PH * (F + P);
            gr.GrLine(x, B - PH * F, x, top, color, kGrDotted);
            gr.GrLine(x, top, x + PW / K, top, color, kGrDotted);
            F += static_cast<float>(P);
        }
        // A legend swatch and the value of μ for each set, one row of height b per set.
        gr.GrBar(L + a, B + b * (j + 1.2), L + a + 0.1 * PW, B + b * (j + 1.8), color, fill);
        gr.GrText(L + 2 * a + 0.1 * PW, B + b * (j + 1.2), color,
                  "μ＝" + picture(set.p[0], "#0.000"));
    }
    return DemoStatus::Ok;
}

DemoDescription makePoisson() {
    DemoDescription d;
    d.code = "ZAVI0209";
    d.name = "ポアソン分布";
    d.menuTitle = "ポアソン分布メニュー";
    d.chartSubtitle = "ポアソン分布（確率関数・分布関数）";
    d.heading = "パ　ラ　メ　ー　タ　の  入　力";
    d.menuItems = kMenu;
    d.chartMenus = {"確率分布のグラフ(&G)"};
    d.instructions = {"ポアソン分布のパラメータを入力して下さい"};
    // One parameter, μ > 0, at most 85 under its rule.
    d.columns = {{"mu", "μ", ParameterRule::PositiveAtMost85}};
    d.rowLabels = kRows;
    d.formulaLines = {"p(k)=(μ^k)･exp(-μ)/k! , (k=0,1,2,･･･ ; μ>0)"};
    d.meanFormat = "#####0.000";
    d.sdFormat = "#####0.000";
    d.medianFormat = "##0";
    d.modeFormat = "##0";
    d.characterize = [](DemoSet& s) {
        const float mu = s.p[0];
        s.mean = mu;
        s.sd = std::sqrt(mu);
        s.mode = std::floor(mu);
        // The mode is floor μ, and a whole μ sets twoModes because μ − 1 and μ then have equal
        // probability.
        s.twoModes = s.mode == mu;
        // μ = 2.5 sums 0.0821, 0.2873 and then 0.5438, so the median is 2.
        s.median = static_cast<float>(firstCountReaching(poissonLaw(mu), 0.5f));
        return true;
    };
    d.ranges = [](std::span<const DemoSet>, GrAxisMode) { return std::optional(DemoRanges{}); };
    d.curves = [](GrAxisMode) { return std::array<DemoCurve, 4>{}; };
    d.setCaption = [](const DemoSet& s) { return "μ＝" + picture(s.p[0], "#####0.000"); };
    d.parameterLabels = [](const DemoSet& s) {
        return std::vector<std::string>{"μ＝" + picture(s.p[0], "#####0.000")};
    };
    d.messageStyle = DemoMessageStyle::PlainUntitled;
    d.entryMessageStyle = DemoMessageStyle::PlainUntitled;
    d.summaryTexts = kCountTexts;
    d.pointKey = "c";
    d.singleChart = poissonChart;
    d.fromPoint = [](const DemoSet& s, std::string_view text) {
        // The count has no bound, since the Poisson law runs on until its tail ends.
        return countToPercent(poissonLaw(s.p[0]), text, -1, " 以上", "  % 以下");
    };
    d.fromProbability = [](const DemoSet& s, std::string_view text) {
        return percentToCount(poissonLaw(s.p[0]), text, "####0", "#####0.000", "  % 以下");
    };
    return d;
}

}  // namespace

// Built once on first use and shared afterwards.
const DemoDescription& binomialDemo() {
    static const DemoDescription d = makeBinomial();
    return d;
}

const DemoDescription& poissonDemo() {
    static const DemoDescription d = makePoisson();
    return d;
}

}  // namespace zavi
