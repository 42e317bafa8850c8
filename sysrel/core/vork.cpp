/*
 * Checks typed structure formulas and values, orders the formulas so each subsystem is computed
 * before use, and evaluates them. Siki_IN validates the relations and reorders them with
 * orderRelations, then refuses a structure that worksWithoutUnits finds still working with every
 * unit failed. EvalRelations fills a 26-entry table with unit reliabilities exp(-τ/MTTF) and folds
 * the relations into it through applyRelations. SystemMTTF calls this repeatedly to find where
 * R(S) reaches 0.0001 and integrates up to there. buildVorkChart samples the same central-set
 * reliability into four curves, which drawVorkChart replays onto a surface.
 */
#include "sysrel/core/vork.h"

#include <cfloat>
#include <cmath>
#include <ctime>
#include <utility>

#include "common/core/number_text.h"
#include "common/core/palette.h"

namespace zavi {

namespace {

// The system's letter; kSystemIndex is 18, its slot in every VorkTable.
constexpr char kSystem = 'S';
constexpr int kSystemIndex = kSystem - 'A';
// The reliability at which the integration ends.
constexpr double kEndReliability = 0.0001;
// The end search doubles its step at most this often (2^1100 passes every double), and then
// halves the interval at most this often.
constexpr int kDoublingCap = 1100;
constexpr int kHalvingCap = 1100;

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isSubsystem(char c) {
    return c >= 'P' && c <= 'Z';
}
// Expects 'A'..'Z', which Siki_IN guarantees for relations that pass it; any other byte would
// index outside the 26-entry tables.
std::size_t indexOf(char c) {
    return static_cast<std::size_t>(c - 'A');
}

// Applies the relations in their order to a table that holds the units' reliabilities: "+"
// joins its operands in active parallel, anything else (series, one operand) in series.
void applyRelations(std::span<const std::string> relations, VorkTable& r) {
    // The result lands in the left name's slot, which still holds 1 from the table's fill: left
    // names are P..Z, units are at most A..O, and each name is defined once. Example P=A+B with A
    // 0.9 and B 0.8: value is 1·0.1·0.2 = 0.02, so P is 0.98. Q=D*E gives D·E, and P=A copies A.
    for (const std::string& relation : relations) {
        const std::size_t a = indexOf(relation[0]);
        const std::size_t n = relation.size();
        // A three-character relation has one operand and no operator; testing the length first
        // also keeps relation[3] inside the string.
        const bool parallel = n != 3 && relation[3] == '+';
        double value = r[a];
        for (std::size_t i = 2; i < n; i += 2) {
            const double operand = r[indexOf(relation[i])];
            value *= parallel ? 1 - operand : operand;
        }
        r[a] = parallel ? 1 - value : value;
    }
}

// Every subsystem operand defined before it is used: the relations reordered in place.
bool orderRelations(std::vector<std::string>& relations) {
    // Scans forward. At the first relation whose subsystem operands are not all defined, it
    // searches later relations for a ready one, swaps it into the blocked place and resumes just
    // after it. The result is false when a blocked relation has no ready successor, as with a
    // subsystem used but never defined, or with a cycle such as P=Q, Q=P.
    const std::size_t m = relations.size();
    std::array<bool, kVorkNames> defined{};
    const auto ready = [&](std::size_t v) {
        const std::string& relation = relations[v];
        for (std::size_t i = 2; i < relation.size(); i += 2) {
            if (isSubsystem(relation[i]) && !defined[indexOf(relation[i])]) {
                return false;
            }
        }
        // As a side effect, ready marks the left name as defined, and it returns true only when
        // that relation is accepted into place; a false result leaves the table unchanged.
        defined[indexOf(relation[0])] = true;
        return true;
    };
    std::size_t v = 0;
    std::size_t blocked = 0;
    bool searching = false;
    while (true) {
        if (!searching) {
            if (v == m) {
                return true;
            }
            if (!ready(v)) {
                blocked = v;
                searching = true;
            }
            ++v;
        } else {
            // The end of the list is tested before a relation is read: a blocked last relation
            // has nothing after it that could unblock it.
            if (v == m) {
                return false;
            }
            if (ready(v)) {
                // The ready relation takes the blocked slot and the blocked one moves to v.
                // Scanning restarts at blocked + 1, so the moved relation is tested again now that
                // one more name is defined.
                std::swap(relations[v], relations[blocked]);
                v = blocked + 1;
                searching = false;
            } else {
                ++v;
            }
        }
    }
}

// Whether the system still works with units 1..N failed and every other letter working.
bool worksWithoutUnits(std::span<const std::string> ordered, int unitCount) {
    // Units take reliability 0 and every other letter 1. Example with unitCount 2 and S=A+C: C is
    // no unit, so S = 1 - (1 - 0)(1 - 1) = 1 > 0 and the structure is refused. S=A*C gives 0 and
    // passes.
    VorkTable r;
    r.fill(1);
    for (int i = 0; i < unitCount; ++i) {
        r[static_cast<std::size_t>(i)] = 0;
    }
    applyRelations(ordered, r);
    return r[kSystemIndex] > 0;
}

double systemReliability(const VorkModel& model, int k, double tau) {
    return EvalRelations(model, k, tau)[kSystemIndex];
}

}  // namespace

std::string_view vorkMessageText(VorkStatus status) {
    switch (status) {
        case VorkStatus::Ok:
            return {};
        case VorkStatus::RelationCount:
            return "関係式の数が範囲外です        ";
        case VorkStatus::EqualsPosition:
            return "等号が所定の位置にありません  ";
        case VorkStatus::NameMisuse:
            return "名前の使い方が間違っています  ";
        case VorkStatus::NameTwice:
            return "式の名前がダブっています      ";
        case VorkStatus::MixedOperators:
            return "式の中に＋と＊が混在しています";
        case VorkStatus::Malformed:
            return "式の構成が規則に外れています  ";
        case VorkStatus::UnitCount:
            return "１～１５を指定して下さい";
        case VorkStatus::NotPositive:
            return "０以下は指定できません";
        case VorkStatus::NotRepresentable:
            return "範囲外の値は指定できません。";
        case VorkStatus::UpperBelowCentral:
            return "上限値≧中央値となる値を指定して下さい";
        case VorkStatus::CentralBelowLower:
            return "中央値≧下限値となる値を指定して下さい";
    }
    return {};
}

std::string_view vorkName(int index) {
    static constexpr std::string_view kNames = "ABCDEFGHIJKLMNOPQRSTUVWXYZ+*=";
    // Indices outside 1..29, including 0, give an empty view rather than reading past the table.
    if (index < 1 || index > static_cast<int>(kNames.size())) {
        return {};
    }
    return kNames.substr(static_cast<std::size_t>(index - 1), 1);
}

std::string vorkUpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

UnitCountCheck checkUnitCount(std::string_view text) {
    // Compared as a double: "1e10" is out of range, not a wrapped integer.
    const double n = roundHalfEven(readLeadingNumber(text));
    // The negated test also rejects NaN. Example: "2.5" rounds to 2 and passes, "15.5" rounds to
    // 16 and fails, and "0.4" rounds to 0 and fails.
    if (!(n >= 1 && n <= kVorkMaxUnits)) {
        return {VorkStatus::UnitCount, 0};
    }
    return {VorkStatus::Ok, static_cast<int>(n)};
}

PositiveCheck checkPositiveValue(std::string_view text) {
    const double value = readLeadingNumber(text);
    if (!(value > 0)) {
        return {VorkStatus::NotPositive, 0};
    }
    const auto single = toFloat32(value);
    // A value beyond single precision, or one so small that its reciprocal overflows.
    if (!single || !(*single >= FLT_MIN)) {
        return {VorkStatus::NotRepresentable, 0};
    }
    return {VorkStatus::Ok, *single};
}

SikiResult Siki_IN(std::span<const std::string> relations, int unitCount) {
    if (relations.empty() || relations.size() > static_cast<std::size_t>(kVorkMaxRelations)) {
        return {VorkStatus::RelationCount, {}};
    }
    for (const std::string& relation : relations) {
        // The length is tested first so that relation[1], and relation[0] in every later loop, lie
        // inside the string.
        if (relation.size() < 2 || relation[1] != '=') {
            return {VorkStatus::EqualsPosition, {}};
        }
    }
    std::array<bool, kVorkNames> leftNames{};
    for (const std::string& relation : relations) {
        if (!isSubsystem(relation[0])) {
            return {VorkStatus::NameMisuse, {}};
        }
        if (leftNames[indexOf(relation[0])]) {
            return {VorkStatus::NameTwice, {}};
        }
        leftNames[indexOf(relation[0])] = true;
    }
    if (!leftNames[kSystemIndex]) {
        return {VorkStatus::NameMisuse, {}};
    }
    // Letters count over all right sides, operators per relation.
    std::array<bool, kVorkNames> operands{};
    for (const std::string& relation : relations) {
        bool parallel = false;
        bool series = false;
        for (std::size_t i = 2; i < relation.size(); ++i) {
            const char c = relation[i];
            if (isLetter(c)) {
                // A letter may appear at most once across all right sides, so each unit or
                // subsystem feeds exactly one place. Left names live in a separate table, so a
                // subsystem's own definition does not count as a use.
                if (operands[indexOf(c)]) {
                    return {VorkStatus::NameTwice, {}};
                }
                operands[indexOf(c)] = true;
            } else if (c == '+') {
                parallel = true;
            } else if (c == '*') {
                series = true;
            } else {
                return {VorkStatus::NameMisuse, {}};
            }
        }
        // S may only be defined, never used; the check runs after each relation, so the first
        // relation that uses S fails here.
        if (operands[kSystemIndex]) {
            return {VorkStatus::NameMisuse, {}};
        }
        if (parallel && series) {
            return {VorkStatus::MixedOperators, {}};
        }
        // Letter, operator, letter, ...: an odd length from the third character on.
        if (relation.size() < 3 || relation.size() % 2 == 0) {
            return {VorkStatus::Malformed, {}};
        }
        for (std::size_t i = 2; i < relation.size(); ++i) {
            // Even positions from 2 must be letters and odd ones operators. For example, P=AB+
            // fails at position 3 and P=A++ fails at position 4.
            if (isLetter(relation[i]) != (i % 2 == 0)) {
                return {VorkStatus::Malformed, {}};
            }
        }
    }
    SikiResult result{VorkStatus::Ok, {relations.begin(), relations.end()}};
    // The copy is reordered and then tested with units 1..unitCount failed. An undefined or cyclic
    // subsystem, and a structure that survives with all units failed, both report NameMisuse with
    // an empty list.
    if (!orderRelations(result.ordered) || worksWithoutUnits(result.ordered, unitCount)) {
        return {VorkStatus::NameMisuse, {}};
    }
    return result;
}

EstimateCheck checkEstimates(const VorkModel& model) {
    // Units are checked in turn. For each unit, all three sets are tested for zero, NaN and float
    // range before the order upper ≥ central ≥ lower is tested. The reported set is the box whose
    // value exceeds the one that should be at least as large. The kVorkMaxUnits bound keeps
    // indices in range.
    for (int i = 1; i <= model.unitCount && i <= kVorkMaxUnits; ++i) {
        const auto unit = static_cast<std::size_t>(i - 1);
        for (int k = 1; k <= kVorkEstimates; ++k) {
            const float value = model.mttf[static_cast<std::size_t>(k - 1)][unit];
            if (!(value > 0)) {
                return {VorkStatus::NotPositive, i, k};
            }
            if (!(value >= FLT_MIN && value <= FLT_MAX)) {
                return {VorkStatus::NotRepresentable, i, k};
            }
        }
        if (model.mttf[0][unit] < model.mttf[1][unit]) {
            return {VorkStatus::UpperBelowCentral, i, 2};
        }
        if (model.mttf[1][unit] < model.mttf[2][unit]) {
            return {VorkStatus::CentralBelowLower, i, 3};
        }
    }
    return {};
}

VorkTable EvalRelations(const VorkModel& model, int k, double tau) {
    VorkTable r;
    r.fill(1);
    const auto& mttf = model.mttf[static_cast<std::size_t>(k - 1)];
    for (int i = 0; i < model.unitCount && i < kVorkMaxUnits; ++i) {
        // Exponential life: at tau = mttf the unit's reliability is e^-1 ≈ 0.368, and at tau = 0
        // it is exactly 1.
        r[static_cast<std::size_t>(i)] = std::exp(-tau / mttf[static_cast<std::size_t>(i)]);
    }
    applyRelations(model.relations, r);
    return r;
}

VorkResultTable EvalAtTime(const VorkModel& model, double t) {
    VorkResultTable results{};
    for (int k = 1; k <= kVorkEstimates; ++k) {
        const VorkTable r = EvalRelations(model, k, t);
        for (std::size_t a = 0; a < r.size(); ++a) {
            results[static_cast<std::size_t>(k - 1)][a] = static_cast<float>(r[a]);
        }
    }
    return results;
}

std::optional<MttfResult> SystemMTTF(const VorkModel& model, int k) {
    double rateSum = 0;
    for (int i = 0; i < model.unitCount && i < kVorkMaxUnits; ++i) {
        rateSum += 1.0 / model.mttf[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)];
    }
    if (!(rateSum > 0) || !std::isfinite(rateSum)) {
        return std::nullopt;
    }
    // A series of all units reaches R = 0.0001 at T0 ≈ 9.21 / rateSum. Example: two units of MTTF
    // 10 give rateSum 0.2, T0 ≈ 46.05 and d ≈ 2.88.
    const double t0 = -std::log(kEndReliability) / rateSum;
    const double d = t0 / 16;
    const auto grid = [&](double j) { return t0 + j * d; };
    const auto ended = [&](double j) {
        return systemReliability(model, k, grid(j)) <= kEndReliability;
    };

