// Renders the suite's windows to PNG files: zavi_snapshots OUTPUT_FOLDER.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <cstdio>

#include "common/ui/about_box.h"
#include "common/ui/application.h"
#include "launchers/ui/chapter_menu_window.h"
#include "launchers/ui/demo_menu_window.h"

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name + ".png");
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zavi_snapshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    zavi::ProgramServices menuServices("ZAVI0000");
    const zavi::LauncherServices launcher{menuServices.identity, menuServices.messages,
                                          menuServices.launcher, menuServices.settings,
                                          zavi::programFolder()};
    zavi::ChapterMenuWindow menu(launcher);
    ok &= save(menu, folder, "ZAVI0000-chapters");
    auto* list = menu.findChild<QListWidget*>("SENTAKU");
    list->setCurrentRow(7);
    menu.chooseSelectedLine();
    ok &= save(menu, folder, "ZAVI0000-chapter8");

    zavi::DsizeDialog dsize(menuServices.messages, menuServices.settings, &menu);
    ok &= save(dsize, folder, "ZAVI0000-settings");

    zavi::AboutBox about(menuServices.identity, menuServices.launcher, menuServices.messages,
                         &menu);
    ok &= save(about, folder, "ZAVI0000-version");

    zavi::ProgramServices demoServices("ZAVI0200");
    zavi::DemoMenuWindow demo({demoServices.identity, demoServices.messages,
                               demoServices.launcher, demoServices.settings,
                               zavi::programFolder()});
    ok &= save(demo, folder, "ZAVI0200-menu");

    return ok ? 0 : 1;
}
