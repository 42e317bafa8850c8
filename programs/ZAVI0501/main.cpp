// ZAVI0501: MTTF of a k-out-of-n active redundant system by Monte Carlo. The input window, the
// unit MTTF dialog and the result window follow one another until "終了".
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "simulation/ui/mttf_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0501");
    context.quitApplicationWhenEnded();
    zavi::KOutOfNProgram program(context);
    program.start();
    return app.exec();
}
