// ZAVI1103: the table of critical values of the one-sided Kolmogorov-Smirnov statistic for
// n = n0 .. 81 at up to six risk levels. The settings screen, the parameter screen and the table
// follow one another until "終了" ends the program.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "estimation/ui/ks_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI1103");
    context.quitApplicationWhenEnded();
    zavi::KsTableProgram program(context);
    program.start();
    return app.exec();
}
