// ZAVI1204: the Weibull-Arrhenius analysis of an accelerated life test at three temperatures.
// The settings screen, the data editor with its three levels and the chart window follow one
// another until "終了" (or closing the settings screen) ends the program.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "testdesign/ui/weibull_arrhenius_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI1204");
    context.quitApplicationWhenEnded();
    zavi::WeibullArrheniusProgram program(context);
    program.start();
    return app.exec();
}
