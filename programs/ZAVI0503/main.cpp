// ZAVI0503: the repairable two-unit parallel system by Monte Carlo. The input window, the
// progress dialog and the result screens follow one another until "終了".
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "simulation/ui/mttf_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0503");
    context.quitApplicationWhenEnded();
    zavi::RepairableProgram program(context);
    program.start();
    return app.exec();
}
