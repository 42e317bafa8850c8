/*
 * Fits the Arrhenius model and supports its charts. Entries are read as single floats, and
 * fitArrhenius regresses ln(life) on 1/(℃ + 273) using double sums. The text helpers print a, b
 * and the activation energy. For the chart, temperatures map to a reciprocal axis whose ends
 * checkArrheniusTemperatures validates. arrheniusChartLine refits the plotted points in chart
 * units and clips the line to the frame. fitArrhenius only answers nullopt, so the check is what
 * names the offending box.
 */
#include "testdesign/core/arrhenius.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/core/number_text.h"

namespace zavi {

float readArrheniusEntry(std::string_view text) {
    const double value = readLeadingNumber(text);
    // When toFloat32 yields nothing the value lies beyond the float range; it becomes an infinity
    // of its sign, e.g. "1e40" gives +inf, which checkArrheniusTemperatures reports as NotANumber.
    if (const auto f = toFloat32(value)) {
        return *f;
    }
    return value < 0 ? -std::numeric_limits<float>::infinity()
                     : std::numeric_limits<float>::infinity();
}

float reciprocalTemperature(float celsius) {
    // For 100 ℃ this is 1/373 ≈ .002681. At -273 ℃ the divisor is 0 and the result is infinite,
    // which the checks catch with isfinite.
    return 1.0F / (celsius + kKelvinOffset);
}

std::optional<ArrheniusFit> fitArrhenius(std::span<const float> temperatures,
                                         std::span<const float> lives) {
    // Entries beyond the shorter span are ignored; one level cannot give a slope.
    const std::size_t n = std::min(temperatures.size(), lives.size());
    if (n < 2) {
        return std::nullopt;
    }
    ArrheniusFit fit;
    ArrheniusSums& s = fit.sums;
    for (std::size_t i = 0; i < n; ++i) {
        // The negated tests also reject NaN: a life of 0 or NaN, or a temperature at or below -273
        // ℃, ends the fit.
        if (!(lives[i] > 0) || !(temperatures[i] > -kKelvinOffset)) {
            return std::nullopt;
        }
        const float reciprocal = reciprocalTemperature(temperatures[i]);
        // u is the float reciprocal widened, so the sums use the same 1/T the chart places.
        const double u = reciprocal;
        const double v = std::log(double(lives[i]));
        fit.levels.push_back(
            {temperatures[i], temperatures[i] + kKelvinOffset, reciprocal, lives[i], v});
        s.su += u;
        s.sv += v;
        s.suv += u * v;
        s.suu += u * u;
    }
    s.n = int(n);
    const double count = double(n);
    // sxx is n times the variance of u. It is 0 when every level has the same reciprocal, e.g. 100
    // ℃ twice, and then there is no slope.
    s.sxx = s.suu - s.su * s.su / count;
    if (!(s.sxx > 0)) {
        return std::nullopt;
    }
    s.sxy = s.suv - s.su * s.sv / count;
    const double b = s.sxy / s.sxx;
    // With equal lives at every level, sxy is 0, so b = 0 and a is the ln of that life.
    const double a = s.sv / count - b * s.su / count;
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return std::nullopt;
    }
    fit.a = static_cast<float>(a);
    fit.b = static_cast<float>(b);
    // E is taken from b after its rounding to float, so it agrees with the printed b: b = 3647.719
    // gives .3137038 eV.
    fit.activationEnergy = double(fit.b) * kBoltzmannEv;
    return fit;
}

std::string arrheniusEquationText(const ArrheniusFit& fit) {
    std::string text = "Ln(t)=" + shortNumber(fit.a) + " ";
    // shortNumber of a negative b carries its own minus sign, and a blank goes before "/T". A
    // positive b gets an explicit "+" and no blank.
    if (fit.b < 0) {
        text += shortNumber(fit.b) + " /T";
    } else {
        text += "+" + shortestNumber(fit.b) + "/T";
    }
    return text;
}

std::string activationEnergyText(const ArrheniusFit& fit, bool single) {
    const std::string energy = single ? shortNumber(static_cast<float>(fit.activationEnergy))
                                      : shortNumber(fit.activationEnergy);
    return "活性化エネルギ－ =" + energy + " [eV]";
}

ReciprocalTemperatureAxis reciprocalTemperatureAxis(float minimum, float maximum) {
    // The higher temperature has the smaller reciprocal, so the maximum goes left. For 300 and 100
    // ℃, left is 1/573 ≈ .001745 and right is 1/373 ≈ .002681.
    return {reciprocalTemperature(maximum), reciprocalTemperature(minimum)};
}