    // The first grid point j with R(S) <= 0.0001: R(S) falls with time, and R(S)(0) = 1, so
    // the point lies in (lo, hi] once ended(hi) holds and ended(lo) does not.
    double lo = -16;
    double hi = 0;
    // When the system has already ended at T0, lo = -16 puts the lower end at time 0 (T0 - 16d =
    // 0), and the search below stays within (0, T0].
    if (!ended(0)) {
        lo = 0;
        hi = 1;
        for (int n = 0; !ended(hi); ++n) {
            lo = hi;
            hi *= 2;
            // Stops after 1100 doublings, or once the grid time overflows, returning nullopt
            // rather than looping; hi runs 1, 2, 4, … with lo one doubling behind.
            if (n == kDoublingCap || !std::isfinite(grid(hi))) {
                return std::nullopt;
            }
        }
    }
    for (int n = 0; hi - lo > 1 && n < kHalvingCap; ++n) {
        // Grid indices stay whole numbers. The floored midpoint keeps lo not ended and hi ended,
        // so hi finishes as the first ended grid point. Example: lo 4 and hi 8 probe 6, then 5 or
        // 7.
        const double mid = std::floor(lo + (hi - lo) / 2);
        if (mid <= lo || mid >= hi) {
            break;  // neighbouring grid points no longer differ
        }
        (ended(mid) ? hi : lo) = mid;
    }

