// zavi: the suite's analyses without a window. Results as text, JSON or CSV; charts as PNG, SVG
// or PDF through zavi-render. See `zavi --help`.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "programs/zavi/tool_main.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // A run is short and reads its data into a few large buffers one after another: memory that
    // is freed stays with the process for the next buffer instead of going back to the system
    // and being faulted in again page by page.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
    return zavi::cli::runTool(argc, argv);
}
