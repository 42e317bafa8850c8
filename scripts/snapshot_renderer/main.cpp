// Renders the suite's windows to PNG files: zavi_snapshots OUTPUT_FOLDER.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <functional>

#include "common/ui/about_box.h"
#include "common/ui/application.h"
#include "common/ui/surface_export.h"
#include "launchers/ui/chapter_menu_window.h"
#include "launchers/ui/demo_menu_window.h"
#include "plotting/ui/chart_window.h"
#include "plotting/ui/settings_window.h"
#include "plotting/core/weibull_paper.h"
#include "plotting/ui/probability_plot_program.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/operation_dialogs.h"

namespace {

// The window is shown and pending events are processed before the grab, so the picture reflects
// its laid-out state. A failed write is reported on stderr and returns false.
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

// A host whose function keys do nothing: the editor is only looked at.
struct StillHost : zavi::DataEditorHost {
    // All four callbacks do nothing, so pressing keys or leaving the editor has no effect beyond
    // the editor itself.
    void functionKey8(zavi::DataEditorWindow&) override {}
    void functionKey9(zavi::DataEditorWindow&) override {}
    void editorReturned(zavi::DataEditorWindow&) override {}
    void editorEnded(zavi::DataEditorWindow&) override {}
};

// Types the fields into the editor's input line, each followed by Enter.
void typeFields(QLineEdit* input, const QStringList& fields) {
    // sendEvent delivers each Enter synchronously, so every field is taken before the next one is
    // set. An empty string enters an empty field.
    for (const QString& field : fields) {
        input->setText(field);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(input, &enter);
    }
}

// The dialog that a function key of the editor opens, saved and closed.
bool saveDialog(zavi::DataEditorWindow& editor, int key, const char* name, const QDir& folder,
                const QString& file, const std::function<void(QDialog&)>& prepare = {}) {
    // The dialog must be a child of the editor with exactly this object name; otherwise nothing is
    // saved and false is returned.
    editor.pressFunctionKey(key);
    auto* dialog = editor.findChild<QDialog*>(name);
    if (!dialog) {
        std::fprintf(stderr, "no dialog %s\n", name);
        return false;
    }
    if (prepare) {
        prepare(*dialog);
    }
    const bool ok = save(*dialog, folder, file);
    // The dialog is closed and events are processed so that it is gone before the next function
    // key opens another.
    dialog->close();
    QApplication::processEvents();
    return ok;
}

bool renderWorkbench(const QDir& folder) {
    bool ok = true;
    zavi::ProgramContext context("ZAVI0801");
    zavi::DataWorkbench workbench(999);
    workbench.title = "ＺＡＶＩ．０８０１";
    StillHost host;
    zavi::DataEditorTexts texts = zavi::editorTexts(zavi::weibullPaper());
    zavi::DataEditorWindow editor(context, texts, workbench, host);
    editor.openEditor();
    QApplication::processEvents();
    // Both the workbench and the Weibull plot type their records into the child named "Text1".
    auto* input = editor.findChild<QLineEdit*>("Text1");
    // Fifteen fields, entered in the order given.
    typeFields(input, {"120", "", "", "250.5", "3", "o", "310", "", QString::fromUtf8("断線"),
                       "480", "2", "x", "560", "", QString::fromUtf8("o(短絡)")});
    ok &= save(editor, folder, "workbench-editor");

    // A folder of its own for the file dialogs, so that the pictures do not depend on where
    // they are made.
    folder.mkpath("data-files");
    const QString files = folder.filePath("data-files");
    // Opening each file write-only creates it empty, so the load and save browsers have entries to
    // list.
    for (const char* name : {"sample.DAT", "life-test.DAT", "notes.txt"}) {
        QFile file(QDir(files).filePath(name));
        file.open(QIODevice::WriteOnly);
    }
    // Builds a prepare step that points a load or save dialog's browser at the folder and file
    // name. Any other dialog is left as it is.
    auto inFolder = [files](const QString& name) {
        return [files, name](QDialog& dialog) {
            if (auto* load = qobject_cast<zavi::LoadDialog*>(&dialog)) {
                load->browser()->setFolder(files);
                load->browser()->setFileName(name);
            } else if (auto* saveBox = qobject_cast<zavi::SaveDialog*>(&dialog)) {
                saveBox->browser()->setFolder(files);
                saveBox->browser()->setFileName(name);
            }
        };
    };
    ok &= saveDialog(editor, 1, "ZV07010A", folder, "workbench-sort");
    ok &= saveDialog(editor, 2, "ZV070102", folder, "workbench-show-from-number");
    ok &= saveDialog(editor, 3, "ZV070103", folder, "workbench-delete-range");
    // Clicks cmdTransform1 before the grab, so the picture shows the dialog after that button's
    // effect.
    ok &= saveDialog(editor, 4, "ZV070104", folder, "workbench-transform", [](QDialog& dialog) {
        dialog.findChild<QPushButton*>("cmdTransform1")->click();
    });
    ok &= saveDialog(editor, 5, "ZV070105", folder, "workbench-load", inFolder("sample.DAT"));
    ok &= saveDialog(editor, 6, "ZV070106", folder, "workbench-save", inFolder("weibull"));
    ok &= saveDialog(editor, 7, "ZV070107", folder, "workbench-failure-modes");
    // Built directly with the editor as its parent rather than opened through a function key.
    zavi::ScaleDialog scale("ZAVI0801", &editor);
    ok &= save(scale, folder, "workbench-scale");
    scale.close();

    // The multi-group editor of the two-sample plot.
    zavi::DataWorkbench levels(999, 3);
    levels.title = "ＺＡＶＩ．0805";
    // The texts copied from the first editor are changed here: key 8 and its menu entry are
    // cleared, key 9 is relabelled, and two groups are named.
    texts.caption = "ZAVI0805";
    texts.banner = QString::fromUtf8("◇◇◇ ワイブルプロット ◇◇◇");
    texts.functionKey8.clear();
    texts.runMenu8.clear();
    texts.functionKey9 = QString::fromUtf8("*【F. 9】 --- ワイブルプロット(２水準)");
    texts.runMenu9 = QString::fromUtf8("ワイブルプロット(２水準)(&W)");
    texts.groups = QStringList{QString::fromUtf8("水準１"), QString::fromUtf8("水準２")};
    zavi::DataEditorWindow groups(context, texts, levels, host);
    groups.openEditor();
    QApplication::processEvents();
    // Group 1 is selected before the fields below are typed.
    groups.selectGroup(1);
    typeFields(groups.findChild<QLineEdit*>("Text1"), {"85", "2", "x", "130", "", "o"});
    ok &= save(groups, folder, "workbench-editor-groups");
    // Both editors are hidden before the function returns.
    groups.hide();
    editor.hide();
    return ok;
}

// ---- ZAVI0801 --------------------------------------------------------------------------------

// The Weibull plot program driven through its screens: the settings screen, then the records of
// docs/example.DAT (censored data with counts) typed into the editor, the paper (F9) and the
// data chart. The paper is also exported from its recorded surface as weibull-paper.png, the
// picture the README shows (docs/weibull-paper.png), at twice the surface's size so that every
// line is two pixels wide.
bool renderWeibullPlot(const QDir& folder) {
    bool ok = true;
    zavi::ProgramContext context("ZAVI0801");
    zavi::ProbabilityPlotProgram program(context, zavi::weibullPaper());
    // start opens the settings window first; confirm then moves on to the editor.
    program.start();
    zavi::SettingsWindow& settings = *program.settingsWindow();
    ok &= save(settings, folder, "ZAVI0801-settings");
    settings.confirm();
    QApplication::processEvents();
    // Seven records of three fields each, flattened in row order into the field list typed below.
    const char* const records[][3] = {{"35", "1", "x"}, {"52", "1", "x"}, {"60", "1", "o"},
                                      {"78", "2", "x"}, {"90", "1", "x"}, {"104", "1", "o"},
                                      {"120", "1", "x"}};
    QStringList fields;
    for (const auto& record : records) {
        for (const char* field : record) {
            fields << QString::fromLatin1(field);
        }
    }
    typeFields(program.editor()->findChild<QLineEdit*>("Text1"), fields);
    // F9 should open the chart window; if chartWindow() still returns null, the rest of this
    // function is skipped.
    program.editor()->pressFunctionKey(9);
    zavi::ChartWindow* chart = program.chartWindow();
    if (chart == nullptr) {
        std::fprintf(stderr, "the Weibull paper did not open\n");
        return false;
    }
    // The window is restored from any maximised or minimised state and set to a fixed size, so the
    // picture's size is always the same.
    chart->showNormal();
    chart->resize(960, 760);
    ok &= save(*chart, folder, "ZAVI0801-weibull-paper");
    const QString paper = folder.filePath("weibull-paper.png");
    if (!zavi::exportSurface(program.surface(), paper, QSize(1600, 1200))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(paper));
        ok = false;
    }
    // The other chart is shown in the same window, which is then saved again under its own name.
    chart->pressButton(zavi::ChartButton::OtherChart);  // "図表表示"
    ok &= save(*chart, folder, "ZAVI0801-data-chart");
    chart->close();
    QApplication::processEvents();
    program.editor()->hide();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The QApplication already exists at this point, but nothing has been drawn yet. A wrong
    // argument count exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: zavi_snapshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // ok is combined with &=, so one failed picture does not stop the rest; any failure makes the
    // exit code 1.
    bool ok = true;

    zavi::ProgramContext menuContext("ZAVI0000");
    zavi::ChapterMenuWindow menu(menuContext);
    ok &= save(menu, folder, "ZAVI0000-chapters");
    auto* list = menu.findChild<QListWidget*>("SENTAKU");
    // Rows are zero-based, so row 7 is the eighth line, which is the one saved as "chapter8".
    list->setCurrentRow(7);
    menu.chooseSelectedLine();
    ok &= save(menu, folder, "ZAVI0000-chapter8");

    // The settings and version dialogs share the menu's context and have the menu as their parent.
    zavi::DsizeDialog dsize(menuContext.messages(), menuContext.settings(), &menu);
    ok &= save(dsize, folder, "ZAVI0000-settings");

    zavi::AboutBox about(menuContext.identity(), menuContext.launcher(), menuContext.messages(),
                         &menu);
    ok &= save(about, folder, "ZAVI0000-version");

    zavi::ProgramContext demoContext("ZAVI0200");
    zavi::DemoMenuWindow demo(demoContext);
    ok &= save(demo, folder, "ZAVI0200-menu");

    ok &= renderWorkbench(folder);
    ok &= renderWeibullPlot(folder);

    return ok ? 0 : 1;
}
