#include "common/core/cpu_features.h"

// The C library's header is C (clang's C++ does not take its _Bool); clang builds ask the
// processor.
#if defined(__x86_64__) && !defined(__clang__) && __has_include(<sys/platform/x86.h>)
#define ZAVI_CPU_FEATURES_FROM_LIBC 1
#include <sys/platform/x86.h>
#endif

namespace zavi {

bool hasAvx2AndFma() {
#if defined(ZAVI_CPU_FEATURES_FROM_LIBC)
    // The C library's own record of the processor: asking the processor again (cpuid) is slow
    // under virtualisation, and would be asked at every start of every program.
    static const bool available = CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(FMA);
#elif defined(__x86_64__) && defined(__GNUC__)
    static const bool available = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    static const bool available = false;
#endif
    return available;
}

}  // namespace zavi
