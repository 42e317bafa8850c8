// ZAVI0602: the stress-strength simulation. The input window and the result window follow one
// another until "終了".
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "simulation/ui/stress_strength_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0602");
    context.quitApplicationWhenEnded();
    zavi::StressStrengthProgram program(context);
    program.start();
    return app.exec();
}
