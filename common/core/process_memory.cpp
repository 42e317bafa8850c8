/*
 * Tunes the glibc allocator and the kernel's paging for large buffers; elsewhere both functions do
 * nothing.
 */
#include "common/core/process_memory.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zavi {

void keepFreedMemory() {
#if defined(__GLIBC__)
    // Requests below 256 MiB come from the heap instead of their own mapping, and the heap is
    // trimmed only past 512 MiB free.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

void adviseLargePages(const void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    if (data == nullptr || bytes < 2 * kLargePage) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Start rounds up and end down to 2 MiB: 4 MiB from 0x1000 advises 2 MiB.
    const std::uintptr_t begin = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kLargePage - 1);
    if (end > begin) {
        // Advice only: a refusal (no large pages on this system) leaves the memory as it is.
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace zavi
