// ZAVI0303: nine repairable configurations compared by MTTFF, MTBF, MTTR and availability. The menu
// runs the dialog sequence and opens the charts until it is closed.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "sysrel/ui/repairable_windows.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0303");
    context.quitApplicationWhenEnded();
    zavi::RepairableMenuWindow window(context);
    window.show();
    return app.exec();
}
