#include "testdesign/core/arrhenius.h"

#include <cmath>

#include "common/core/number_text.h"

namespace zavi {

float reciprocalTemperature(float celsius) {
    return 1.0F / (celsius + kKelvinOffset);
}

std::optional<ArrheniusFit> fitArrhenius(std::span<const float> temperatures,
                                         std::span<const float> lives) {
    const std::size_t n = std::min(temperatures.size(), lives.size());
    if (n < 2) {
        return std::nullopt;
    }
    double su = 0;
    double sv = 0;
    double suv = 0;
    double suu = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!(lives[i] > 0) || !(temperatures[i] > -kKelvinOffset)) {
            return std::nullopt;
        }
        const double u = reciprocalTemperature(temperatures[i]);
        const double v = std::log(double(lives[i]));
        su += u;
        sv += v;
        suv += u * v;
        suu += u * u;
    }
    const double count = double(n);
    const double sxx = suu - su * su / count;
    if (!(sxx > 0)) {
        return std::nullopt;
    }
    const double b = (suv - su * sv / count) / sxx;
    const double a = sv / count - b * su / count;
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return std::nullopt;
    }
    ArrheniusFit fit;
    fit.a = static_cast<float>(a);
    fit.b = static_cast<float>(b);
    fit.activationEnergy = double(fit.b) * kBoltzmannEv;
    return fit;
}

std::string arrheniusEquationText(const ArrheniusFit& fit) {
    std::string text = "Ln(t)=" + shortNumber(fit.a) + " ";
    if (fit.b < 0) {
        text += shortNumber(fit.b) + " /T";
    } else {
        text += "+" + shortestNumber(fit.b) + "/T";
    }
    return text;
}

std::string activationEnergyText(const ArrheniusFit& fit) {
    return "活性化エネルギ－ =" + shortNumber(fit.activationEnergy) + " [eV]";
}

ReciprocalTemperatureAxis reciprocalTemperatureAxis(float minimum, float maximum) {
    return {reciprocalTemperature(maximum), reciprocalTemperature(minimum)};
}

float reciprocalTickValue(float u) {
    return static_cast<float>(std::floor(10000.0F * u)) / 10000.0F;
}

ArrheniusRefusal checkArrheniusTemperatures(std::span<const float> temperatures, float axisMinimum,
                                            float axisMaximum) {
    using E = ArrheniusInputError;
    const int count = int(temperatures.size());
    auto aboveAbsoluteZero = [](float t) -> E {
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
        allEqual = allEqual &&
                   reciprocalTemperature(temperatures[i]) == reciprocalTemperature(temperatures[0]);
    }
    if (count > 0 && allEqual) {
        return {E::EqualTemperatures, count - 1};
    }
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
