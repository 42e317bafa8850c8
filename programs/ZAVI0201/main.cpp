// ZAVI0201: demonstration of the exponential distribution: reliability, density, cumulative hazard
// and hazard rate for up to four parameter sets, characteristic values and percent points.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "demos/ui/demo_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0201");
    context.quitApplicationWhenEnded();
    zavi::DemoProgram program(context, zavi::exponentialDemo());
    program.show();
    return app.exec();
}
