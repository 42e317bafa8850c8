/*
 * Holds three reliability simulations built on MttfProgramBase. The base builds the input window,
 * shows refusals, takes the chart heading from the context's clock, and opens a result window with
 * retry and quit. The k-out-of-n program first collects each unit's MTTF in the modal
 * UnitMttfDialog, and the standby program simulates straight away. The repairable program runs
 * under RepairableRunDialog, which is its progress monitor and can cancel it, then shows a result
 * window that switches between two charts.
 */
#include "simulation/ui/mttf_windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/core/number_text.h"
#include "common/ui/program_context.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

namespace {

// Pending events run at most this often during a long run, so "中止" answers at once without
// the event processing dominating the run.
constexpr qint64 kEventInterval = 20;  // ms

QString stars(const char* title) {
    return QString::fromUtf8("★★★　") + QString::fromUtf8(title) + QString::fromUtf8("　★★★");
}

// Text made only of whitespace counts as blank.
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

}  // namespace

// ---- the unit MTTF dialog -----------------------------------------------------------------------

UnitMttfDialog::UnitMttfDialog(ProgramContext& context, int units, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags),
      context_(context),
      units_(units),
      values_(std::size_t(kMaxUnits), 0),
      flags_(std::size_t(kMaxUnits), false) {
    // values_ and flags_ always hold kMaxUnits entries, whatever the unit count. Rows for units
    // beyond units are hidden or disabled. The rows fill columns of ten, 290 pixels apart: unit 13
    // is in column 1 at y = 56 + 30·2 = 116.
    setObjectName("ZV050102");
    setWindowTitle(context.code());
    setFixedSize(600, 420);
    QLabel* title =
        placedLabel(this, "Label0", QString::fromUtf8(" ユニットのＭＴＴＦ（時間）入力"),
                    QRect(0, 12, 600, 30), Qt::AlignCenter);
    title->setFont(captionFont(12, true));
    for (int u = 1; u <= kMaxUnits; ++u) {
        const int column = (u - 1) / 10;
        const int y = 56 + 30 * ((u - 1) % 10);
        // arg(u, 2) pads to two characters, so unit 7 reads " 7".
        const QString caption = QStringLiteral("%1").arg(u, 2) + QString::fromUtf8("番目ユニット");
        const QByteArray name = "Label" + QByteArray::number(u);
        QLabel* label = placedLabel(this, name.constData(), caption,
                                    QRect(24 + 290 * column, y, 130, 24), Qt::AlignLeft);
        label->setFont(captionFont(10.5));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(u));
        box->setGeometry(160 + 290 * column, y, 110, 24);
        box->setAlignment(Qt::AlignRight);
        selectAllOnFocus(box);
        box->installEventFilter(this);
        const bool enabled = u <= units;
        label->setEnabled(enabled);
        box->setVisible(enabled);
        labels_.push_back(label);
        boxes_.push_back(box);
    }
    done_ = placedButton(this, "Command1", QString::fromUtf8("入力終了"), QRect(240, 366, 120, 32),
                         captionFont(11));
    connect(done_, &QPushButton::clicked, this, &UnitMttfDialog::finish);
}

// The flag is cleared first, so a blank or refused box counts as not entered. A blank box fails
// without a message; a refused one shows its message, is emptied and keeps the focus.
bool UnitMttfDialog::checkRow(int unit) {
    QLineEdit* box = boxes_[std::size_t(unit - 1)];
    flags_[std::size_t(unit - 1)] = false;
    if (isBlank(box->text())) {
        return false;
    }
    double value = 0;
    const SimulationStatus status = checkMttf(box->text().toStdString(), value);
    if (status != SimulationStatus::Ok) {
        context_.messages().show(this, toQString(simulationMessage(status)));
        box->clear();
        box->setFocus();
        return false;
    }
    values_[std::size_t(unit - 1)] = value;
    flags_[std::size_t(unit - 1)] = true;
    return true;
}

