// The main of the benchmarks of large data sets: the process takes memory as the command-line
// tool's does (freed memory kept for the next buffer), so that every size is measured with the
// same allocator and not only those whose buffers the C library happens to keep.
#include <benchmark/benchmark.h>

#include "common/core/process_memory.h"

int main(int argc, char** argv) {
    zavi::keepFreedMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
