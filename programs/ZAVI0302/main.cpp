// ZAVI0302: the reliability of six non-repairable system models. The parameter dialog and the model
// selection lead to the chart; closing the main window or "終了" on the chart ends the program.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "sysrel/ui/nonrepairable_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0302");
    context.quitApplicationWhenEnded();
    zavi::NonRepairableMainWindow window(context);
    window.show();
    return app.exec();
}
