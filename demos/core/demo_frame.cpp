/*
 * Validates the parameters typed for a distribution demonstration, turns them into confirmed sets,
 * converts between percent points and upper probabilities for the summary window, and lays out the
 * four-chart window. Each operation defers to the DemoDescription. Its column rules, characterize
 * and ranges decide what confirm accepts, and its optional fromPoint and fromProbability replace
 * the built-in conversions whole. Its curves and ranges also feed buildDemoChart. confirm works on
 * a local copy of the sets and writes sets_ and count_ only after every check has passed, so a
 * refusal leaves the previous confirmation in place.
 */
#include "demos/core/demo_frame.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"

namespace zavi {

namespace {

// The value of a typed number as a single-precision number, or why not.
std::optional<float> typedFloat(std::string_view text) {
    // Text that is not a number reads as 0 here; only a value beyond single precision makes the
    // result empty.
    const double v = readLeadingNumber(text);
    return toFloat32(v);
}

}  // namespace

// The empty test comes first, so an empty box is never refused; the rule checks run last, on the
// rounded value for counts.
ParameterCheck checkParameter(std::string_view text, ParameterRule rule) {
    ParameterCheck check;
    if (text.empty()) {
        check.empty = true;
        return check;
    }
    const auto value = typedFloat(text);
    if (!value) {
        check.status = DemoStatus::NotRepresentable;
        return check;
    }
    check.value = *value;
    // For example 199.6 passes and rounds to 200, while 200.4 is refused even though it would
    // round to 200.
    if (rule == ParameterRule::CountAtMost200) {
        // The range is checked on the number typed, before it is rounded to a count.
        if (check.value > 200) {
            check.status = DemoStatus::AboveTwoHundred;
            return check;
        }
        // Half-even rounding: 2.5 becomes 2 and 3.5 becomes 4; a typed 0.4 rounds to 0 and then
        // fails the positive check below.
        check.value = static_cast<float>(roundHalfEven(check.value));
    }
    // Zero and negatives are refused under every rule except Any.
    if (rule != ParameterRule::Any && !(check.value > 0)) {
        check.status = DemoStatus::NotPositive;
    } else if (rule == ParameterRule::PositiveAtMost85 && check.value > 85) {
        check.status = DemoStatus::AboveEightyFive;
    } else if (rule == ParameterRule::BelowOne && check.value >= 1) {
        check.status = DemoStatus::AtLeastOne;
    }
    return check;
}

// Validation runs column by column, so the refusal reported is the topmost bad box of the leftmost
// column that has one.
ConfirmResult DemoState::confirm() {
    const DemoDescription& d = *description_;
    // Index 0 stays unused so that row k lands in sets[k], the same numbering set(k) uses.
    std::array<DemoSet, kDemoSets + 1> sets{};
    // Each required column lowers n to its count of leading filled rows: if required column A
    // fills rows 1 to 3 and column B rows 1 and 2, n is 2. With no required column n stays
    // kDemoSets.
    int n = kDemoSets;
    for (std::size_t c = 0; c < d.columns.size(); ++c) {
        const DemoColumn& column = d.columns[c];
        if (column.derived) {
            continue;
        }
        int filled = 0;
        for (int row = 1; row <= kDemoSets; ++row) {
            std::string& text = texts[static_cast<std::size_t>(row - 1)][c];
            const ParameterCheck check = checkParameter(text, column.rule);
            // Returning here skips the assignments at the end, so only this box's text changes.
            if (check.status != DemoStatus::Ok) {
                text.clear();
                return {check.status, row, static_cast<int>(c)};
            }
            if (check.empty) {
                // An optional column reads an empty box as 0 and goes on: a location typed for
                // set 2 under an empty one for set 1 is not lost.
                if (column.required) {
                    // Rows below a required column's first empty box are never checked and cannot
                    // cause a refusal.
                    break;
                }
                continue;
            }
            sets[static_cast<std::size_t>(row)].p[c] = check.value;
            ++filled;
        }
        if (column.required) {
            n = std::min(n, filled);
        }
    }
    // characterize fills each set's characteristic values in place; sets past n are not
    // characterised.
    for (int k = 1; k <= n; ++k) {
        if (!d.characterize(sets[static_cast<std::size_t>(k)])) {
            return {DemoStatus::RangeNotFinite, 0, 0};
        }
    }
    if (n > 0) {
        const std::span<const DemoSet> confirmed(sets.data() + 1, static_cast<std::size_t>(n));
        // Every chart axis mode the description lists is tried now, so a set whose range is not
        // finite on either axis is refused at confirmation rather than when the chart is drawn.
        for (const GrAxisMode axis : d.chartAxes) {
            if (!d.ranges(confirmed, axis)) {
                return {DemoStatus::RangeNotFinite, 0, 0};
            }
        }
    }
    // The commit point: reached only when every check above has passed.
    sets_ = sets;
    count_ = n;
    return {};
}

void DemoState::clear() {
    count_ = 0;
    for (auto& row : texts) {
        row.fill({});
    }
    sets_.fill(DemoSet{});
}

DemoStatus checkTimeText(const DemoDescription& description, const DemoSet& set,
                         std::string_view text) {
    // A description's own point conversion also serves as its check.
    if (description.fromPoint) {
        return description.fromPoint(set, text).status;
    }
    const auto t = typedFloat(text);
    if (!t) {
        return DemoStatus::NotRepresentable;
    }
    return description.checkTime(set, *t);
}

namespace {

// The probability typed in percent: a "%" reads as a blank.
std::optional<double> typedProbability(std::string_view text) {
    // "50%" becomes "50 ", which reads as 50 and gives 0.5.
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), '%', ' ');
    const auto percent = typedFloat(copy);
    if (!percent) {
        return std::nullopt;
    }
    return static_cast<double>(*percent) / 100;
}

