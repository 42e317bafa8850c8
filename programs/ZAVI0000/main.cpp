// ZAVI0000: the chapter menu, the program a user starts first.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "launchers/ui/chapter_menu_window.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI0000");
    zavi::ChapterMenuWindow window(context);
    window.show();
    return app.exec();
}