// Enter on a box checks that row and, on success, moves focus to the next unit's box, or to "入力終了"
// after the last unit. Enter is consumed either way, even when the row fails.
bool UnitMttfDialog::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event)) {
        const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
        if (found != boxes_.end()) {
            const int unit = int(found - boxes_.begin()) + 1;
            if (checkRow(unit)) {
                if (unit < units_) {
                    boxes_[std::size_t(unit)]->setFocus();
                } else {
                    done_->setFocus();
                }
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Walks the units in order. The first blank box takes focus without a message, and the dialog is
// accepted only when every row passes checkRow.
void UnitMttfDialog::finish() {
    for (int u = 1; u <= units_; ++u) {
        QLineEdit* box = boxes_[std::size_t(u - 1)];
        if (isBlank(box->text())) {
            box->setFocus();
            return;
        }
        if (!checkRow(u)) {
            if (!isBlank(box->text())) {
                context_.messages().show(
                    this,
                    labels_[std::size_t(u - 1)]->text() + QString::fromUtf8("が入力されていません"),
                    MessageIcon::Information);
            }
            box->setFocus();
            return;
        }
    }
    accept();
}

// Returns nothing unless each of the first units_ flags is set; otherwise it returns the first
// units_ values.
std::optional<std::vector<double>> UnitMttfDialog::values() const {
    for (int u = 1; u <= units_; ++u) {
        if (!flags_[std::size_t(u - 1)]) {
            return std::nullopt;
        }
    }
    return std::vector<double>(values_.begin(), values_.begin() + units_);
}

// ---- the shared frame ---------------------------------------------------------------------------

MttfProgramBase::MttfProgramBase(ProgramContext& context, const char* title,
                                 const QStringList& labels, const QString& button)
    : QObject(&context), context_(context), title_(QString::fromUtf8(title)) {
    input_ = new SimulationInputWindow(context_, stars(title), labels);
    // Derives the window name from the program code, so a code like ZAVI0501 gives ZV050101.
    input_->setObjectName(context.code().replace("ZAVI", "ZV") + "01");
    input_->setAttribute(Qt::WA_DeleteOnClose);
    input_->useSingleButton(button);
}

void MttfProgramBase::start() {
    input_->show();
    input_->box(0)->setFocus();
}

// Passes Ok through. Any other status is shown with the given icon and an empty caption, and the
// box is emptied and keeps the focus.
bool MttfProgramBase::accept(int box, SimulationStatus status, MessageIcon icon) {
    if (status == SimulationStatus::Ok) {
        return true;
    }
    context_.messages().show(input_, toQString(simulationMessage(status)), icon, emptyCaption());
    input_->box(box)->clear();
    input_->box(box)->setFocus();
    return false;
}

// The date comes from the context's clock, not from the system clock directly.
ChartHeading MttfProgramBase::heading() const {
    const QDateTime now =
        QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           context_.clock().now().time_since_epoch())
                                           .count());
    return {context_.code().toStdString(), title_.toStdString(),
            now.toString("yyyy/MM/dd").toStdString()};
}

// Hides the input window and builds the result window without showing it; the caller draws and
// then shows it.
SimulationChartWindow* MttfProgramBase::openResult(const char* objectName) {
    input_->hide();
    result_ = new SimulationChartWindow(context_);
    SimulationChartWindow* window = result_;
    window->setObjectName(QString::fromLatin1(objectName));
    QPushButton* retry =
        window->addButton("Command1", QString::fromUtf8("再試行"), QRectF(232, 376, 80, 20));
    QPushButton* quit =
        window->addButton("Command2", QString::fromUtf8("終了"), QRectF(328, 376, 80, 20));
    connect(retry, &QPushButton::clicked, window, &QWidget::close);
    connect(quit, &QPushButton::clicked, window, &SimulationChartWindow::endProgram);
    QMenu* file = window->addFileMenu(QString::fromUtf8("画面COPY(&P)"));
    file->addSeparator();
    window->addExitItem(file);
    input_->returnAfter(window);
    return window;
}

// ---- ZAVI0501 -----------------------------------------------------------------------------------

KOutOfNProgram::KOutOfNProgram(ProgramContext& context)
    : MttfProgramBase(context, "（ｋ／ｎ）常用冗長システムのＭＴＴＦ",
                      {QString::fromUtf8("接続ユニットの総数"),
                       QString::fromUtf8("最小動作ユニット数"), QString::fromUtf8("試行回数")},
                      QString::fromUtf8("ユニットのＭＴＴＦ（時間）入力")) {
    input_->checkBox = [this](int box) { return checkField(box); };
    connect(input_, &SimulationInputWindow::runRequested, this, &KOutOfNProgram::run);
}

// A blank box fails here without a message; run reports it. The box index is cast to KOutOfNField,
// so box order must match that enum.
bool KOutOfNProgram::checkField(int box) {
    const QString text = input_->box(box)->text();
    if (isBlank(text)) {
        return false;
    }
    return accept(box,
                  checkKOutOfNField(static_cast<KOutOfNField>(box), text.toStdString(), values_));
}

// Ignored while a result window or the unit dialog is open. After the three boxes pass, the dialog
// gets values_.units rows. On finishing, either the incomplete input is reported or the MTTFs are
// stored and the simulation runs.
void KOutOfNProgram::run() {
    if (result_ || dialog_) {
        return;
    }
    for (int box = 0; box < 3; ++box) {
        if (!checkField(box)) {
            if (isBlank(input_->box(box)->text())) {
                context_.messages().show(
                    input_,
                    input_->findChild<QLabel*>(QStringLiteral("Label%1").arg(box + 1))->text() +
                        QString::fromUtf8("が入力されていません"),
                    MessageIcon::Warning, emptyCaption());
                input_->box(box)->setFocus();
            }
            return;
        }
    }
    dialog_ = new UnitMttfDialog(context_, values_.units, input_);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QDialog::finished, this, [this] {
        const auto mttf = dialog_->values();
        if (!mttf) {
            context_.messages().show(input_, input_->runButton()->text() +
                                                 QString::fromUtf8("の入力が完了していません"));
            return;
        }
        values_.mttf = *mttf;
        simulate();
    });
    dialog_->open();
    dialog_->box(1)->setFocus();
}