float reciprocalTickValue(float u) {
    // The floor truncates: .002681 gives 26.81, then 26, then .0026.
    return static_cast<float>(std::floor(10000.0F * u)) / 10000.0F;
}

std::optional<ArrheniusChartLine> arrheniusChartLine(std::span<const ChartPoint> points,
                                                     double left, double top, double width,
                                                     double height) {
    const double bottom = top + height;
    const double right = left + width;
    const double n = double(points.size());
    double sx = 0, sh = 0, sxx = 0, sxh = 0;
    for (const ChartPoint& p : points) {
        // Heights are measured up from the frame's bottom, since chart y grows downward.
        const double h = bottom - p.y;
        sx += p.x;
        sh += h;
        sxx += p.x * p.x;
        sxh += p.x * h;
    }
    // With no points n is 0 and dxx is NaN, which the same test below refuses; equal x give 0.
    const double dxx = sxx - sx * sx / n;
    if (points.empty() || !(dxx > 0)) {
        return std::nullopt;
    }
    const double b = (sxh - sx * sh / n) / dxx;
    const double a = sh / n - b * sx / n;
    // These are the line's heights at the frame's left and right edges.
    const double hLeft = a + b * left;
    const double hRight = a + b * right;
    ArrheniusChartLine line{left, bottom - hLeft, right, bottom - hRight};
    const bool leavesFrame = hLeft < 0 || hLeft > height || hRight < 0 || hRight > height;
    // The clipping below divides by b, so a level line outside the frame is refused first.
    if (leavesFrame && b == 0) {
        return std::nullopt;  // level, and wholly above or below the frame
    }
    // In this order, each test on the line's heights at the edges (not on the moved ends).
    if (hLeft < 0) {
        // The line crosses height 0 at x = -a/b, so the end moves there on the bottom edge.
        line.x1 = -a / b;
        line.y1 = bottom;
    }
    if (hLeft > height) {
        line.x1 = (height - a) / b;
        line.y1 = top;
    }
    if (hRight > height) {
        line.x2 = (height - a) / b;
        line.y2 = top;
    }
    if (hRight < 0) {
        line.x2 = -a / b;
        line.y2 = bottom;
    }
    // An end moved past the opposite side means the line crosses the frame's height band wholly
    // left or right of it. Huge or zero slopes give non-finite ends.
    if (line.x2 <= left || line.x1 >= right || !std::isfinite(line.x1) || !std::isfinite(line.x2)) {
        return std::nullopt;
    }
    return line;
}

ArrheniusRefusal checkArrheniusTemperatures(std::span<const float> temperatures, float axisMinimum,
                                            float axisMaximum) {
    using E = ArrheniusInputError;
    const int count = int(temperatures.size());
    auto aboveAbsoluteZero = [](float t) -> E {
        // A +inf from readArrheniusEntry counts as NotANumber. Anything else non-finite or
        // at/below -273 ℃ is BelowAbsoluteZero, as is a value so near -273 that its reciprocal
        // overflows.
        if (!std::isfinite(t) && t > 0) {
            return E::NotANumber;
        }
        return t > -kKelvinOffset && std::isfinite(reciprocalTemperature(t)) ? E::None
                                                                             : E::BelowAbsoluteZero;
    };
    for (int i = 0; i < count; ++i) {
        if (const E error = aboveAbsoluteZero(temperatures[i]); error != E::None) {
            return {error, i};
        }
    }
    bool allEqual = true;
    for (int i = 1; i < count; ++i) {
        // Reciprocals are compared, not ℃, so two temperatures that share a float reciprocal count
        // as equal. A single level is always all-equal, while no levels pass.
        allEqual = allEqual &&
                   reciprocalTemperature(temperatures[i]) == reciprocalTemperature(temperatures[0]);
    }
    if (count > 0 && allEqual) {
        return {E::EqualTemperatures, count - 1};
    }
    // Axis ends are numbered after the levels: count is the minimum's box, count + 1 the
    // maximum's.
    if (const E error = aboveAbsoluteZero(axisMinimum); error != E::None) {
        return {error, count};
    }
    if (const E error = aboveAbsoluteZero(axisMaximum); error != E::None) {
        return {error, count + 1};
    }
    // As the axis holds its ends: two temperatures a single float tells apart may still share
    // one reciprocal.
    const ReciprocalTemperatureAxis axis = reciprocalTemperatureAxis(axisMinimum, axisMaximum);
    if (!(axisMaximum > axisMinimum) || !(axis.right > axis.left)) {
        return {E::MaximumNotAboveMinimum, count + 1};
    }
    return {};
}

}  // namespace zavi
