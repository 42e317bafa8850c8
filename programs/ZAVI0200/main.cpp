// ZAVI0200: the menu of the distribution demonstrations.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "launchers/ui/demo_menu_window.h"

// The context is built after the QApplication and outlives the window that holds it. It is not
// told to quit the application when ended, so app.exec ends by Qt's default when the last window
// closes.
int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0200");
    zavi::DemoMenuWindow window(context);
    window.show();
    return app.exec();
}
