// ZAVI0403: the demonstration of random variates. The menu, the parameter screen and the result
// window follow one another until "プログラム終了" or "終了".
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "simulation/ui/variate_demo_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0403");
    context.quitApplicationWhenEnded();
    zavi::VariateDemoProgram program(context);
    program.start();
    return app.exec();
}
