// ZAVI0000: the chapter menu, the program a user starts first.
#include <QApplication>

#include "common/ui/application.h"
#include "launchers/ui/chapter_menu_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zavi::ProgramServices services("ZAVI0000");
    zavi::ChapterMenuWindow window({services.identity, services.messages, services.launcher,
                                    services.settings, zavi::programFolder()});
    window.show();
    return app.exec();
}
