/*
 * Builds the non-repairable program's windows and wires them together. The main window opens a
 * fresh parameter dialog, and accepting that dialog enables the comparison button. The comparison
 * button opens the single model selection dialog. Accepting the selection opens an
 * application-modal chart window that draws the stored parameters with the ticked models. The
 * parameter dialog checks its three boxes through an EntryChain and kChecks, index for index, and
 * closing the main window calls end on the program context.
 */
#include "sysrel/ui/nonrepairable_windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/ui/program_context.h"
#include "common/ui/widget_helpers.h"
#include "sysrel/ui/sysrel_chart_window.h"

namespace zavi {

namespace {

const SysrelChartDescription kChartWindow{
    "Form4", kNonRepairableChartHeight, QSize(640, 400), QRectF(552, 366, 80, 26),
    false,  // prints the chart again on the page
    true,   // "終了(&E)" ends the program
    true,   // "実行(&R)"
    false,  // no version box
};

// The heading of the program's windows, bold and centred over a rule.
void addHeading(QWidget* parent, int width) {
    placedLabel(parent, "Label1", QString::fromUtf8("非修理系モデルのシステム信頼性"),
                QRect(0, 10, width, 24), Qt::AlignCenter)
        ->setFont(captionFont(12, true));
    auto* rule = new QFrame(parent);
    rule->setObjectName("Line1");
    rule->setFrameShape(QFrame::HLine);
    // The rule leaves 16 pixels on each side: for a width of 420 it spans 388 pixels.
    rule->setGeometry(16, 38, width - 32, 4);
}

using Check = SysrelStatus (*)(std::string_view);
// Indexed by box number in checkBox, so the order must follow the labels: unit MTTF, switch
// success percentage, switch MTTF.
constexpr std::array<Check, 3> kChecks{checkUnitMttf, checkSwitchPercent, checkSwitchMttf};

}  // namespace

NonRepairableParameterDialog::NonRepairableParameterDialog(ProgramContext& context, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), context_(context) {
    setObjectName("Form2");
    setWindowTitle(context_.code());
    // Deleted on close, so the main window keeps it only through a QPointer and builds a new
    // dialog for each opening.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(420, 250);
    addHeading(this, 420);
    placedLabel(this, "Label2", QString::fromUtf8("次の値を入力してください"),
                QRect(20, 50, 380, 20))
        ->setFont(captionFont());
    const char* labels[] = {"ユニットのＭＴＴＦ（時間）", "　モデル1　切替成功確率ＰSW（％）",
                            "　モデル2　ＭＴＴＦSW（時間）"};
    const int tops[] = {78, 140, 172};
    placedLabel(this, "Label3", QString::fromUtf8("切替ＳＷの信頼度"), QRect(20, 112, 380, 20))
        ->setFont(captionFont());
    for (int i = 0; i < 3; ++i) {
        // Labels run Label4 to Label6 after the fixed Label2 and Label3, while the boxes are named
        // Text1 to Text3.
        const QByteArray name = "Label" + QByteArray::number(4 + i);
        placedLabel(this, name.constData(), QString::fromUtf8(labels[i]),
                    QRect(20, tops[i], 250, 24), Qt::AlignLeft | Qt::AlignVCenter)
            ->setFont(captionFont());
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        boxes_[i]->setFont(boxFont());
        boxes_[i]->setGeometry(280, tops[i], 120, 24);
    }
    QPushButton* done =
        placedButton(this, QStringLiteral("Command1"), QString::fromUtf8("入力完了"),
                     QRect(150, 208, 120, 30), captionFont());
    // Enter and the final checkAll share checkBox, with the same warn-and-clear behaviour; Enter
    // in the last box moves focus to the done button without pressing it.
    entries_ = new EntryChain(
        {boxes_.begin(), boxes_.end()}, done, [this](int i) { return checkBox(i); }, this);
    connect(done, &QPushButton::clicked, this, &NonRepairableParameterDialog::complete);
}

bool NonRepairableParameterDialog::checkBox(int index) {
    QLineEdit* box = boxes_[static_cast<std::size_t>(index)];
    // The index picks both the box and its check, so it must lie in 0..2 for both arrays.
    const SysrelStatus status = kChecks[static_cast<std::size_t>(index)](box->text().toStdString());
    if (status == SysrelStatus::Ok) {
        return true;
    }
    context_.messages().show(this, toQString(sysrelMessageText(status)), MessageIcon::Warning,
                             context_.code());
    // The emptied, refocused box makes the user retype it, and the false result stops the
    // EntryChain from moving on.
    box->clear();
    box->setFocus();
    return false;
}

void NonRepairableParameterDialog::complete() {
    // checkAll stops at the first failing box, so only one warning appears and the later boxes are
    // not checked.
    if (!entries_->checkAll()) {
        return;
    }
    // The parameters are built from the box texts only after every check has passed; before this,
    // parameters() holds whatever the default was.
    parameters_ =
        nonRepairableParameters(boxes_[0]->text().toStdString(), boxes_[1]->text().toStdString(),
                                boxes_[2]->text().toStdString());
    // accept emits finished with Accepted, which is what the main window's handler tests before
    // copying parameters().
    accept();
}

ModelSelectionDialog::ModelSelectionDialog(ProgramContext& context, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), context_(context) {
    setObjectName("Form3");
    setWindowTitle(context_.code());
    // This dialog, unlike the parameter dialog, has no delete-on-close attribute, so one instance
    // and its ticks last across openings.
    setFixedSize(420, 340);
    addHeading(this, 420);
    placedLabel(this, "Label2", QString::fromUtf8("ここでは次のグラフが作図できます。"),
                QRect(30, 50, 360, 20))
        ->setFont(captionFont());
    placedLabel(this, "Label3", QString::fromUtf8("グラフにするものを選択してください。"),
                QRect(30, 72, 360, 20))
        ->setFont(captionFont());
    for (int i = 0; i < kNonRepairableModelCount; ++i) {
        // Rows are 30 pixels apart starting at 104: the third model, i = 2, sits at 164.
        const int top = 104 + 30 * i;
        const QByteArray name = "Label" + QByteArray::number(4 + i);
        placedLabel(this, name.constData(), toQString(nonRepairableModels()[i].choice),
                    QRect(50, top, 290, 24), Qt::AlignLeft | Qt::AlignVCenter)
            ->setFont(captionFont());
        checks_[i] = new QCheckBox(this);
        // Check box names start from Check1_0, while the matching labels start from Label4.
        checks_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        checks_[i]->setGeometry(350, top, 24, 24);
    }
    QPushButton* show = placedButton(this, QStringLiteral("Command1"), QString::fromUtf8("表 示"),
                                     QRect(160, 290, 100, 30), captionFont());
    connect(show, &QPushButton::clicked, this, &ModelSelectionDialog::show_);
}

std::array<bool, kNonRepairableModelCount> ModelSelectionDialog::selected() const {
    // Value-initialised, so every entry starts false before the ticks are read.
    std::array<bool, kNonRepairableModelCount> ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        ticked[i] = checks_[i]->isChecked();
    }
    return ticked;
}

