#pragma once
// The window of a calculation table ("計算表"): the table's sections one under another in a
// grid, "コピー" puts the table on the clipboard as TAB-separated text (for a spreadsheet),
// "CSV保存" saves it as a CSV file in the suite's file encoding (CP932), "閉じる" closes it.
// Any analysis window opens it with the table its analysis built.

#include <QDialog>
#include <QString>

#include "common/core/working_table.h"

class QTableWidget;
class QFileDialog;

namespace zavi {

class Messages;

class WorkingTableDialog : public QDialog {
    Q_OBJECT

  public:
    // caption: the window's caption (the program code).
    WorkingTableDialog(WorkingTable table, const QString& caption, Messages& messages,
                       QWidget* parent = nullptr);

    const WorkingTable& table() const { return table_; }
    QTableWidget* grid() const { return grid_; }

    // "コピー".
    void copyToClipboard();
    // Writes the CSV file (a temporary file renamed over the target); false after the message
    // of a failure.
    bool saveCsv(const QString& path);
    // "CSV保存": asks for the file (window-modal), then saves it.
    void chooseCsvFile();

  private:
    WorkingTable table_;
    Messages& messages_;
    QTableWidget* grid_;
};

// Opens the table's window over the parent (deleted when closed).
WorkingTableDialog* openWorkingTable(WorkingTable table, const QString& caption, Messages& messages,
                                     QWidget* parent);

}  // namespace zavi
