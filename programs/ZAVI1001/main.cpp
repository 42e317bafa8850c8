// ZAVI1001: maximum-likelihood estimation for exponential and Weibull data. The settings screen,
// the data editor and the analysis window follow one another until "終了" (or closing the settings
// screen) ends the program.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "estimation/ui/mle_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI1001");
    context.quitApplicationWhenEnded();
    zavi::MleProgram program(context);
    program.start();
    return app.exec();
}
