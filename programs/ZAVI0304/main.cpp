// ZAVI0304: reliability design of active redundant systems from structure formulas. The seven
// screens follow one another until the chart's "終了" or the first screen's "終了(&E)".
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "sysrel/ui/vork_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0304");
    context.quitApplicationWhenEnded();
    zavi::VorkProgram program(context);
    program.start();
    return app.exec();
}
