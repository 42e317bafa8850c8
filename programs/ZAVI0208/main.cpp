// ZAVI0208: demonstration of the binomial distribution: probability and distribution functions
// for up to four parameter sets, characteristic values and the count-probability conversions.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "demos/ui/demo_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0208");
    context.quitApplicationWhenEnded();
    zavi::DemoProgram program(context, zavi::binomialDemo());
    program.show();
    return app.exec();
}
