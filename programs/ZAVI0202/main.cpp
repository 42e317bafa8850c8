// ZAVI0202: demonstration of the Weibull distribution: reliability, density, cumulative hazard and
// hazard rate for up to four parameter sets, characteristic values and percent points.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "demos/ui/demo_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0202");
    context.quitApplicationWhenEnded();
    zavi::DemoProgram program(context, zavi::weibullDemo());
    program.show();
    return app.exec();
}