// The result is computed before the window opens. This program alone adds a "実行(&R)" menu with a
// close item.
void KOutOfNProgram::simulate() {
    last_ = simulateKOutOfN(values_, context_.random());
    SimulationChartWindow* window = openResult("ZV050103");
    QAction* close = window->menuBar()
                         ->addMenu(QString::fromUtf8("実行(&R)"))
                         ->addAction(QString::fromUtf8("閉じる(&C)"));
    close->setObjectName("mnuClose");
    connect(close, &QAction::triggered, window, &QWidget::close);
    drawKOutOfN(context_.surface(), values_, last_, heading());
    window->show();
    window->refreshNow();
}

// ---- ZAVI0502 -----------------------------------------------------------------------------------

StandbyProgram::StandbyProgram(ProgramContext& context)
    : MttfProgramBase(
          context, "非修理系待機冗長システムのＭＴＴＦ",
          {QString::fromUtf8("ユニット１のＭＴＴＦ（動作時）［時間］"),
           QString::fromUtf8("ユニット２のＭＴＴＦ（動作時）［時間］"),
           QString::fromUtf8("ユニット２のＭＴＴＦ（待機時）［時間］"),
           QString::fromUtf8("スイッチの切替成功確率　［％］"), QString::fromUtf8("試行回数")},
          QString::fromUtf8("スタート")) {
    input_->checkBox = [this](int box) { return checkField(box); };
    connect(input_, &SimulationInputWindow::runRequested, this, &StandbyProgram::run);
}

// There is no blank test here; every box's text goes straight to checkStandbyField.
bool StandbyProgram::checkField(int box) {
    return accept(box, checkStandbyField(static_cast<StandbyField>(box),
                                         input_->box(box)->text().toStdString(), values_));
}

// The five boxes are checked in order, the first refusal stops, and the simulation then runs
// synchronously before the window opens.
void StandbyProgram::run() {
    if (result_) {
        return;
    }
    for (int box = 0; box < 5; ++box) {
        if (!checkField(box)) {
            return;
        }
    }
    last_ = simulateStandby(values_, context_.random());
    SimulationChartWindow* window = openResult("ZV050203");
    drawStandby(context_.surface(), values_, last_, heading());
    window->show();
    window->refreshNow();
}

// ---- ZAVI0503 -----------------------------------------------------------------------------------

RepairableRunDialog::RepairableRunDialog(ProgramContext& context, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), context_(context) {
    // The one button does two jobs: while running it requests a cancel and disables itself, and
    // after offerClose it emits closeRequested.
    setObjectName("ZV050303");
    setWindowTitle(context.code());
    setFixedSize(360, 200);
    QLabel* title = placedLabel(this, "Label1", QString::fromUtf8("シミュレーション実行中"),
                                QRect(0, 12, 360, 28), Qt::AlignCenter);
    title->setFont(captionFont(12, true));
    time_ = placedLabel(this, "Label2", {}, QRect(0, 44, 360, 24), Qt::AlignCenter);
    trial_ = placedLabel(this, "Label3", {}, QRect(0, 72, 360, 24), Qt::AlignCenter);
    failures_ = placedLabel(this, "Label4", {}, QRect(0, 100, 360, 24), Qt::AlignCenter);
    for (QLabel* label : {time_, trial_, failures_}) {
        label->setFont(captionFont(11));
    }
    stop_ = placedButton(this, "Command1", QString::fromUtf8("中止"), QRect(130, 144, 100, 32),
                         captionFont(11));
    connect(stop_, &QPushButton::clicked, this, [this] {
        if (running_) {
            cancelled_ = true;
            stop_->setEnabled(false);
        } else {
            emit closeRequested();
        }
    });
    sinceEvents_.start();
}

