#pragma once
// The chapter menu window ZaviMnu0 and its settings dialog ZaviMnu1.

#include <QDialog>
#include <QMainWindow>

#include "common/ui/program_context.h"
#include "launchers/core/chapter_menu.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zavi {

class ChapterMenuWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit ChapterMenuWindow(ProgramContext& context, QWidget* parent = nullptr);

    const ChapterMenu& menu() const { return menu_; }

    // The choose action on the selected line of the list (double click or Enter).
    void chooseSelectedLine();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showLines();
    void openSettings();

    ProgramContext& context_;  // the topic programs lie in its folder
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
