/*
 * Shows a WorkingTable in a read-only grid and exports it. The constructor lays each section out
 * as a caption row, a heading row, its data rows and a blank row. copyToClipboard and saveCsv both
 * work from the held table_ rather than from the grid, so the grid is for display only.
 * chooseCsvFile opens a window-modal save dialog whose selection calls saveCsv, which reports
 * failures through the Messages service.
 */
#include "common/ui/working_table_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/file_replace.h"
#include "common/core/text_codec.h"
#include "common/ui/messages.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

WorkingTableDialog::WorkingTableDialog(WorkingTable table, const QString& caption,
                                       Messages& messages, QWidget* parent)
    : QDialog(parent), table_(std::move(table)), messages_(messages) {
    setObjectName("WorkingTableDialog");
    setWindowTitle(caption + " - " + q(table_.title));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);

    auto* title = new QLabel(q(table_.title), this);
    title->setObjectName("lblTitle");
    title->setFont(captionFont(12, true));

    // columns starts at 1, so a table with no sections or no columns still gets one grid column.
    // Each section needs its caption, heading, data rows and a blank row; for example, a section
    // with 3 data rows takes 6 grid rows.
    std::size_t columns = 1;
    int rows = 0;
    for (const WorkingSection& section : table_.sections) {
        columns = std::max(columns, section.columns.size());
        rows += 2 + int(section.rows.size()) + 1;
    }
    grid_ = new QTableWidget(rows, int(columns), this);
    grid_->setObjectName("grdTable");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setFont(boxFont(10));
    QFont bold = grid_->font();
    bold.setBold(true);
    int row = 0;
    for (const WorkingSection& section : table_.sections) {
        auto* sectionCaption = new QTableWidgetItem(q(section.caption));
        sectionCaption->setFont(bold);
        grid_->setItem(row, 0, sectionCaption);
        grid_->setSpan(row, 0, 1, int(columns));
        ++row;
        for (std::size_t c = 0; c < section.columns.size(); ++c) {
            auto* heading = new QTableWidgetItem(q(section.columns[c].heading));
            heading->setFont(bold);
            heading->setBackground(QColor(224, 224, 224));
            heading->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(row, int(c), heading);
        }
        ++row;
        for (const auto& cells : section.rows) {
            for (std::size_t c = 0; c < cells.size(); ++c) {
                auto* item = new QTableWidgetItem(q(cells[c].text));
                // Cells are placed by position, and any kind other than Text is right-aligned as a
                // number.
                const bool number = cells[c].kind != WorkingCell::Kind::Text;
                item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
                grid_->setItem(row, int(c), item);
            }
            ++row;
        }
        ++row;  // an empty row between the sections
    }
    grid_->resizeColumnsToContents();
    // The row height is the font's line height plus 6 pixels of padding; for example, a 14-pixel
    // line gives 20-pixel rows.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);

    auto* copy = new QPushButton(QString::fromUtf8("コピー"), this);
    copy->setObjectName("cmdCopy");
    auto* save = new QPushButton(QString::fromUtf8("CSV保存"), this);
    save->setObjectName("cmdSave");
    auto* close = new QPushButton(QString::fromUtf8("閉じる"), this);
    close->setObjectName("cmdClose");
    for (QPushButton* button : {copy, save, close}) {
        button->setFont(captionFont());
        // With autoDefault off, none of the three buttons becomes the default button on focus, so
        // Enter does not press one.
        button->setAutoDefault(false);
    }
    connect(copy, &QPushButton::clicked, this, &WorkingTableDialog::copyToClipboard);
    connect(save, &QPushButton::clicked, this, &WorkingTableDialog::chooseCsvFile);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    // Wide enough for the records' columns of a paper, within the screen.
    resize(1100, 700);
}

void WorkingTableDialog::copyToClipboard() {
    QApplication::clipboard()->setText(q(workingTableText(table_)));
}

bool WorkingTableDialog::saveCsv(const QString& path) {
    // The suite's files are CP932; a character without a CP932 form is written as "?".
    const std::string csv = workingTableCsv(table_);
    std::string bytes;
    std::size_t from = 0;
    // Each pass encodes the rest of the text, keeps the bytes returned for the part before the
    // failure, writes "?" for the character that failed and resumes after it. For example, with
    // "ab", an unencodable three-byte character and then "c", the pass keeps "ab" (errorOffset 2),
    // adds "?" and advances 2 + 3 bytes to resume at "c".
    while (from < csv.size()) {
        const EncodeResult encoded = encodeCp932(std::string_view(csv).substr(from));
        bytes += encoded.bytes;
        if (encoded.ok) {
            break;
        }
        bytes += '?';
        // Past the character that has no form (its UTF-8 length from its lead byte).
        const auto lead = static_cast<unsigned char>(csv[from + encoded.errorOffset]);
        // A lead byte below 0xC0 (ASCII or a stray continuation byte) advances one byte, 0xC0–0xDF
        // two, 0xE0–0xEF three, and anything higher four.
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        from += encoded.errorOffset + length;
    }
    const FileWriteStatus status = replaceFile(path.toStdString(), bytes);
    // Any status other than Ok is shown together with the path and the status text, and the dialog
    // stays open.
    if (status != FileWriteStatus::Ok) {
        messages_.show(this, QString::fromUtf8("ファイルに書き込めません: ") + path + " (" +
                                 q(fileWriteStatusText(status)) + ")");
        return false;
    }
    return true;
}

void WorkingTableDialog::chooseCsvFile() {
    // The chooser is opened with open() rather than exec(), so the call returns at once.
    // WA_DeleteOnClose frees the chooser after it closes.
    auto* chooser = new QFileDialog(this, QString::fromUtf8("CSV保存"), QString(),
                                    QString::fromUtf8("CSV (*.csv)"));
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->setDefaultSuffix("csv");
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    // The result of saveCsv is dropped here because saveCsv has already shown the message for any
    // failure.
    connect(chooser, &QFileDialog::fileSelected, this,
            [this](const QString& path) { saveCsv(path); });
    chooser->open();
}

WorkingTableDialog* openWorkingTable(WorkingTable table, const QString& caption, Messages& messages,
                                     QWidget* parent) {
    auto* dialog = new WorkingTableDialog(std::move(table), caption, messages, parent);
    // The dialog deletes itself when closed, so the returned pointer must not be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // WindowModal blocks input to the parent's window while the dialog is up, and show() returns
    // at once instead of running a nested loop.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    return dialog;
}

}  // namespace zavi
