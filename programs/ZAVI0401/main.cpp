// ZAVI0401: the frequency test of the generator ZvRnd. The input window and the result window
// follow one another until "終了".
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "simulation/ui/frequency_test_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0401");
    context.quitApplicationWhenEnded();
    zavi::FrequencyTestProgram program(context);
    program.start();
    return app.exec();
}
