#pragma once
// The data-file dialogs of the editor: loading (ZV070105: load, append, load from the
// clipboard) and saving (ZV070106: save, write to the clipboard). Both choose a file with a
// drive list (the mounted file systems, "/" first), a folder list, a file list filtered by
// "*.DAT" or "*.*", a file-type box and a file-name box.

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zavi {

class DataEditorWindow;
class Messages;

// "クリップボードより読込": the clipboard's rows go into the editor's grid after its records, as
// many as there is room for; a refused text is reported over `parent` and changes nothing.
void pasteClipboardRows(DataEditorWindow& editor, QWidget* parent);

class FileBrowser : public QWidget {
    Q_OBJECT
  public:
    // homeFolder: the program folder, whose drive the drive list returns to when a drive cannot
    // be read.
    FileBrowser(Messages& messages, QString homeFolder, QWidget* parent);

    QString folder() const { return folder_; }
    // The mount point of the folder (the "drive").
    QString drive() const;
    // Shows a folder; false (and nothing changes) when it cannot be listed.
    bool setFolder(const QString& folder);
    QString fileName() const;
    void setFileName(const QString& name);
    // The folder, a "/" unless it ends with one, and the file name as typed.
    QString fullPath() const;
    // Lists the folder's files again (after a save).
    void refreshFiles();

  private:
    void fillDrives();
    void chooseDrive(int index);
    void showFolders();

    Messages& messages_;
    QString homeFolder_;
    QString folder_;
    QComboBox* drives_;
    QListWidget* folders_;
    QListWidget* files_;
    QComboBox* types_;
    QLineEdit* name_;
    QLabel* path_;
};

class LoadDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LoadDialog(DataEditorWindow& editor);
    FileBrowser* browser() const { return browser_; }

  private:
    void load(bool append);
    void loadFromClipboard();
    void showSizes(const QString& size, const QString& capacity);

    DataEditorWindow& editor_;
    FileBrowser* browser_;
    QLabel* size_;
    QLabel* capacity_;
};

class SaveDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SaveDialog(DataEditorWindow& editor);
    FileBrowser* browser() const { return browser_; }

  private:
    void save();
    void writeToClipboard();

    DataEditorWindow& editor_;
    FileBrowser* browser_;
};

}  // namespace zavi