    MttfResult result;
    result.end = grid(hi);
    result.chartRange = 0.4 * result.end;
    const double c = result.end;
    // The trapezoid rule, halving the step until a pass's new points agree with the last sum.
    int n = 2;
    double total = 0;
    // Pass 0 uses two intervals over [0, c], sampling h and c, with R(0) = 1 counted as h/2. Each
    // later pass doubles n and, with step 2, samples only the odd points, which are the midpoints
    // the previous pass lacked.
    for (int pass = 0;; ++pass) {
        const double h = c / n;
        const int step = pass == 0 ? 1 : 2;
        double sum = 0;
        double previous = 1;
        double densityPeak = 0;
        double hazardPeak = 0;
        for (int g = 1; g <= n; g += step) {
            const double r = systemReliability(model, k, g * h);
            sum += h * r;
            // f is the fall of R since the previous sample over the spacing, a density per
            // thousand hours; the hazard divides it by the mean of the two reliabilities and is
            // skipped when both are 0.
            const double f = (previous - r) / (h * step);
            densityPeak = std::max(densityPeak, f);
            if (previous + r > 0) {
                hazardPeak = std::max(hazardPeak, 2 * f / (r + previous));
            }
            previous = r;
        }
        // Overwritten each pass, so the result keeps the peaks of the last pass.
        result.densityPeak = densityPeak;
        result.hazardPeak = hazardPeak;
        if (pass == 0) {
            total = h / 2 + sum;
        } else {
            // Computed from the old total before it is replaced. With old total T and new midpoint
            // sum M, the new total is T/2 + M, so |M/T - 0.5| is the relative change. M = 0.51 T
            // gives 1.01 T, a 1 % change, and another pass.
            const double change = std::fabs(sum / total - 0.5);
            total = sum + total / 2;
            if (change <= 0.001) {
                break;
            }
        }
        // At most 11 passes, the last with n = 2048 intervals; the current total is returned
        // whether or not it met 0.1 %.
        if (pass + 1 > 10) {
            break;
        }
        n *= 2;
    }
    result.mttf = total;
    return result;
}

