// ZAVI1102: the chi-square test of fit of a two-parameter Weibull distribution. The data editor
// and the test window follow one another until "終了" ends the program.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "estimation/ui/chi_square_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI1102");
    context.quitApplicationWhenEnded();
    zavi::ChiSquareProgram program(context);
    program.start();
    return app.exec();
}