// Shows the wall-clock time, not the context clock. trial counts from zero, so trial 0 reads
// 試行1回目, while failures is shown as given.
void RepairableRunDialog::show(std::int64_t trial, std::int64_t failures) {
    const QDateTime now =
        QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count());
    time_->setText(now.toString("HH:mm:ss"));
    trial_->setText(QString::fromUtf8("試行") +
                    toQString(formatPicture(double(trial + 1), "###0")) +
                    QString::fromUtf8("回目"));
    failures_->setText(QString::fromUtf8("システム故障") +
                       toQString(formatPicture(double(failures), "###0")) +
                       QString::fromUtf8("回目"));
}

// Forwards with a failure count of 0.
bool RepairableRunDialog::proceed(std::int64_t done, std::int64_t total) {
    return proceedWithin(done, total, 0);
}

// Updates the labels and processes events at most every kEventInterval ms. The third argument is
// shown as the failure count. Returns false once "中止" was pressed.
bool RepairableRunDialog::proceedWithin(std::int64_t done, std::int64_t, std::int64_t step) {
    if (sinceEvents_.elapsed() >= kEventInterval) {
        show(done, step);
        QCoreApplication::processEvents();
        sinceEvents_.restart();
    }
    return !cancelled_;
}

// Ends the running state, so the button now closes the dialog and the title bar can close it too.
void RepairableRunDialog::offerClose() {
    running_ = false;
    stop_->setText(QString::fromUtf8("閉じる"));
    stop_->setEnabled(true);
}

void RepairableRunDialog::closeEvent(QCloseEvent* event) {
    // While "中止" shows, the title bar does not close the window.
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

RepairableProgram::RepairableProgram(ProgramContext& context)
    : MttfProgramBase(
          context, "修理系２並列冗長システムの信頼性",
          {QString::fromUtf8("＃ 1 ユニットのＭＴＴＦ（時間）"),
           QString::fromUtf8("＃ 2 ユニットのＭＴＴＦ（時間）"),
           QString::fromUtf8("＃ 1 ユニットのＭＴＴＲ（分）"),
           QString::fromUtf8("＃ 2 ユニットのＭＴＴＲ（分）"), QString::fromUtf8("試 行 回 数"),
           QString::fromUtf8("打切りシステム故障数／試行")},
          QString::fromUtf8("スタート")) {
    input_->checkBox = [this](int box) { return checkField(box); };
    connect(input_, &SimulationInputWindow::runRequested, this, &RepairableProgram::run);
}

bool RepairableProgram::checkField(int box) {
    return accept(box,
                  checkRepairableField(static_cast<RepairableField>(box),
                                       input_->box(box)->text().toStdString(), values_),
                  MessageIcon::Information);
}

// Ignored while a result window or the progress dialog exists. The progress dialog has no parent
// and deletes itself on close. Its closeRequested brings the input window back.
void RepairableProgram::run() {
    if (result_ || progress_) {
        return;
    }
    for (int box = 0; box < 6; ++box) {
        if (!checkField(box)) {
            return;
        }
    }
    input_->hide();
    progress_ = new RepairableRunDialog(context_, nullptr);
    RepairableRunDialog* progress = progress_;
    progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(progress, &RepairableRunDialog::closeRequested, this, [this, progress] {
        progress->close();
        input_->show();
        input_->box(0)->setFocus();
    });
    // Qualified because the class's own show(trial, failures) hides QDialog::show().
    progress->QDialog::show();
    // Lets the dialog paint before the blocking simulation starts.
    QCoreApplication::processEvents();
    last_ = simulateRepairable(values_, context_.random(), progress);
    // A cancelled run leaves the dialog open with "閉じる", which returns to the input window.
    if (last_.cancelled) {
        progress->offerClose();
        return;
    }
    progress->offerClose();
    progress->close();
    // The first screen is availability; "次画面へ" toggles between the two charts.
    reliability_ = false;
    SimulationChartWindow* window = openResult("ZV050303");
    window->resize(800, 560);
    window->move(0, 0);
    QPushButton* next =
        window->addButton("Command3", QString::fromUtf8("次画面へ"), QRectF(136, 376, 80, 20));
    connect(next, &QPushButton::clicked, this, [this] {
        reliability_ = !reliability_;
        drawScreen();
    });
    drawScreen();
    window->show();
}

// Redraws the current chart with the heading's star counts and repaints only while the result
// window still exists.
void RepairableProgram::drawScreen() {
    ChartHeading h = heading();
    h.leftStars = 15;
    h.rightStars = 60;
    if (reliability_) {
        drawRepairableReliability(context_.surface(), values_, last_, h);
    } else {
        drawRepairableAvailability(context_.surface(), values_, last_, h);
    }
    if (result_) {
        result_->refreshNow();
    }
}

}  // namespace zavi
