/*
 * Builds the k-out-of-n comparison program. The main window lists unit counts from kMinimumUnits
 * to kMaximumUnits, and its compare button opens one long-lived range dialog. Accepting that
 * dialog hides the main window and opens a chart window drawing the chart for the chosen count and
 * the selected range's lower end. When the chart reports closed, the pointer is dropped and the
 * main window is shown again. Closing the main window calls end on the context.
 */
#include "sysrel/ui/redundancy_windows.h"

#include <QCloseEvent>
#include <QFrame>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "common/ui/program_context.h"
#include "common/ui/widget_helpers.h"
#include "sysrel/core/active_redundancy.h"
#include "sysrel/ui/sysrel_chart_window.h"

namespace zavi {

namespace {

// With the exit entry disabled, leaving the chart only brings back the main window through the
// chart's closed signal.
const SysrelChartDescription kChartWindow{
    "Zv030102", kRedundancyChartHeight, QSize(640, 400), QRectF(552, 366, 80, 26),
    false,  // prints the chart again on the page
    false,  // "終了(&E)" disabled
    true,   // "実行(&R)"
    false,  // no version box
};

}  // namespace

RedundancyRangeDialog::RedundancyRangeDialog(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
    setObjectName("Zv030104");
    // The title is a fixed string here, while the main window takes its title from the context.
    setWindowTitle(QStringLiteral("ZAVI0301"));
    setFixedSize(330, 250);
    placedLabel(this, "Label1", QString::fromUtf8("ユニットの信頼度の表示区間を指定してください"),
                QRect(10, 12, 310, 24), Qt::AlignCenter)
        ->setFont(captionFont(10.5));
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    list_->setFont(boxFont());
    list_->setGeometry(105, 45, 120, 130);
    for (const UnitReliabilityRange& range : unitReliabilityRanges()) {
        list_->addItem(toQString(range.item));
    }
    // Row 0 is current from the start, so lowerEnd has an item to read even if the user selects
    // nothing.
    list_->setCurrentRow(0);
    QPushButton* run = placedButton(this, QStringLiteral("Command1"), QString::fromUtf8("実　行"),
                                    QRect(115, 192, 100, 32), captionFont());
    // Only this button accepts; closing by the frame rejects, and openChart is connected to
    // accepted alone.
    connect(run, &QPushButton::clicked, this, &QDialog::accept);
}

float RedundancyRangeDialog::lowerEnd() const {
    // currentRow is -1 when there is no current item; clamping to 0 reads the first range instead
    // of indexing at -1.
    const int row = std::max(0, list_->currentRow());
    return unitReliabilityRanges()[static_cast<std::size_t>(row)].low;
}

RedundancyMainWindow::RedundancyMainWindow(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName("Zv030101");
    setWindowTitle(context_.code());
    auto* area = new QWidget(this);
    setCentralWidget(area);

    placedLabel(area, "Label1", QString::fromUtf8("非修理系常用冗長システムの信頼性比較"),
                QRect(0, 12, 338, 24), Qt::AlignCenter)
        ->setFont(captionFont(12, true));
    auto* rule = new QFrame(area);
    rule->setObjectName("Line1");
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(16, 40, 306, 4);
    placedLabel(area, "Label2", QString::fromUtf8("（寿命分布を想定しない場合)"),
                QRect(0, 48, 338, 20), Qt::AlignCenter)
        ->setFont(captionFont());
    placedLabel(area, "Label3", QString::fromUtf8("ユニットの個数"), QRect(60, 84, 110, 22),
                Qt::AlignRight | Qt::AlignVCenter)
        ->setFont(captionFont());
    list_ = new QListWidget(area);
    list_->setObjectName("List");
    list_->setFont(boxFont());
    list_->setGeometry(180, 84, 60, 112);
    for (int n = kMinimumUnits; n <= kMaximumUnits; ++n) {
        list_->addItem(QString::number(n));
    }
    // Row 0 is current from the start, so units() begins at kMinimumUnits.
    list_->setCurrentRow(0);
    QPushButton* compareButton =
        placedButton(area, QStringLiteral("Command1"), QString::fromUtf8("信頼度による比較図"),
                     QRect(20, 208, 170, 32), captionFont());
    QPushButton* quitButton =
        placedButton(area, QStringLiteral("Command3"), QString::fromUtf8("終　　了"),
                     QRect(210, 208, 108, 32), captionFont());
    connect(compareButton, &QPushButton::clicked, this, &RedundancyMainWindow::compare);
    connect(quitButton, &QPushButton::clicked, this, &QWidget::close);

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // One dialog for the program's life, so that it keeps its selection.
    range_ = new RedundancyRangeDialog(this);
    // Application-modal, so the main window can't be used while the range dialog is open.
    range_->setWindowModality(Qt::ApplicationModal);
    connect(range_, &QDialog::accepted, this, &RedundancyMainWindow::openChart);
    setFixedSize(338, 250 + menuBar()->sizeHint().height());
}

RedundancyMainWindow::~RedundancyMainWindow() = default;

int RedundancyMainWindow::units() const {
    // Row r stands for kMinimumUnits + r units, and with no current row the count falls back to
    // kMinimumUnits.
    return kMinimumUnits + std::max(0, list_->currentRow());
}

void RedundancyMainWindow::compare() {
    // A second range dialog or chart is refused while one is visible.
    if ((chart_ && chart_->isVisible()) || range_->isVisible()) {
        return;
    }
    range_->open();
}

void RedundancyMainWindow::openChart() {
    const int n = units();
    const float rl = range_->lowerEnd();
    // The main window is hidden while the chart is up, and the closed handler shows it again.
    hide();
    // No parent is passed here, unlike the non-repairable chart; the count and the lower end are
    // captured by value.
    chart_ = new SysrelChartWindow(context_, kChartWindow,
                                   [n, rl](DrawingSurface& s) { drawRedundancyChart(s, n, rl); });
    connect(chart_, &SysrelChartWindow::closed, this, [this] {
        chart_ = nullptr;  // deleted later; a new chart may open at once
        show();
    });
    chart_->showChart();
}

void RedundancyMainWindow::closeEvent(QCloseEvent* event) {
    context_.end();
    QMainWindow::closeEvent(event);
}

}  // namespace zavi
