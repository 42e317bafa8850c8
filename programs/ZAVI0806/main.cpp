// ZAVI0806: the Weibull plot of pairs of a time and its cumulative failure probability. The
// settings screen, the pair editor and the chart window follow one another until "終了" (or
// closing the settings screen) ends the program.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "plotting/ui/pair_plot_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0806");
    context.quitApplicationWhenEnded();
    zavi::PairPlotProgram program(context);
    program.start();
    return app.exec();
}
