/*
 * Turns engine draws into uniform doubles and clock readings into seeds.
 */
#include "common/core/random_source.h"

#include "common/core/clock.h"

namespace zavi {

double RandomSource::uniform() {
    constexpr double kStep = 1.0 / 9007199254740992.0;  // 2^-53
    // Shifting by 11 keeps the draw's top 53 bits, a double's mantissa width.
    const std::uint64_t k = engine_() >> 11;
    return (static_cast<double>(k) + 0.5) * kStep;
}

std::uint64_t seedFromClock(const Clock& clock) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(clock.now().time_since_epoch())
            .count());
}

}  // namespace zavi
