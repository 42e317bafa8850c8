// ZAVI0805: the two-sample Weibull plot. The settings screen, the data editor with its two
// levels and the chart window follow one another until "終了" (or closing the settings screen)
// ends the program.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "plotting/ui/two_sample_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0805");
    context.quitApplicationWhenEnded();
    zavi::TwoSampleProgram program(context);
    program.start();
    return app.exec();
}