std::string timeText(double t) {
    // A zero of either sign shows as 0.000.
    return formatPicture(t == 0 ? 0.0 : t, "#####0.000");
}

// For example p = 0.05 gives 5.000 followed by "  %".
std::string probabilityText(double p) {
    return formatPicture(100 * p, "#####0.000") + "  %";
}

}  // namespace

DemoStatus checkProbabilityText(const DemoDescription& description, std::string_view text) {
    if (description.fromProbability) {
        // The probability's own check does not depend on the set.
        return description.fromProbability(DemoSet{}, text).status;
    }
    const auto p = typedProbability(text);
    if (!p) {
        return DemoStatus::NotRepresentable;
    }
    return description.checkProbability(*p);
}

DemoConversion convertTime(const DemoDescription& description, const DemoSet& set,
                           std::string_view text) {
    if (description.fromPoint) {
        return description.fromPoint(set, text);
    }
    DemoConversion result;
    result.status = checkTimeText(description, set, text);
    if (result.status != DemoStatus::Ok) {
        return result;
    }
    // The dereference holds because checkTimeText has just read the same text without refusal.
    result.t = *typedFloat(text);
    result.p = description.reliability(set, result.t);
    // A non-finite probability from reliability is refused instead of being shown.
    if (!std::isfinite(result.p)) {
        result.status = DemoStatus::NotRepresentable;
        return result;
    }
    result.timeText = timeText(result.t);
    result.probabilityText = probabilityText(result.p);
    return result;
}

DemoConversion convertProbability(const DemoDescription& description, const DemoSet& set,
                                  std::string_view text) {
    if (description.fromProbability) {
        return description.fromProbability(set, text);
    }
    DemoConversion result;
    result.status = checkProbabilityText(description, text);
    if (result.status != DemoStatus::Ok) {
        return result;
    }
    result.p = *typedProbability(text);
    // percentPoint may give no value; that and a non-finite value are both refused.
    const auto t = description.percentPoint(set, result.p);
    if (!t || !std::isfinite(*t)) {
        result.status = DemoStatus::NotRepresentable;
        return result;
    }
    result.t = *t;
    result.timeText = timeText(result.t);
    result.probabilityText = probabilityText(result.p);
    return result;
}

std::array<std::string, 4> characteristicTexts(const DemoDescription& description,
                                               const DemoSet& set) {
    std::string mode = formatPicture(set.mode, description.modeFormat);
    // Two modes are shown as the pair mode - 1 and mode: a mode of 3 shows as 2 と 3.
    if (set.twoModes) {
        mode = formatPicture(set.mode - 1, description.modeFormat) + " と " + mode;
    }
    return {formatPicture(set.mean, description.meanFormat),
            formatPicture(set.sd, description.sdFormat),
            formatPicture(set.median, description.medianFormat), mode};
}

std::string setCountText(int count) {
    return "パラメータは" + formatPicture(static_cast<double>(count), "#0") + "組です";
}

namespace {

// The curve of one set, as consecutive segments through the points that are used.
void traceCurve(GrLib92& gr, const DemoCurve& curve, const DemoSet& set, GrAxisMode axis,
                std::uint32_t color) {
    // curve.samples + 1 points are spread evenly over the x range. On the log axis x is in powers
    // of ten, so with GrXs = 0, GrXe = 2 and 100 samples, k = 50 gives x = 1 and t = 10. A skipped
    // point does not reset havePrevious, so the next used point is joined to the last used one
    // across the gap.
    const double length = gr.GrXe - gr.GrXs;
    bool havePrevious = false;
    double px = 0, py = 0;
    for (int k = 0; k <= curve.samples; ++k) {
        const double x = k * length / curve.samples;
        const double t = axis == GrAxisMode::Log ? std::pow(10.0, gr.GrXs + x) : gr.GrXs + x;
        const auto v = curve.value(set, t);
        if (!v || !std::isfinite(*v) || (curve.cutSmall && *v <= 0.001)) {
            continue;
        }
        if (havePrevious) {
            gr.GrClipLine(px, py, x, *v, color, kGrSolid);
        }
        px = x;
        py = *v;
        havePrevious = true;
    }
}

}  // namespace

