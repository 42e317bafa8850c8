#include "common/core/process_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zavi {
namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// The flags of the mapping that holds address, as /proc/self/smaps lists them ("hg" marks memory
// advised for large pages); empty when no mapping holds it.
std::string mappingFlagsAt(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = begin <= at && at < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line;
        }
    }
    return {};
}

TEST(AdviseLargePages, MarksTheWholeLargePagesOfABufferAndNothingAroundIt) {
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    // Whether this system takes the advice at all, on a mapping of its own.
    void* probe =
        mmap(nullptr, kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(probe, MAP_FAILED);
    const bool largePages = madvise(probe, kLargePage, MADV_HUGEPAGE) == 0;
    munmap(probe, kLargePage);
    if (!largePages) {
        GTEST_SKIP() << "this system has no large pages";
    }
    // A mapping of its own, so that no other buffer shares its pages.
    const std::size_t length = 8 * kLargePage;
    void* mapping =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    auto* bytes = static_cast<char*>(mapping);
    const auto aligned =
        (reinterpret_cast<std::uintptr_t>(bytes) + kLargePage - 1) & ~(kLargePage - 1);
    char* first = reinterpret_cast<char*>(aligned);  // a large-page boundary inside the mapping
    // A buffer from 100 bytes past the boundary to 100 bytes past the fourth boundary after it:
    // only the three whole large pages in between are advised.
    adviseLargePages(first + 100, 4 * kLargePage);
    EXPECT_EQ(mappingFlagsAt(first + 100).find(" hg"), std::string::npos);
    EXPECT_NE(mappingFlagsAt(first + kLargePage).find(" hg"), std::string::npos);
    EXPECT_NE(mappingFlagsAt(first + 4 * kLargePage - 1).find(" hg"), std::string::npos);
    EXPECT_EQ(mappingFlagsAt(first + 4 * kLargePage).find(" hg"), std::string::npos);
    // The memory stays usable and keeps what is written into it.
    first[kLargePage + 5] = 42;
    EXPECT_EQ(first[kLargePage + 5], 42);
    munmap(mapping, length);
}
#endif

TEST(AdviseLargePages, SmallOrEmptyBuffersAreLeftAlone) {
    std::vector<int> small(1000, 7);
    adviseLargePages(small);
    adviseLargePages(nullptr, std::size_t{64} << 20);
    adviseLargePages(small.data(), 0);
    EXPECT_EQ(small[999], 7);
}

}  // namespace
}  // namespace zavi
