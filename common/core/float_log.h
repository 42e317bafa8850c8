#pragma once
// Natural logarithms rounded to single precision, float(std::log(double(t - shift))) for every
// time, bit for bit, several at a time where the processor allows. The fits of the probability
// papers take the logarithm of every plotted time at every trial location and store it in single
// precision.
//
// Where the processor has AVX2 and FMA, four logarithms at a time come from the C library's
// vector logarithm (within 4 double units of the exact value, against 0.52 for std::log). Both are
// far closer than the margin of 2^-40 of the value that is required on either side: where the
// floats of y - margin and y + margin agree, every value within the margin, the exact logarithm
// and std::log's included, rounds to that float. Elsewhere (about one value in 10^5, and zero,
// negative, infinite and NaN arguments) std::log gives the result.

#include <span>

namespace zavi {

// out[k] = float(std::log(double(times[k] - shift))), the difference taken in single precision.
// out must be as long as times.
void shiftedLogsToFloat(std::span<const float> times, float shift, std::span<float> out);

// out[k] = float(std::log(std::log(1.0 / (1.0 - double(F[k]))))), the ordinate of the Weibull
// paper, the same way: the vector logarithms' errors in the inner logarithm change the outer one by
// less than 1e-15 in absolute terms, so the margin is 2^-40 of the value plus 2^-40.
void weibullOrdinatesToFloat(std::span<const float> F, std::span<float> out);

// out[k] = float(1.0 - std::exp(-H[k])), a cumulative hazard's failure probability, the same way
// (the vector exponential within 4 double units; the margin is 2^-40 of exp(-H)).
void failureProbabilitiesToFloat(std::span<const double> H, std::span<float> out);

}  // namespace zavi
