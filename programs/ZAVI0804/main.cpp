// ZAVI0804: the extreme-value probability plot, of maxima or of minima. The settings screen,
// the data editor and the chart window follow one another until "終了" (or closing the settings
// screen) ends the program.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "plotting/core/extreme_value_paper.h"
#include "plotting/ui/probability_plot_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0804");
    context.quitApplicationWhenEnded();
    zavi::ProbabilityPlotProgram program(context, zavi::extremeValuePaper());
    program.start();
    return app.exec();
}
