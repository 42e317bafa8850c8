// ZAVI0801: the Weibull probability plot. The settings screen, the data editor and the chart
// window follow one another until "終了" (or closing the settings screen) ends the program.
#include <QApplication>

#include "common/ui/application.h"
#include "common/ui/program_launcher.h"
#include "plotting/ui/weibull_program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Between two screens no window is visible for a moment; the program says when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    zavi::ProgramServices services("ZAVI0801");
    zavi::WeibullProgram program({services.identity, services.messages, services.launcher,
                                  services.settings, zavi::programFolder()});
    QObject::connect(&program, &zavi::WeibullProgram::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return app.exec();
}
