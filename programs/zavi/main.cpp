// zavi: the suite's analyses without a window. Results as text, JSON or CSV; charts as PNG, SVG
// or PDF through zavi-render. See `zavi --help`.
#include "programs/zavi/tool_main.h"

int main(int argc, char** argv) { return zavi::cli::runTool(argc, argv); }
