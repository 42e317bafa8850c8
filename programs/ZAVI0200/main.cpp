// ZAVI0200: the menu of the distribution demonstrations.
#include <QApplication>

#include "common/ui/application.h"
#include "launchers/ui/demo_menu_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zavi::ProgramServices services("ZAVI0200");
    zavi::DemoMenuWindow window({services.identity, services.messages, services.launcher,
                                 services.settings, zavi::programFolder()});
    window.show();
    return app.exec();
}
