/*
 * Provides a folder-and-file browser widget, the editor's load and save dialogs built on it, and
 * the clipboard paste shared with them. FileBrowser keeps the current folder in folder_, and
 * setFolder is the one place that changes it. Each change refreshes the path label, the drive box,
 * the folder list and the file list together. LoadDialog reads and checks a whole DAT file before
 * writing records into the editor grid, then reads the grid into the data set and notifies the
 * editor. SaveDialog reads the grid into the data set first and writes the file from it. After a
 * successful load or save, the browser's mount point and folder are stored in the settings, where
 * LoadDialog may start next time.
 */
#include "workbench/ui/file_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>
#include <filesystem>

#include "common/core/settings_store.h"
#include "common/ui/messages.h"
#include "workbench/core/clipboard_text.h"
#include "workbench/core/dat_file.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/dialog_helpers.h"

namespace zavi {

using namespace workbench_ui;

namespace {

// Added in this order, so "*.DAT" is the type selected when a browser opens.
const char* const kTypes[] = {"*.DAT", "*.*"};

QLabel* caption(QWidget* parent, const char* name, const char* text, const QRect& place) {
    QLabel* label =
        placedLabel(parent, name, QString::fromUtf8(text), place, Qt::AlignLeft | Qt::AlignBottom);
    label->setFont(windowsFont(kPGothicFace, 10.5));
    return label;
}

// The mount point that holds a path; "/" when it cannot be told.
QString mountPoint(const QString& path) {
    // The volume holding the path. An invalid result, such as for a path that does not exist,
    // falls back to "/".
    const QStorageInfo storage(path);
    return storage.isValid() && !storage.rootPath().isEmpty() ? storage.rootPath()
                                                              : QStringLiteral("/");
}

bool isListable(const QString& folder) {
    const QFileInfo info(folder);
    // Listing a folder needs read permission, and entering it needs execute permission. Requiring
    // both keeps setFolder away from any folder it could not list.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

void storeFolder(const SettingsStore& settings, const FileBrowser& browser) {
    // Only a convenience for the next dialog: a store that cannot be written is not reported.
    settings.write(kSuiteApplication, kSettingsSection, kDriveKey, browser.drive().toStdString());
    settings.write(kSuiteApplication, kSettingsSection, kPathKey, browser.folder().toStdString());
}

}  // namespace

// ---- File browser -------------------------------------------------------------------------

FileBrowser::FileBrowser(Messages& messages, QString homeFolder, QWidget* parent)
    : QWidget(parent), messages_(messages), homeFolder_(std::move(homeFolder)) {
    setObjectName("FileBrowser");
    setFixedSize(520, 300);
    const QFont font = windowsFont(kGothicFace, 10.5);

    caption(this, "lblName", "ファイル名", QRect(0, 0, 230, 20));
    name_ = new QLineEdit(this);
    name_->setObjectName("Text1");
    name_->setGeometry(0, 22, 230, 24);
    name_->setFont(font);
    files_ = new QListWidget(this);
    files_->setObjectName("File1");
    files_->setGeometry(0, 50, 230, 192);
    files_->setFont(font);
    caption(this, "lblType", "ファイルの種類", QRect(0, 244, 230, 20));
    types_ = new QComboBox(this);
    types_->setObjectName("Combo1");
    types_->setGeometry(0, 266, 230, 26);
    for (const char* type : kTypes) {
        types_->addItem(QString::fromLatin1(type));
    }

    caption(this, "lblFolder", "フォルダー", QRect(250, 0, 270, 20));
    path_ = new QLabel(this);
    path_->setObjectName("lblPath");
    path_->setGeometry(250, 22, 270, 24);
    path_->setFont(font);
    path_->setFrameShape(QFrame::StyledPanel);
    folders_ = new QListWidget(this);
    folders_->setObjectName("Dir1");
    folders_->setGeometry(250, 50, 270, 192);
    folders_->setFont(font);
    caption(this, "lblDrive", "ドライブ", QRect(250, 244, 270, 20));
    drives_ = new QComboBox(this);
    drives_->setObjectName("Drive1");
    drives_->setGeometry(250, 266, 270, 26);
    fillDrives();

    // Clicking or activating a file only copies its name into the name box; loading and saving are
    // left to the dialogs' buttons.
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { name_->setText(item->text()); });
    connect(files_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { name_->setText(item->text()); });
    connect(types_, &QComboBox::currentIndexChanged, this, [this] { refreshFiles(); });
    // The item's text is indented for display, so the full path is taken from the UserRole data. A
    // folder that cannot be listed beeps and leaves the lists as they were.
    connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (!setFolder(item->data(Qt::UserRole).toString())) {
            QApplication::beep();
        }
    });
    // activated is emitted only when the user picks an entry, so setFolder's own setCurrentIndex
    // does not loop back into chooseDrive.
    connect(drives_, &QComboBox::activated, this, &FileBrowser::chooseDrive);
}

