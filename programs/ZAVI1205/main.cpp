// ZAVI1205: the Arrhenius plot of the lives observed at two or three temperatures, with the
// fitted model ln t = a + b/T and the activation energy.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "testdesign/ui/arrhenius_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI1205");
    context.quitApplicationWhenEnded();
    zavi::ArrheniusInputWindow window(context);
    window.show();
    return app.exec();
}
