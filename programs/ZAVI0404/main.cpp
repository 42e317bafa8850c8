// ZAVI0404: the spare-parts simulation. The input window, the seed dialog (once) and the result
// window follow one another until "終了".
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "simulation/ui/spare_parts_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0404");
    context.quitApplicationWhenEnded();
    zavi::SparePartsProgram program(context);
    program.start();
    return app.exec();
}
