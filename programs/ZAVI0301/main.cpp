// ZAVI0301: the comparison of k-out-of-n active redundant systems. The main window, the range
// dialog and the chart window follow one another until the main window closes.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "sysrel/ui/redundancy_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0301");
    context.quitApplicationWhenEnded();
    zavi::RedundancyMainWindow window(context);
    window.show();
    return app.exec();
}