void ModelSelectionDialog::show_() {
    const auto ticked = selected();
    // With no tick at all the dialog stays open with a warning, so accept, and with it openChart,
    // runs only when at least one model is ticked.
    if (std::find(ticked.begin(), ticked.end(), true) == ticked.end()) {
        context_.messages().show(this, toQString(sysrelMessageText(SysrelStatus::NothingSelected)),
                                 MessageIcon::Warning, context_.code());
        return;
    }
    accept();
}

NonRepairableMainWindow::NonRepairableMainWindow(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName("Form1");
    setWindowTitle(context_.code());
    auto* area = new QWidget(this);
    setCentralWidget(area);
    addHeading(area, 345);
    QPushButton* enter =
        placedButton(area, QStringLiteral("Command1"), QString::fromUtf8("パラメータの入力"),
                     QRect(70, 56, 205, 30), captionFont());
    compare_ =
        placedButton(area, QStringLiteral("Command2"), QString::fromUtf8("信頼度による比較図"),
                     QRect(70, 94, 205, 30), captionFont());
    // Kept disabled until a parameter dialog is accepted, so a comparison is never requested
    // without parameters.
    compare_->setEnabled(false);
    QPushButton* quitButton =
        placedButton(area, QStringLiteral("Command3"), QString::fromUtf8("終　　了"),
                     QRect(70, 132, 205, 30), captionFont());
    connect(enter, &QPushButton::clicked, this, &NonRepairableMainWindow::enterParameters);
    connect(compare_, &QPushButton::clicked, this, &NonRepairableMainWindow::compare);
    connect(quitButton, &QPushButton::clicked, this, &QWidget::close);

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // Created once and parented to the window; its accepted signal is the only route to openChart.
    selection_ = new ModelSelectionDialog(context_, this);
    connect(selection_, &QDialog::accepted, this, &NonRepairableMainWindow::openChart);
    // The fixed height is the 176-pixel button area plus the menu bar's size hint.
    setFixedSize(345, 176 + menuBar()->sizeHint().height());
}

NonRepairableMainWindow::~NonRepairableMainWindow() = default;

void NonRepairableMainWindow::enterParameters() {
    // Only one parameter dialog at a time and none while a chart is visible; the QPointer reads
    // null once the dialog is destroyed.
    if (parameterDialog_ || chartOpen()) {
        return;
    }
    // Opening the dialog withdraws the parameters until it is completed.
    compare_->setEnabled(false);
    parameterDialog_ = new NonRepairableParameterDialog(context_, this);
    connect(parameterDialog_, &QDialog::finished, this, [this](int result) {
        // Parameters are copied only on acceptance. A rejected or frame-closed dialog leaves
        // compare_ disabled, because it was disabled when the dialog opened.
        if (result == QDialog::Accepted && parameterDialog_) {
            parameters_ = parameterDialog_->parameters();
            compare_->setEnabled(true);
            compare_->setFocus();
        }
        // Cleared for every result so that the next enterParameters call can open a new dialog.
        parameterDialog_ = nullptr;  // deleted later
    });
    parameterDialog_->open();
}

void NonRepairableMainWindow::compare() {
    // The enabled test makes a direct call to compare follow the same rule as the button.
    if (!compare_->isEnabled() || chartOpen() || selection_->isVisible()) {
        return;
    }
    selection_->open();
}

void NonRepairableMainWindow::openChart() {
    // The drawing lambda captures copies of the parameters and ticks as they are when the chart
    // opens.
    const NonRepairableParameters parameters = parameters_;
    const auto selected = selection_->selected();
    chart_ = new SysrelChartWindow(
        context_, kChartWindow,
        [parameters, selected](DrawingSurface& s) {
            drawNonRepairableChart(s, parameters, selected);
        },
        this);
    // Shown as a top-level window although parented to the main window, and application-modal so
    // the other windows can't be used while it is shown.
    chart_->setWindowFlag(Qt::Window);
    chart_->setWindowModality(Qt::ApplicationModal);
    // The chart's exit request closes the main window, whose closeEvent then calls end on the
    // context.
    connect(chart_, &SysrelChartWindow::exitRequested, this, &QWidget::close);
    chart_->showChart();
}

void NonRepairableMainWindow::closeEvent(QCloseEvent* event) {
    // end is called on the context before the normal QMainWindow close handling runs.
    context_.end();
    QMainWindow::closeEvent(event);
}

}  // namespace zavi