Rgb ColorOfCode(int code) {
    // The screens' colour codes are the suite's numbered colours.
    return N88Color(code);
}

std::string vorkShortDate(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // localtime_r writes into local rather than a shared buffer; yyyy/mm/dd needs 10 bytes plus
    // the terminator.
    localtime_r(&seconds, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y/%m/%d", &local);
    return text;
}

namespace {

constexpr std::uint32_t kChartBlack = 0;
constexpr std::uint32_t kChartBlue = grColor(0, 0, 255);
constexpr std::uint32_t kChartMagenta = grColor(255, 0, 255);

// One panel of the chart: where it lies and what it draws.
struct VorkPanel {
    const char* name;
    double left;  // fractions of the window
    double top;
    double titleX;
};

// Joins the kept points of a curve: each one after the first to the one kept before it.
class CurveTracer {
  public:
    explicit CurveTracer(GrLib92& gr) : gr_(gr) {}
    void add(double x, double y) {
        if (!std::isfinite(y)) {
            return;
        }
        if (started_) {
            gr_.GrClipLine(px_, py_, x, y, kChartBlue, kGrSolid);
        }
        px_ = x;
        py_ = y;
        started_ = true;
    }

  private:
    GrLib92& gr_;
    bool started_ = false;
    double px_ = 0, py_ = 0;
};

}  // namespace

bool buildVorkChart(GrLib92& gr, const DrawingSurface& target, const VorkModel& model,
                    const MttfResult& mttf, double sw, double sh, std::string_view date) {
    gr.GrReset();
    gr.axisMode = GrAxisMode::Nominal;
    const double points = target.fontSize();
    const auto width = [&](std::string_view s) { return target.textWidth(s); };
    constexpr std::string_view kTitle = "非修理系常用冗長システムの信頼度";
    constexpr std::string_view kCode = "ZAVI0304";
    gr.GrText((sw - width(kTitle)) / 2, 15 * points, kChartBlack, kTitle);
    gr.GrText(width(kCode) / 2, 15 * points, kChartBlack, kCode);
    gr.GrText(sw - 1.5 * width(date), 15 * points, kChartBlack, date);

    // The axis end and its exponent, shown as 10^n in the axis title, come from XSCL2. A missing
    // or non-positive end stops the chart with only the titles recorded.
    const auto x = XSCL2(mttf.chartRange, 0, true);
    if (!x || !(x->end > 0)) {
        return false;
    }
    gr.GrXs = 0;
    gr.GrXe = x->end;
    gr.GrYs = 0;
    // The plotting area is 32 % by 28 % of the window: 3072 by 2016 on the 9600 by 7200 twip
    // chart.
    gr.GrWidth = static_cast<std::int32_t>(roundHalfEven(0.32 * sw));
    gr.GrHeight = static_cast<std::int32_t>(roundHalfEven(0.28 * sh));
    const std::string xTitle =
        "t(10^" + formatPicture(static_cast<double>(x->exponent), "#00 千時間)");

    const double xe = gr.GrXe;
    const auto reliability = [&](double t) { return systemReliability(model, kVorkCentral, t); };
    const std::array<VorkPanel, 4> panels{{
        {"R(t)", 0.12, 0.12, 0},
        {"f(t)", 0.12, 0.53, 0},
        {"H(t)", 0.62, 0.12, 0.5},
        {"λ(t)", 0.62, 0.53, 0.5},
    }};
    // R reaches at most 1 and H is drawn up to 8. The f and λ tops are twice their peaks because
    // those curves are plotted times 0.001, per hour rather than per thousand hours.
    const std::array<double, 4> tops{1, 0.002 * mttf.densityPeak, 8, 0.002 * mttf.hazardPeak};
    bool complete = true;
    for (std::size_t p = 0; p < panels.size(); ++p) {
        const VorkPanel& panel = panels[p];
        const auto y = YSCL2(tops[p], true);
        if (!y || !(y->end > 0)) {
            complete = false;  // a flat curve: no scale to draw it on
            continue;
        }
        gr.GrLeft = static_cast<std::int32_t>(roundHalfEven(panel.left * sw));
        gr.GrTop = static_cast<std::int32_t>(roundHalfEven(panel.top * sh));
        gr.GrYe = y->end;
        gr.GrText(panel.titleX * sw, gr.GrTop - 20 * points, kChartBlack,
                  "  " + std::string(panel.name) + "  (10^" +
                      formatPicture(static_cast<double>(y->exponent), "#00)"));
        gr.GrFrame(target, xTitle, x->startLabel, x->endLabel, y->endLabel);
        // The marker of the MTTF, where it lies on the axis.
        if (mttf.mttf <= xe) {
            gr.GrClipLine(mttf.mttf, 0, mttf.mttf, gr.GrYe, kChartMagenta, kGrSolid);
            gr.GrText(gr.GrLeft + gr.GrWidth * mttf.mttf / xe - width("MTTF") / 2,
                      gr.GrTop - 20 * points, kChartMagenta, "MTTF");
        }
        CurveTracer curve(gr);
        if (p == 0 || p == 2) {
            for (int i = 0; i <= 32; ++i) {
                const double t = i * xe / 32;
                const double r = reliability(t);
                // R is sampled at 33 even points across the axis. H(t) = -ln R, with R floored at
                // 1e-7 so that H stays below about 16.2. Values at or below 0.001 are left out,
                // which skips the start of H and the tail of R.
                const double v = p == 0 ? r : -std::log(std::max(r, 1e-7));
                if (v > 0.001) {
                    curve.add(t, v);
                }
            }
        } else {
            // f and λ use 64 intervals, each point being the drop since the previous sample (R(0)
            // = 1 at first) over h; λ also divides by the mean reliability.
            const double h = xe / 64;
            double previous = 1;
            for (int i = 1; i <= 64; ++i) {
                const double t = i * h;
                const double r = reliability(t);
                const double drop = previous - r;
                if (p == 1) {
                    curve.add(t, 0.001 * drop / h);
                } else if (previous + r > 0) {
                    curve.add(t, 0.001 * 2 * drop / (h * (previous + r)));
                }
                previous = r;
            }
        }
    }
    return complete;
}

bool drawVorkChart(GrLib92& gr, DrawingSurface& surface, const VorkModel& model,
                   const MttfResult& mttf, std::string_view date) {
    surface.setScale(0, 0, kVorkChartWidth, kVorkChartHeight);
    surface.setBackColor(kWhite);
    surface.setForeColor(kBlack);
    surface.setDrawWidth(1);
    // 9 points on a window 640 pixels wide, in proportion on a surface of another size.
    FontSpec font;
    // Example: on a surface 1280 device units wide the font is 18 points.
    font.pointSize = kVorkChartFontPoints * surface.deviceWidth() / kVorkChartWindowPixels;
    surface.setFont(font);
    surface.clear();
    const bool complete =
        buildVorkChart(gr, surface, model, mttf, kVorkChartWidth, kVorkChartHeight, date);
    // Replayed even when the build was incomplete, so the titles still appear.
    gr.GrReplay(surface);
    return complete;
}

}  // namespace zavi
