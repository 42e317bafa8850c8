/*
 * Produces single-precision results of three formulas over spans: the shifted logarithm, the
 * Weibull ordinate and the failure probability. Each public function first lets an AVX2 routine
 * handle the largest multiple of four elements. That happens only where ZAVI_VECTOR_LOG is
 * compiled in and hasAvx2AndFma reports support at run time. The remaining elements are then
 * finished by the matching scalar helper. Each vector routine computes in double, converts y minus
 * and plus a margin to float, and stores the lower one. Lanes whose two conversions differ are
 * recomputed by the scalar helper, so the output matches the scalar formulas.
 */
#include "common/core/float_log.h"

#include <cmath>
#include <cstddef>

#include "common/core/cpu_features.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Defined only on x86-64 with a GNU-compatible compiler; elsewhere every element goes through the
// scalar loops.
#define ZAVI_VECTOR_LOG 1
// The C library's AVX2 vector logarithm and exponential (libmvec, part of glibc's libm).
extern "C" __attribute__((target("avx2"))) __m256d _ZGVdN4v_log(__m256d x);
extern "C" __attribute__((target("avx2"))) __m256d _ZGVdN4v_exp(__m256d x);
#endif

namespace zavi {

namespace {

// The subtraction is done in float before widening, as the header's contract for out[k] requires.
float shiftedLog(float t, float shift) {
    return float(std::log(double(t - shift)));
}

float failureProbability(double H) {
    return float(1.0 - std::exp(-H));
}

float weibullOrdinate(float F) {
    return float(std::log(std::log(1.0 / (1.0 - double(F)))));
}

#ifdef ZAVI_VECTOR_LOG

// Four at a time; the values whose float the margin leaves in doubt go to std::log. Returns the
// number of times done (a multiple of four); the caller does the rest.
__attribute__((target("avx2"))) std::size_t vectorShiftedLogs(std::span<const float> times,
                                                              float shift, std::span<float> out) {
    // For example, 10 times give whole = 8, and the caller's loop computes the last 2.
    const std::size_t whole = times.size() / 4 * 4;
    const __m128 shifts = _mm_set1_ps(shift);
    const __m256d relativeMargin = _mm256_set1_pd(0x1p-40);
    const __m256d signMask = _mm256_set1_pd(-0.0);
    for (std::size_t k = 0; k < whole; k += 4) {
        const __m128 d = _mm_sub_ps(_mm_loadu_ps(&times[k]), shifts);
        const __m256d y = _ZGVdN4v_log(_mm256_cvtps_pd(d));
        // andnot with -0.0 clears the sign bit, giving |y|, so the margin is |y| times 2^-40.
        const __m256d margin = _mm256_mul_pd(_mm256_andnot_pd(signMask, y), relativeMargin);
        const __m128 low = _mm256_cvtpd_ps(_mm256_sub_pd(y, margin));
        const __m128 high = _mm256_cvtpd_ps(_mm256_add_pd(y, margin));
        // All four low values are stored first, and only the disagreeing lanes are overwritten
        // below.
        _mm_storeu_ps(&out[k], low);
        // NaN compares unequal: zero, negative and NaN arguments are settled below too.
        const int agreed = _mm_movemask_ps(_mm_cmpeq_ps(low, high));
        // Bit j of the mask is lane j, and 0xf means all four lanes agreed.
        if (agreed != 0xf) {
            for (std::size_t j = 0; j < 4; ++j) {
                if ((agreed & (1 << j)) == 0) {
                    out[k + j] = shiftedLog(times[k + j], shift);
                }
            }
        }
    }
    return whole;
}

__attribute__((target("avx2"))) std::size_t vectorWeibullOrdinates(std::span<const float> F,
                                                                   std::span<float> out) {
    const std::size_t whole = F.size() / 4 * 4;
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d margin = _mm256_set1_pd(0x1p-40);
    const __m256d signMask = _mm256_set1_pd(-0.0);
    for (std::size_t k = 0; k < whole; k += 4) {
        const __m256d f = _mm256_cvtps_pd(_mm_loadu_ps(&F[k]));
        // An F of 1 makes inner infinite and an F above 1 makes it NaN. Such lanes fail the
        // comparison and are recomputed by weibullOrdinate.
        const __m256d inner = _ZGVdN4v_log(_mm256_div_pd(one, _mm256_sub_pd(one, f)));
        const __m256d y = _ZGVdN4v_log(inner);
        const __m256d width =
            _mm256_add_pd(_mm256_mul_pd(_mm256_andnot_pd(signMask, y), margin), margin);
        const __m128 low = _mm256_cvtpd_ps(_mm256_sub_pd(y, width));
        const __m128 high = _mm256_cvtpd_ps(_mm256_add_pd(y, width));
        _mm_storeu_ps(&out[k], low);
        const int agreed = _mm_movemask_ps(_mm_cmpeq_ps(low, high));
        if (agreed != 0xf) {
            for (std::size_t j = 0; j < 4; ++j) {
                if ((agreed & (1 << j)) == 0) {
                    out[k + j] = weibullOrdinate(F[k + j]);
                }
            }
        }
    }
    return whole;
}

__attribute__((target("avx2"))) std::size_t vectorFailureProbabilities(std::span<const double> H,
                                                                       std::span<float> out) {
    const std::size_t whole = H.size() / 4 * 4;
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d relativeMargin = _mm256_set1_pd(0x1p-40);
    const __m256d signMask = _mm256_set1_pd(-0.0);
    for (std::size_t k = 0; k < whole; k += 4) {
        // XOR with the sign mask negates H, so this computes exp(-H).
        const __m256d survival = _ZGVdN4v_exp(_mm256_xor_pd(_mm256_loadu_pd(&H[k]), signMask));
        const __m256d width = _mm256_mul_pd(survival, relativeMargin);
        // One minus the larger survival is the smaller probability, so low uses survival + width
        // and high uses survival - width.
        const __m128 low = _mm256_cvtpd_ps(_mm256_sub_pd(one, _mm256_add_pd(survival, width)));
        const __m128 high = _mm256_cvtpd_ps(_mm256_sub_pd(one, _mm256_sub_pd(survival, width)));
        _mm_storeu_ps(&out[k], low);
        const int agreed = _mm_movemask_ps(_mm_cmpeq_ps(low, high));
        if (agreed != 0xf) {
            for (std::size_t j = 0; j < 4; ++j) {
                if ((agreed & (1 << j)) == 0) {
                    out[k + j] = failureProbability(H[k + j]);
                }
            }
        }
    }
    return whole;
}

#endif

}  // namespace

void failureProbabilitiesToFloat(std::span<const double> H, std::span<float> out) {
    std::size_t done = 0;
#ifdef ZAVI_VECTOR_LOG
    // The check is made at run time, so a build that contains the AVX2 code still runs the scalar
    // loop on processors without AVX2 and FMA.
    if (hasAvx2AndFma()) {
        done = vectorFailureProbabilities(H, out);
    }
#endif
    // Starts where the vector routine stopped, or at 0 when it did not run.
    for (std::size_t k = done; k < H.size(); ++k) {
        out[k] = failureProbability(H[k]);
    }
}

void weibullOrdinatesToFloat(std::span<const float> F, std::span<float> out) {
    std::size_t done = 0;
#ifdef ZAVI_VECTOR_LOG
    if (hasAvx2AndFma()) {
        done = vectorWeibullOrdinates(F, out);
    }
#endif
    for (std::size_t k = done; k < F.size(); ++k) {
        out[k] = weibullOrdinate(F[k]);
    }
}

void shiftedLogsToFloat(std::span<const float> times, float shift, std::span<float> out) {
    std::size_t done = 0;
#ifdef ZAVI_VECTOR_LOG
    if (hasAvx2AndFma()) {
        done = vectorShiftedLogs(times, shift, out);
    }
#endif
    for (std::size_t k = done; k < times.size(); ++k) {
        out[k] = shiftedLog(times[k], shift);
    }
}

}  // namespace zavi
