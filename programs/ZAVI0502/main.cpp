// ZAVI0502: MTTF of a (1+1) standby system by Monte Carlo. The input window and the result
// window follow one another until "終了".
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "simulation/ui/mttf_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0502");
    context.quitApplicationWhenEnded();
    zavi::StandbyProgram program(context);
    program.start();
    return app.exec();
}
