/*
 * Runs the spare-parts simulation from a shared input window with five boxes. Each "実行" rechecks
 * every box in order through checkSpareField. The first run then asks for the seed in a modal
 * dialog and loads it into the congruential generator; later runs use the generator as it stands.
 * simulate computes the result, draws it on the context's surface and shows it in a chart window.
 * That window's retry closes it and returns to the input window, and its "終了" ends the program.
 */
#include "simulation/ui/spare_parts_windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/ui/program_context.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "simulation/ui/simulation_chart_window.h"

namespace zavi {

namespace {

// Shared by the heading of the input window and the heading of the seed dialog.
const char* const kHeading = "★★★　予備品の個数シミュレーション　★★★";

}  // namespace

SpareSeedDialog::SpareSeedDialog(ProgramContext& context, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), context_(context) {
    setObjectName("ZV040403");
    setWindowTitle(context.code());
    setFixedSize(520, 220);
    QLabel* heading = placedLabel(this, "Label1", QString::fromUtf8(kHeading),
                                  QRect(0, 20, 520, 30), Qt::AlignCenter);
    heading->setFont(captionFont(12, true));
    setTextColor(heading, QColor(0, 0, 128));
    QLabel* prompt = placedLabel(this, "Label2", QString::fromUtf8("乱数の初期値を入力して下さい"),
                                 QRect(40, 76, 260, 26), Qt::AlignLeft | Qt::AlignVCenter);
    prompt->setFont(captionFont(11));
    box_ = new QLineEdit(this);
    box_->setObjectName("Text1");
    box_->setGeometry(310, 76, 160, 26);
    box_->setFont(boxFont(11));
    box_->setAlignment(Qt::AlignRight);
    selectAllOnFocus(box_);
    box_->installEventFilter(this);
    QPushButton* run = placedButton(this, "Command1", QString::fromUtf8("実　行"),
                                    QRect(110, 146, 120, 32), captionFont(11));
    QPushButton* cancel = placedButton(this, "Command2", QString::fromUtf8("キャンセル"),
                                       QRect(290, 146, 120, 32), captionFont(11));
    // The button and Enter in the box both go through confirm, so a seed is accepted only after
    // checkSpareSeed returns Ok.
    connect(run, &QPushButton::clicked, this, &SpareSeedDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool SpareSeedDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter is taken only from the seed box, and it is always consumed there.
    if (watched == box_ && isEnterKey(event)) {
        confirm();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SpareSeedDialog::confirm() {
    const SpareSeedCheck check = checkSpareSeed(box_->text().toStdString());
    if (check.status != SimulationStatus::Ok) {
        context_.messages().show(this, toQString(simulationMessage(check.status)),
                                 MessageIcon::Warning, emptyCaption());
        // The dialog stays open with the rejected text still in the box.
        box_->setFocus();
        return;
    }
    // The seed is stored before accept so that the accepted handler can read it.
    seed_ = check.seed;
    accept();
}

SparePartsProgram::SparePartsProgram(ProgramContext& context)
    : QObject(&context), context_(context) {
    input_ = new SimulationInputWindow(
        context_, QString::fromUtf8(kHeading),
        {QString::fromUtf8("機器の動作時間"), QString::fromUtf8("機器に使われている当該部品の個数"),
         QString::fromUtf8("当該部品の故障率 (FIT)"), QString::fromUtf8("予備品の品切れ率 (%)"),
         QString::fromUtf8("試行回数")});
    // Closing the input window deletes it; the context ends through its closeEvent.
    input_->setAttribute(Qt::WA_DeleteOnClose);
    // The input window calls this on Enter in a box, passing the 0-based index that is also cast
    // to the SpareField.
    input_->checkBox = [this](int box) { return checkField(box); };
    connect(input_, &SimulationInputWindow::runRequested, this, &SparePartsProgram::run);
}

SparePartsProgram::~SparePartsProgram() = default;

void SparePartsProgram::start() {
    input_->show();
    input_->box(0)->setFocus();
}

bool SparePartsProgram::checkField(int box) {
    // values_ is passed to every check and is what simulate runs on; nothing else in this file
    // fills it.
    const SimulationStatus status = checkSpareField(
        static_cast<SpareField>(box), input_->box(box)->text().toStdString(), values_);
    if (status != SimulationStatus::Ok) {
        // The text stays for the user to mend.
        context_.messages().show(input_, toQString(simulationMessage(status)), MessageIcon::Warning,
                                 emptyCaption());
        input_->box(box)->setFocus();
        return false;
    }
    return true;
}

void SparePartsProgram::run() {
    // "実行" is ignored while a result window or the seed dialog is still open; both pointers become
    // null once those windows are deleted on close.
    if (result_ || seedDialog_) {
        return;
    }
    // Checking stops at the first failing box, which shows its message and keeps the focus.
    for (int box = 0; box < input_->boxCount(); ++box) {
        if (!checkField(box)) {
            return;
        }
    }
    // The seed is asked for once per program run; retries go on from the generator's current state
    // instead of restarting the sequence.
    if (seeded_) {
        simulate();
        return;
    }
    seedDialog_ = new SpareSeedDialog(context_, input_);
    seedDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(seedDialog_, &QDialog::accepted, this, [this] {
        generator_.setState(seedDialog_->seed());
        seeded_ = true;
        simulate();
    });
    // open() makes the dialog window-modal over the input window and returns at once. The run
    // continues from the accepted handler, and a cancel leaves seeded_ false, so the next "実行"
    // asks again.
    seedDialog_->open();
    seedDialog_->box()->setFocus();
}

void SparePartsProgram::simulate() {
    last_ = simulateSpareParts(values_, generator_);
    // The input window stays hidden until returnAfter shows it again.
    input_->hide();
    result_ = new SimulationChartWindow(context_);
    SimulationChartWindow* window = result_;
    QPushButton* retry =
        window->addButton("Command1", QString::fromUtf8("再試行"), QRectF(424, 344, 88, 28));
    QPushButton* quit =
        window->addButton("Command2", QString::fromUtf8("終了"), QRectF(528, 344, 88, 28));
    connect(retry, &QPushButton::clicked, window, &QWidget::close);
    connect(quit, &QPushButton::clicked, window, &SimulationChartWindow::endProgram);
    QMenu* file = window->addFileMenu(QString::fromUtf8("印刷(&P)"));
    file->addSeparator();
    window->addExitItem(file);
    QMenu* runMenu = window->menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
    QAction* again = runMenu->addAction(QString::fromUtf8("再試行(&S)"));
    again->setObjectName("mnuRetry");
    connect(again, &QAction::triggered, window, &QWidget::close);
    // Connected before the window can close, so a close by retry, by the menu or by the close box
    // brings back the input window unless the end flag is set.
    input_->returnAfter(window);
    // Drawn on the context's surface, which the window's view shows; refreshNow then paints it at
    // once after show.
    drawSpareParts(context_.surface(), last_);
    window->show();
    window->refreshNow();
}

}  // namespace zavi
