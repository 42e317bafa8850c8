// ZAVI0601: wiring lifetimes by electromigration Monte Carlo. The input window and the result
// window follow one another until "終了".
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "simulation/ui/electromigration_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0601");
    context.quitApplicationWhenEnded();
    zavi::ElectromigrationProgram program(context);
    program.start();
    return app.exec();
}