void FileBrowser::fillDrives() {
    // "/" is always the first entry. Mounts "/media/usb" and "/home" give "/", "/home",
    // "/media/usb", because the sort starts after "/".
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Skips "/" and any root already listed, which mountedVolumes can report more than once.
        if (!volume.isValid() || !volume.isReady() || roots.contains(root)) {
            continue;
        }
        // Kernel and runtime file systems hold no data files.
        if (root.startsWith("/proc") || root.startsWith("/sys") || root.startsWith("/dev") ||
            root.startsWith("/run")) {
            continue;
        }
        roots << root;
    }
    std::sort(roots.begin() + 1, roots.end());
    for (const QString& root : roots) {
        // The root is also stored as item data, which setFolder looks up with findData.
        drives_->addItem(root, root);
    }
}

QString FileBrowser::drive() const {
    // Derived from the current folder, not from the drive box's selection.
    return mountPoint(folder_);
}

void FileBrowser::chooseDrive(int index) {
    const QString root = drives_->itemData(index).toString();
    // If the chosen root cannot be listed, the message is shown and the browser falls back to the
    // mount point of the home folder. setFolder then moves the drive box back to that entry. The
    // fallback's result is not checked.
    if (setFolder(root)) {
        return;
    }
    messages_.show(this, QString::fromUtf8("ドライブの準備ができていません"));
    setFolder(mountPoint(homeFolder_));
}

bool FileBrowser::setFolder(const QString& folder) {
    // An empty or unlistable folder leaves every part of the browser unchanged and returns false.
    if (folder.isEmpty() || !isListable(folder)) {
        return false;
    }
    folder_ = QDir(folder).absolutePath();
    path_->setText(folder_);
    path_->setToolTip(folder_);
    const QString root = drive();
    int index = drives_->findData(root);
    // A folder on a mount that fillDrives left out, such as one under "/run", gets its mount point
    // appended at the end of the box, so the box always shows the current folder's drive.
    if (index < 0) {
        drives_->addItem(root, root);
        index = drives_->count() - 1;
    }
    drives_->setCurrentIndex(index);
    showFolders();
    refreshFiles();
    return true;
}

void FileBrowser::showFolders() {
    folders_->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The folders from "/" down to the current one, then its subfolders, indented by depth.
    QStringList parts = folder_.split('/', Qt::SkipEmptyParts);
    QString path = QStringLiteral("/");
    auto add = [&](const QString& text, const QString& full, int depth, const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, QString(depth * 2, ' ') + text, folders_);
        item->setData(Qt::UserRole, full);
        return item;
    };
    QListWidgetItem* current = add(QStringLiteral("/"), path, 0, open);
    for (int i = 0; i < parts.size(); ++i) {
        // Avoids "//" when appending the first part to the root.
        path = path == "/" ? path + parts[i] : path + '/' + parts[i];
        current = add(parts[i], path, i + 1, open);
    }
    const QDir dir(folder_);
    for (const QString& sub :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        add(sub, dir.filePath(sub), static_cast<int>(parts.size()) + 1, closed);
    }
    // The last ancestor added is the current folder itself, or the root item for "/".
    folders_->setCurrentItem(current);
}

