// zavi: the suite's analyses without a window. Results as text, JSON or CSV; charts as PNG, SVG
// or PDF through zavi-render. See `zavi --help`.
#include "common/core/process_memory.h"
#include "programs/zavi/tool_main.h"

int main(int argc, char** argv) {
    // A run is short and reads its data into a few large buffers one after another.
    zavi::keepFreedMemory();
    return zavi::cli::runTool(argc, argv);
}