DemoStatus buildDemoChart(GrLib92& gr, const DrawingSurface& target,
                          const DemoDescription& description, std::span<const DemoSet> sets,
                          GrAxisMode axis, double sw, double sh) {
    // The reset comes before every early return, so even a refusal starts from a reset drawing
    // state.
    gr.GrReset();
    if (sets.empty()) {
        return DemoStatus::NoParameters;
    }
    if (description.singleChart) {
        return description.singleChart(gr, target, sets, sw, sh);
    }
    const auto ranges = description.ranges(sets, axis);
    if (!ranges) {
        return DemoStatus::RangeNotFinite;
    }
    const double p = target.fontSize();
    const std::string title(description.code);
    // The title ends at 0.94 sw; vertical offsets are scaled by the font size p.
    gr.GrText(0.94 * sw - target.textWidth(title), 30 * p, grColor(255, 0, 0), title);
    const std::array<std::pair<std::string_view, std::uint32_t>, 3> banner{{
        {"☆☆☆　　　　", grColor(0, 0, 255)},
        {"Ｚ　Ａ　Ｖ　Ｉ", grColor(255, 0, 255)},
        {"　　　　☆☆☆", grColor(0, 0, 255)},
    }};
    double total = 0;
    for (const auto& [text, color] : banner) {
        total += target.textWidth(text);
    }
    // The three banner pieces are measured together and centred as one line.
    double x = (sw - total) / 2;
    for (const auto& [text, color] : banner) {
        gr.GrText(x, 0, color, text);
        x += target.textWidth(text);
    }
    gr.GrText((sw - target.textWidth(description.chartSubtitle)) / 2, 30 * p, 0,
              description.chartSubtitle);

    const auto scale = XSCL2(ranges->end, ranges->start);
    if (!scale || !(scale->end > scale->start)) {
        return DemoStatus::RangeNotFinite;
    }
    // On a linear axis the title names the power of ten that scales the labels; the log axis needs
    // none.
    const std::string xTitle =
        axis == GrAxisMode::Log
            ? std::string("t(時間)")
            : "t(10^" + formatPicture(static_cast<double>(scale->exponent), "#00 時間)");
    gr.axisMode = axis;
    // All four charts share this size and x scale. The lefts and tops below place them in a
    // two-by-two grid: curves 0 and 1 in the left column, curves 2 and 3 in the right.
    gr.GrWidth = static_cast<std::int32_t>(std::lround(0.32 * sw));
    gr.GrHeight = static_cast<std::int32_t>(std::lround(0.28 * sh));
    gr.GrYs = 0;
    gr.GrXs = scale->start;
    gr.GrXe = scale->end;

    const std::array<DemoCurve, 4> curves = description.curves(axis);
    // The first chart's y range is fixed at 1; the other three take their ends from ranges.
    const std::array<double, 4> yEnds{1.0, ranges->yDensity, ranges->yHazard, ranges->yRate};
    const std::array<double, 4> lefts{0.12, 0.12, 0.62, 0.62};
    const std::array<double, 4> tops{0.14, 0.56, 0.14, 0.56};
    const std::array<double, 4> titleXs{0, 0, 0.5, 0.5};
    for (std::size_t i = 0; i < 4; ++i) {
        // Each chart gets its own y scale; a scale that is missing or has no positive end refuses
        // the whole chart.
        const auto yScale = YSCL2(yEnds[i]);
        if (!yScale || !(yScale->end > 0)) {
            return DemoStatus::RangeNotFinite;
        }
        gr.GrLeft = static_cast<std::int32_t>(std::lround(lefts[i] * sw));
        gr.GrTop = static_cast<std::int32_t>(std::lround(tops[i] * sh));
        gr.GrYe = yScale->end;
        gr.GrText(titleXs[i] * sw, gr.GrTop - 20 * p, 0,
                  "  " + std::string(curves[i].name) + "  (10^" +
                      formatPicture(static_cast<double>(yScale->exponent), "#00)"));
        gr.GrFrame(target, xTitle, scale->startLabel, scale->endLabel, yScale->endLabel);
        for (std::size_t k = 0; k < sets.size(); ++k) {
            // Set k is drawn in colour k, in the order the sets are passed.
            traceCurve(gr, curves[i], sets[k], axis, kDemoSetColors[k]);
        }
    }
    return DemoStatus::Ok;
}

}  // namespace zavi
