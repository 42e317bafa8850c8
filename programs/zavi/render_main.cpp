// zavi-render: zavi's chart commands, run by zavi itself; the same command line with Qt's chart
// writer.
#include "programs/zavi/qt_chart_output.h"
#include "programs/zavi/tool_main.h"

int main(int argc, char** argv) {
    zavi::cli::installQtChartWriter();
    return zavi::cli::runTool(argc, argv);
}