void FileBrowser::refreshFiles() {
    files_->clear();
    // "*.*" lists every file, as on the systems where a name without a period matches it too.
    const QString type = types_->currentText();
    const QStringList filter{type == "*.*" ? QStringLiteral("*") : type};
    // Without the QDir::CaseSensitive flag the name filter ignores case, so "*.DAT" also lists
    // "data.dat".
    files_->addItems(QDir(folder_).entryList(filter, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString FileBrowser::fileName() const {
    return name_->text();
}

void FileBrowser::setFileName(const QString& name) {
    name_->setText(name);
}

QString FileBrowser::fullPath() const {
    // Avoids a double slash in the root folder: "/" with "A.DAT" gives "/A.DAT".
    return folder_.endsWith('/') ? folder_ + name_->text() : folder_ + '/' + name_->text();
}

// ---- Load -------------------------------------------------------------------------------------

LoadDialog::LoadDialog(DataEditorWindow& editor)
    : QDialog(&editor, kFixedDialogFlags), editor_(editor) {
    setObjectName("ZV070105");
    setWindowTitle(editor.texts().caption);
    setFixedSize(740, 430);
    dialogHeading(this, "Label3", "ファイル読込処理", QRect(10, 8, 720, 30));
    const ProgramContext& context = editor.context();
    browser_ = new FileBrowser(context.messages(), context.folder(), this);
    browser_->move(16, 48);
    size_ =
        placedLabel(this, "Label1", {}, QRect(16, 360, 520, 24), Qt::AlignLeft | Qt::AlignVCenter);
    capacity_ =
        placedLabel(this, "Label2", {}, QRect(16, 388, 520, 24), Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* label : {size_, capacity_}) {
        label->setFont(windowsFont(kPGothicFace, 11, true));
        setTextColor(label, QColor(0, 0, 192));
    }
    QPushButton* load = dialogButton(this, "cmdLoad", "読込", QRect(552, 70, 170, 34));
    QPushButton* append = dialogButton(this, "cmdAppend", "追加読込", QRect(552, 114, 170, 34));
    QPushButton* clip =
        dialogButton(this, "cmdClipboard", "クリップボードから読込", QRect(552, 158, 170, 34));
    QPushButton* close = dialogButton(this, "cmdClose", "閉じる", QRect(552, 314, 170, 34));
    connect(load, &QPushButton::clicked, this, [this] { this->load(false); });
    connect(append, &QPushButton::clicked, this, [this] { this->load(true); });
    connect(clip, &QPushButton::clicked, this, &LoadDialog::loadFromClipboard);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Some programs start where the last data file was; the others in the current folder.
    bool started = false;
    if (editor.texts().loadStartsAtStoredFolder) {
        const std::string path = context.settings().read(kSuiteApplication, kSettingsSection,
                                                         kPathKey, context.folder().toStdString());
        const std::string drive =
            context.settings().read(kSuiteApplication, kSettingsSection, kDriveKey,
                                    mountPoint(context.folder()).toStdString());
        // Tries the stored folder, then the stored drive, then the program folder, each only if
        // the one before cannot be listed. When a key is not stored, read returns the program
        // folder or its mount point.
        started = browser_->setFolder(QString::fromStdString(path)) ||
                  browser_->setFolder(QString::fromStdString(drive)) ||
                  browser_->setFolder(context.folder());
    }
    if (!started) {
        // Other programs, or a failed stored start, begin in the process's current directory.
        browser_->setFolder(QDir::currentPath());
    }
}

void LoadDialog::showSizes(const QString& size, const QString& capacity) {
    size_->setText(size);
    capacity_->setText(capacity);
}

void LoadDialog::load(bool append) {
    Messages& messages = editor_.messages();
    if (browser_->fileName().isEmpty()) {
        messages.show(this, QString::fromUtf8("ファイル名が入力されていません"));
        return;
    }
    const QString path = browser_->fullPath();
    const QFileInfo info(path);
    if (!info.exists()) {
        messages.show(this, QString::fromUtf8("ファイルがありません"));
        return;
    }
    if (info.isDir()) {
        messages.show(this, QString::fromUtf8("ファイル名が不正です"));
        return;
    }
    // The whole file is read and checked before anything changes.
    const DatReadResult read = readDatFile(std::filesystem::path(path.toStdString()));
    DataWorkbench& workbench = editor_.workbench();
    DataStatus status = read.status;
    if (status == DataStatus::Ok) {
        // The file is checked against the editor's data form and count width only after it was
        // read without error.
        status = checkFileForEditor(read.file, workbench.data.dataForm, workbench.data.countWidth);
    }
    if (status != DataStatus::Ok) {
        messages.show(this, toQString(dataStatusMessage(status)));
        return;
    }

    EditorGrid& grid = editor_.grid();
    const int fileCount = static_cast<int>(read.file.records.size());
    const int oldCount = grid.recordCount();
    // Appending fills only the rows after the present records; replacing may use every row. With
    // 7000 rows and 6990 records, appending a 25-record file gives room 10. The user is asked, and
    // on OK records go to rows 6991 to 7000 and the count becomes 7000.
    const int room = append ? grid.rows() - oldCount : grid.rows();
    showSizes(QString::fromUtf8("ファイルデータのサイズは ") + countText(fileCount) +
                  QString::fromUtf8("です。"),
              QString::fromUtf8("[データ入力可能数=") + countText(room) + "]");
    if (fileCount > room) {
        if (messages.ask(this, QString::fromUtf8("余分なデータを削除して処理を続けますか？"),
                         MessageButtons::OkCancel) != MessageAnswer::Ok) {
            // Cancelling clears the size labels and leaves the grid and data set untouched.
            showSizes({}, {});
            return;
        }
    } else {
        messages.show(this, QString::fromUtf8("読み込みます。"));
    }
    // The sizes are shown only while the question or notice is open.
    showSizes({}, {});

    // The heading and title are taken from the file even when it is appended.
    grid.timeHeading = read.file.header.timeHeading;
    workbench.title = read.file.header.title;
    const int loaded = std::min(fileCount, room);
    const auto records = std::span(read.file.records).first(static_cast<std::size_t>(loaded));
    if (append) {
        writeRecords(grid, oldCount + 1, records);
        grid.setRecordCount(oldCount + loaded);
    } else {
        writeRecords(grid, 1, records);
        // Replacing clears the grid from row loaded + 1, with oldCount + 1 as the bound, so no
        // records of longer old data stay behind. For 50 old records and 20 loaded, the call is
        // clearRows(21, 51).
        grid.clearRows(loaded + 1, oldCount + 1);
        grid.setRecordCount(loaded);
    }
    // The data set follows the grid at once. The dialog stays open, so more files can be loaded or
    // appended.
    readGridInto(grid, workbench.data);
    storeFolder(editor_.context().settings(), *browser_);
    editor_.gridChanged();
}

void LoadDialog::loadFromClipboard() {
    pasteClipboardRows(editor_, this);
}

void pasteClipboardRows(DataEditorWindow& editor, QWidget* parent) {
    EditorGrid& grid = editor.grid();
    const QString text = QGuiApplication::clipboard()->text();
    const ClipboardReadResult read = readClipboardText(
        text.toStdString(), static_cast<std::size_t>(grid.rows() - grid.recordCount()));
    if (read.status != DataStatus::Ok) {
        editor.messages().show(parent, toQString(dataStatusMessage(read.status)));
        return;
    }
    // Nothing is pasted when the reader reports an error; the message is shown over the given
    // parent.
    pasteRows(grid, read.rows);
    editor.gridChanged();
}

// ---- Save -------------------------------------------------------------------------------------

SaveDialog::SaveDialog(DataEditorWindow& editor)
    : QDialog(&editor, kFixedDialogFlags), editor_(editor) {
    setObjectName("ZV070106");
    setWindowTitle(editor.texts().caption);
    setFixedSize(740, 370);
    dialogHeading(this, "Label3", "ファイル保存処理", QRect(10, 8, 720, 30));
    const ProgramContext& context = editor.context();
    browser_ = new FileBrowser(context.messages(), context.folder(), this);
    browser_->move(16, 48);
    QPushButton* save = dialogButton(this, "cmdSave", "保存", QRect(552, 70, 170, 34));
    QPushButton* clip =
        dialogButton(this, "cmdClipboard", "クリップボードへの書き出し", QRect(552, 114, 170, 34));
    QPushButton* close = dialogButton(this, "cmdClose", "閉じる", QRect(552, 314, 170, 34));
    connect(save, &QPushButton::clicked, this, &SaveDialog::save);
    connect(clip, &QPushButton::clicked, this, &SaveDialog::writeToClipboard);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Unlike loading, saving always starts in the process's current directory.
    browser_->setFolder(QDir::currentPath());
}

void SaveDialog::save() {
    Messages& messages = editor_.messages();
    if (browser_->fileName().isEmpty()) {
        messages.show(this, QString::fromUtf8("ファイル名が入力されていません"));
        return;
    }
    // The typed name is turned into the path actually written by datSavePath, and every check
    // below applies to that path.
    const QString path = QString::fromStdString(datSavePath(browser_->fullPath().toStdString()));
    const QFileInfo info(path);
    if (info.isDir()) {
        messages.show(this, QString::fromUtf8("ファイル名が不正です"));
        return;
    }
    // Overwriting is confirmed before the grid is read, so cancelling leaves the data set
    // unchanged.
    if (info.exists() && messages.ask(this, QString::fromUtf8("ファイルがあります上書きしますか？"),
                                      MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return;
    }
    // A cell that cannot be read is reported by the editor and keeps this dialog open, with no
    // file written.
    if (!editor_.readGridIntoDataSet()) {
        return;
    }
    DataWorkbench& workbench = editor_.workbench();
    // The header combines the grid's time heading with the workbench title and data form.
    const DatHeader header{editor_.grid().timeHeading, workbench.title, workbench.data.dataForm};
    const DataStatus status =
        writeDatFile(std::filesystem::path(path.toStdString()), header, workbench.data.records());
    if (status != DataStatus::Ok) {
        // The dialog stays, and a file that was there is as it was.
        messages.show(this, toQString(dataStatusMessage(status)));
        return;
    }
    // The folder is stored only after the write succeeded.
    storeFolder(editor_.context().settings(), *browser_);
    browser_->refreshFiles();
    accept();
}

void SaveDialog::writeToClipboard() {
    const EditorGrid& grid = editor_.grid();
    // Copies the grid as it stands, without readGridIntoDataSet, so no cell is checked before it
    // is written to the clipboard.
    const std::vector<ClipboardRow> rows = clipboardRows(grid);
    QGuiApplication::clipboard()->setText(toQString(formatClipboardText(rows, grid.columns())));
}

}  // namespace zavi
