/*
 * Shows the pair-data file-handling dialog: six stacked buttons for loading, appending, clipboard
 * import, saving, clipboard export and closing. Loading and saving obtain a path through
 * `chooser_`, which is set to the platform file dialog, with the context folder and the `.zv2`
 * filter. A load reads and checks the whole file before placing its pairs into the grid. A save
 * writes the grid's pairs under the workbench title. The clipboard buttons use the shared paste
 * helper and the grid's clipboard text.
 */
#include "workbench/ui/pair_file_dialog.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <algorithm>
#include <filesystem>

#include "common/ui/messages.h"
#include "workbench/core/clipboard_text.h"
#include "workbench/core/pair_file.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/dialog_helpers.h"
#include "workbench/ui/file_dialogs.h"

namespace zavi {

using namespace workbench_ui;

namespace {

QString platformChooser(QWidget* parent, PairFileDialog::Purpose purpose, const QString& folder,
                        const QString& filter) {
    if (purpose == PairFileDialog::Purpose::Open) {
        // Both Qt dialogs return an empty string when cancelled, which `load` and `save` treat as
        // doing nothing.
        return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
    }
    return QFileDialog::getSaveFileName(parent, QString(), folder, filter);
}

std::filesystem::path filePath(const QString& path) {
    // The path goes through `toStdString`, which converts to UTF-8.
    return std::filesystem::path(path.toStdString());
}

}  // namespace

QString PairFileDialog::fileFilter() {
    // The two filter entries are separated by ";;".
    return QString::fromUtf8("zv2 ZAVIペアデータファイル (*.zv2);;すべてのファイル (*.*)");
}

PairFileDialog::PairFileDialog(DataEditorWindow& editor)
    : QDialog(&editor, kFixedDialogFlags), editor_(editor), chooser_(platformChooser) {
    setObjectName("Zv080101");
    setWindowTitle(editor.texts().caption);
    setFixedSize(300, 380);
    dialogHeading(this, "Label1", "ファイル処理", QRect(10, 8, 280, 30));
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> action;
    } buttons[] = {
        {"Command1", "読　込", [this] { load(false); }},
        {"Command2", "追加読込", [this] { load(true); }},
        {"Command3", "クリップボードより読込", [this] { loadFromClipboard(); }},
        {"Command4", "保　存", [this] { save(); }},
        {"Command5", "クリップボードへ書出", [this] { writeToClipboard(); }},
        {"Command6", "閉じる", [this] { accept(); }},
    };
    // Buttons are spaced 52 px apart from y=52, so the sixth one spans 312–348 inside the 380 px
    // height.
    int top = 52;
    for (const auto& b : buttons) {
        QPushButton* button = dialogButton(this, b.name, b.caption, QRect(40, top, 220, 36));
        connect(button, &QPushButton::clicked, this, b.action);
        top += 52;
    }
}

QString PairFileDialog::choose(Purpose purpose) {
    return chooser_(this, purpose, editor_.context().folder(), fileFilter());
}

void PairFileDialog::load(bool append) {
    const QString path = choose(Purpose::Open);
    if (path.isEmpty()) {
        return;
    }
    // The whole file is read and checked before the grid changes.
    const PairReadResult read = readPairFile(filePath(path));
    if (read.status != DataStatus::Ok) {
        editor_.messages().show(this, toQString(dataStatusMessage(read.status)));
        return;
    }
    EditorGrid& grid = editor_.grid();
    const int oldCount = grid.recordCount();
    const int first = append ? oldCount + 1 : 1;
    // The `max` keeps `room` from going negative when `first` lies past the grid's last row.
    const int room = std::max(grid.rows() - first + 1, 0);
    // Pairs beyond the grid's rows are dropped. For example, with 100 rows, 30 records and 80
    // pairs appended, `first` is 31, `room` is 70 and `count` is 70.
    const int count = std::min(static_cast<int>(read.file.pairs.size()), room);
    writePairs(grid, first, std::span(read.file.pairs).first(static_cast<std::size_t>(count)));
    const int n = first - 1 + count;
    if (!append) {
        // A plain load clears the old records that the new ones did not overwrite. For example,
        // with 90 old records and 80 pairs, rows 81–90 are cleared.
        grid.clearRows(n + 1, oldCount);
    }
    grid.setRecordCount(n);
    editor_.gridChanged();
}

void PairFileDialog::loadFromClipboard() {
    pasteClipboardRows(editor_, this);
}

void PairFileDialog::save() {
    const QString chosen = choose(Purpose::Save);
    if (chosen.isEmpty()) {
        return;
    }
    const std::string path = pairSavePath(chosen.toStdString());
    // The pairs saved are the grid's contents, not the data set's.
    const std::vector<DataPair> pairs = pairsOfGrid(editor_.grid());
    const DataStatus status =
        writePairFile(std::filesystem::path(path), editor_.workbench().title, pairs);
    if (status != DataStatus::Ok) {
        // A file that was there is as it was.
        editor_.messages().show(this, toQString(dataStatusMessage(status)));
    }
}

void PairFileDialog::writeToClipboard() {
    const EditorGrid& grid = editor_.grid();
    // The clipboard text is built from the grid's rows and its column count.
    QGuiApplication::clipboard()->setText(
        toQString(formatClipboardText(clipboardRows(grid), grid.columns())));
}

}  // namespace zavi
