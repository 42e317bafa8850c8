// ZAVI1203: the Weibull LTFR sampling table for n = 2..91 and c = 0..44.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "testdesign/ui/ltfr_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI1203");
    context.quitApplicationWhenEnded();
    zavi::LtfrInputWindow window(context);
    window.show();
    return app.exec();
}
