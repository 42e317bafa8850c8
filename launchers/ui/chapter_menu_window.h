#pragma once
// The chapter menu window ZaviMnu0 and its settings dialog ZaviMnu1.

#include <QDialog>
#include <QMainWindow>

#include "common/core/program_identity.h"
#include "launchers/core/chapter_menu.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zavi {

class Messages;
class ProgramLauncher;
class SettingsStore;

struct LauncherServices {
    const ProgramIdentity& identity;
    Messages& messages;
    ProgramLauncher& launcher;
    const SettingsStore& settings;
    QString programFolder;  // where the topic programs lie
};

class ChapterMenuWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ChapterMenuWindow(LauncherServices services, QWidget* parent = nullptr);

    const ChapterMenu& menu() const { return menu_; }

    // The choose action on the selected line of the list (double click or Enter).
    void chooseSelectedLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLines();
    void openSettings();

    LauncherServices services_;
    ChapterMenu menu_;
    QListWidget* list_;
};

// The dialog that edits the record capacity ("Dsize") of the data-analysis programs.
class DsizeDialog : public QDialog {
    Q_OBJECT
public:
    DsizeDialog(Messages& messages, const SettingsStore& settings, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Dsize_Check on the text box: the value, or nullopt after telling the user.
    std::optional<int> checkedValue();
    void confirm();

    Messages& messages_;
    const SettingsStore& settings_;
    QLineEdit* text_;
    QPushButton* ok_;
};

}  // namespace zavi
