/*
 * Wires the electromigration lifetime simulation to two windows. The input window's five boxes are
 * read into values_ by checkBox, and "実 行" opens the chart window and runs
 * simulateElectromigration straight away. During the run a LiveMonitor is called back; it repaints
 * the shared surface and four labels and pumps events, and it stops the run once the chart window
 * is gone. Afterwards the chart shows either an error report that ends the program on a key or
 * click, or the question, the buttons and the save action. Closing the chart returns to the input
 * window unless the program is ending.
 */
#include "simulation/ui/electromigration_windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>

#include "common/core/number_text.h"
#include "common/ui/program_context.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "workbench/core/data_status.h"

namespace zavi {

namespace {

// Maps a box index to the field readElectromigrationField parses. checkBox indexes it by box
// number, so the order must match the input window's boxes: width, length, grain size, sigma,
// wires.
constexpr std::array<ElectromigrationField, 5> kFields{
    ElectromigrationField::Width, ElectromigrationField::Length, ElectromigrationField::GrainSize,
    ElectromigrationField::Sigma, ElectromigrationField::Wires};
// The boxes "実 行" checks, in this order (sigma has no rule).
constexpr std::array<int, 4> kCheckedAtRun{0, 1, 2, 4};
// While a wire is tested its drawing and labels are refreshed at every step, so the voids can be
// watched growing; a wire whose refresh takes longer than kCheapRefresh (tens of thousands of
// segments) is refreshed every kRedrawMilliseconds instead.
constexpr qint64 kCheapRefresh = 10;
// For example, with a last refresh of 25 ms, a step that arrives 30 ms after that refresh is
// skipped, and the first step at 40 ms or later is drawn.
constexpr qint64 kRedrawMilliseconds = 40;

// Runs a modal save dialog and returns the first selected path. It returns an empty string on
// cancel or when nothing is selected, which save treats as a silent cancel. The overwrite question
// stays on, and "DAT" is appended to a name typed without a suffix.
QString defaultSavePath(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QStringList filters{QString::fromUtf8("ZAVI データファイル (*.dat)"),
                              QString::fromUtf8("すべてのファイル (*.*)"),
                              QString::fromUtf8("テキスト ファイル (*.txt)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    // "*.dat" lists the suite's ".DAT" files too.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setDefaultSuffix("DAT");
    // Checking isEmpty first keeps front() from being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

}  // namespace

// Shows the run as it goes: the status labels at every phase, the wire as soon as it is built,
// and its voids and the step labels as they grow. Stops the run when the result window has gone.
class ElectromigrationProgram::LiveMonitor final : public RunMonitor {
  public:
    // The timer starts here, so the first throttled Testing steps are measured from the moment the
    // monitor was built.
    explicit LiveMonitor(ElectromigrationProgram& program) : program_(program) {
        sinceRedraw_.start();
    }

    // Ignores the counts and only reports whether the chart window is still open; returning false
    // stops the run.
    bool proceed(std::int64_t, std::int64_t) override { return alive(); }

    // Reads the phase from program_.run_, which the simulation updates before each callback. Label
    // 1 is the status line during calibration and building. Label 0 names the wire under test or
    // just tested. Labels 2 and 3 hold the step time and the largest void.
    bool proceedWithin(std::int64_t, std::int64_t, std::int64_t) override {
        if (!alive()) {
            return false;
        }
        const ElectromigrationRun& run = program_.run_;
        switch (run.phase) {
            case ElectromigrationPhase::Calibrating:
                setLabel(1, calibratingText());
                refresh();
                break;
            case ElectromigrationPhase::Building:
                setLabel(1, buildingText(run.wire));
                refresh();
                break;
            case ElectromigrationPhase::Testing:
                // Handles the first callback for a new wire. It pauses with events flowing, swaps
                // the building line for the testing line, and always draws the first step, however
                // costly refreshing is.
                if (run.wire != shownWire_) {
                    shownWire_ = run.wire;
                    pause(program_.timerTick);
                    setLabel(1, {});
                    setLabel(0, testingText(run.wire));
                    showStep(run);
                } else if (lastRefresh_ < kCheapRefresh ||
                           sinceRedraw_.elapsed() >= kRedrawMilliseconds) {
                    // Cheap refreshes draw every step. Costly ones draw only after
                    // kRedrawMilliseconds have passed since the previous refresh ended.
                    showStep(run);
                }
                break;
            // Clears the step labels before naming the finished wire, so no stale time or void
            // width stays on screen.
            case ElectromigrationPhase::WireDone:
                setLabel(2, {});
                setLabel(3, {});
                setLabel(0, testedText(run.wire));
                refresh();
                break;
            default:
                break;
        }
        // Checked again because the window may have been closed while refresh or pause was
        // processing events.
        return alive();
    }

  private:
    // result_ becomes null once the window is deleted. isVisible also catches a window that is
    // closed but not yet deleted.
    bool alive() const { return program_.result_ && program_.result_->isVisible(); }

    // The index runs from 0 to 3 into labels_, which openResult fills. The monitor is only built
    // after openResult has run.
    void setLabel(std::size_t index, const std::string& text) {
        program_.labels_[index]->setText(toQString(text));
    }

    void showStep(const ElectromigrationRun& run) {
        setLabel(2, timeText(run.step));
        setLabel(3, widthText(run.largestVoid));
        refresh();
    }

    // lastRefresh_ measures only the drawing and the repaint, not the event processing.
    // sinceRedraw_ restarts after the events, so the redraw interval counts from the end of the
    // whole refresh.
    void refresh() {
        if (!alive()) {
            return;
        }
        QElapsedTimer cost;
        cost.start();
        program_.redraw();
        program_.result_->refreshNow();
        lastRefresh_ = cost.elapsed();
        QCoreApplication::processEvents();
        sinceRedraw_.restart();
    }

    // Waits in 1 ms sleeps, processing events for up to 5 ms at a time, and returns early if the
    // window goes away.
    void pause(std::chrono::milliseconds tick) {
        QElapsedTimer waited;
        waited.start();
        while (alive() && waited.elapsed() < tick.count()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
    }

    ElectromigrationProgram& program_;
    QElapsedTimer sinceRedraw_;
    qint64 lastRefresh_ = 0;  // milliseconds the last redraw and repaint took
    // The wire whose labels are shown. A change in run.wire during Testing triggers the new-wire
    // branch.
    std::int16_t shownWire_ = 0;
};

// Builds the input window and keeps only the File menu's exit item. It draws two rules around the
// title, fills the boxes with the ElectromigrationInput defaults, and routes per-box checks to
// checkBox and "実 行" to run. askSavePath starts as the real dialog and can be replaced.
ElectromigrationProgram::ElectromigrationProgram(ProgramContext& context)
    : QObject(&context),
      askSavePath(defaultSavePath),
      context_(context),
      sampler_(context.random()) {
    const QStringList labels{QString::fromUtf8(">>>> 配線幅　　　　(um)="),
                             QString::fromUtf8(">>>> 配線長　　　　(um)="),
                             QString::fromUtf8(">>>> ﾒﾃﾞｨｱﾝ結晶粒径(um)="),
                             QString::fromUtf8(">>>> 対数正規標準偏差  ="),
                             QString::fromUtf8(">>>> 仮想配線数  (1-34)=")};
    input_ = new SimulationInputWindow(
        context_, QString::fromUtf8("◎　モンテカルロ法による配線寿命の計算"), labels);
    input_->setObjectName("ZV060101");
    input_->setAttribute(Qt::WA_DeleteOnClose);
    input_->runButton()->setText(QString::fromUtf8("実 行"));
    // The button and actions are looked up by the object names SimulationInputWindow gives them.
    input_->findChild<QPushButton*>("Command2")->setText(QString::fromUtf8("終 了"));
    // Only "ファイル(&F)" with "終了(&E)".
    input_->findChild<QAction*>("mnuPrint")->setVisible(false);
    input_->findChild<QAction*>("mnuRun")->setVisible(false);
    // The title between two lines.
    QWidget* page = input_->centralWidget();
    // The rules span the page width minus 24-pixel margins. That width is taken once, here, so the
    // rules do not follow later resizes.
    for (const int y : {16, 66}) {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(24, y, page->width() - 48, 4);
    }
    // The four real values go through shortestNumber; the wire count is an integer and is written
    // with QString::number.
    const ElectromigrationInput defaults;
    const std::array<QString, 5> texts{
        toQString(shortestNumber(defaults.width)), toQString(shortestNumber(defaults.length)),
        toQString(shortestNumber(defaults.grainSize)), toQString(shortestNumber(defaults.sigma)),
        QString::number(defaults.wires)};
    for (int i = 0; i < input_->boxCount(); ++i) {
        input_->box(i)->setText(texts[std::size_t(i)]);
    }
    input_->checkBox = [this](int box) { return checkBox(box); };
    connect(input_, &SimulationInputWindow::runRequested, this, &ElectromigrationProgram::run);
    connect(&context_, &ProgramContext::ended, input_, [this] { input_->hide(); });
}

ElectromigrationProgram::~ElectromigrationProgram() = default;

void ElectromigrationProgram::start() {
    input_->show();
    input_->box(0)->setFocus();
}

// values_ changes only through this method, so run works with whatever the last successful checks
// stored.
bool ElectromigrationProgram::checkBox(int box) {
    const SimulationStatus status = readElectromigrationField(
        kFields[std::size_t(box)], input_->box(box)->text().toStdString(), values_);
    if (status == SimulationStatus::Ok) {
        return true;
    }
    context_.messages().show(input_, toQString(simulationMessage(status)));
    input_->box(box)->clear();
    input_->box(box)->setFocus();
    return false;
}

// Does nothing while a chart window exists. Width, length, grain size and wire count are checked
// in kCheckedAtRun order, then box 3. The first refused box ends the attempt with its focus set.
void ElectromigrationProgram::run() {
    if (result_) {
        return;
    }
    for (const int box : kCheckedAtRun) {
        if (!checkBox(box)) {
            return;
        }
    }
    if (!checkBox(3)) {
        return;
    }
    // The order matters: openResult creates the labels the monitor writes to, and simulate blocks
    // until the run ends.
    input_->hide();
    openResult();
    simulate();
}

void ElectromigrationProgram::openResult() {
    result_ = new SimulationChartWindow(context_);
    SimulationChartWindow* window = result_;
    window->setObjectName("ZV060102");
    // 640 pixels wide, the chart's own units.
    window->resize(640, 400 + window->menuBar()->sizeHint().height());

    QMenu* file = window->menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    saveAction_ = file->addAction(QString::fromUtf8("名前を付けて保存(&A)"));
    saveAction_->setObjectName("mnuSaveAs");
    // Stays disabled until showEnd. save also refuses a run that has not finished.
    saveAction_->setEnabled(false);
    connect(saveAction_, &QAction::triggered, this, &ElectromigrationProgram::save);
    file->addSeparator();
    window->addExitItem(file);

    const std::array<std::pair<const char*, QRectF>, 4> places{{
        {"Label1", {160, 288, 320, 20}},
        {"Label2", {160, 320, 224, 20}},
        {"Label3", {392, 80, 80, 16}},
        {"Label4", {392, 96, 80, 16}},
    }};
    // labels_ follows the places order: Label1 and Label2 are the status lines and Label3 and
    // Label4 the step labels, matching LiveMonitor's indices 0 to 3.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] =
            window->addLabel(places[i].first, places[i].second, Qt::AlignLeft | Qt::AlignVCenter);
        setTextColor(labels_[i], Qt::white);
    }
    question_ = window->addLabel("Label5", {14, 366, 296, 28}, Qt::AlignCenter);
    question_->setText(QString::fromUtf8("定数Ａの値を保存してｼﾐｭﾚｰｼｮﾝを続けますか？"));
    question_->setFrameShape(QFrame::Box);
    question_->setAutoFillBackground(true);
    setBackgroundColor(question_, QColor(192, 192, 192));
    question_->hide();
    QPushButton* retry =
        window->addButton("Command1", QString::fromUtf8("再試行"), {318, 366, 96, 28});
    QPushButton* quit =
        window->addButton("Command2", QString::fromUtf8("終　了"), {422, 366, 96, 28});
    QPushButton* store =
        window->addButton("Command3", QString::fromUtf8("結果の保存"), {526, 366, 104, 28});
    for (QPushButton* button : {retry, quit, store}) {
        button->hide();
    }
    // "再試行" only closes the window; the closed handler below then brings the input window back for
    // another run.
    connect(retry, &QPushButton::clicked, window, &QWidget::close);
    connect(quit, &QPushButton::clicked, window, &SimulationChartWindow::endProgram);
    connect(store, &QPushButton::clicked, this, &ElectromigrationProgram::save);
    // Ends the program if the end flag is set or an error report was shown; otherwise it returns
    // to the input window with focus on the first box.
    connect(window, &SimulationChartWindow::closed, this, [this] {
        if (context_.endFlag() || reportShown_) {
            context_.end();
        } else {
            input_->show();
            input_->box(0)->setFocus();
        }
    });
    window->show();
}

void ElectromigrationProgram::redraw() {
    drawElectromigration(context_.surface(), run_);
}

// The window is held in a QPointer because the run pumps events and the window can be deleted
// meanwhile. Each run reseeds the random source from the clock and resets run_, so the first
// drawing shows an empty state.
void ElectromigrationProgram::simulate() {
    const QPointer<SimulationChartWindow> window = result_;
    reportShown_ = false;
    context_.random().reseed(electromigrationSeed(context_.clock()));
    run_ = ElectromigrationRun{};
    run_.input = values_;
    redraw();
    window->refreshNow();
    LiveMonitor monitor(*this);
    simulateElectromigration(values_, sampler_, constant_, run_, &monitor);
    // Reached when the window was deleted during the run; nothing of it may be touched.
    if (!window) {
        return;  // closed during the run
    }
    // The view gets strong focus so key presses reach it. Both the window and the view are
    // filtered, so a click on either ends the program.
    if (run_.phase == ElectromigrationPhase::Failed) {
        // The report replaces everything; any key or click ends the program.
        for (QLabel* label : labels_) {
            label->hide();
        }
        redraw();
        window->refreshNow();
        reportShown_ = true;
        // Stored as plain QObject pointers and only compared in eventFilter, never dereferenced.
        reportWindow_ = window;
        reportView_ = window->view();
        window->installEventFilter(this);
        window->view()->installEventFilter(this);
        window->view()->setFocusPolicy(Qt::StrongFocus);
        window->view()->setFocus();
        return;
    }
    // A run stopped early by a hidden window is neither failed nor finished, and nothing more is
    // shown.
    if (run_.finished()) {
        showEnd();
    }
}

// Draws the final state, clears the step labels, shows the question and all three buttons, enables
// saving and puts focus on "再試行".
void ElectromigrationProgram::showEnd() {
    redraw();
    labels_[2]->clear();
    labels_[3]->clear();
    result_->refreshNow();
    question_->show();
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        result_->findChild<QPushButton*>(name)->show();
    }
    saveAction_->setEnabled(true);
    result_->findChild<QPushButton*>("Command1")->setFocus();
}

// An empty askSavePath behaves like a cancel. The path is encoded with QFile::encodeName for
// std::filesystem, and only a failed write is reported, as a warning.
void ElectromigrationProgram::save() {
    if (!result_ || !run_.finished()) {
        return;
    }
    const QString path = askSavePath ? askSavePath(result_) : QString();
    if (path.isEmpty()) {
        return;
    }
    const DataStatus status =
        saveLifetimes(std::filesystem::path(QFile::encodeName(path).toStdString()), run_.lifetimes);
    if (status != DataStatus::Ok) {
        context_.messages().show(result_, toQString(dataStatusMessage(status)),
                                 MessageIcon::Warning);
    }
}

// Consumes the key or click only while a report is shown and result_ still exists. Every other
// event goes to the base filter.
bool ElectromigrationProgram::eventFilter(QObject* watched, QEvent* event) {
    // The window and its view are only compared until a key or a click: while the window is
    // being destroyed they still receive events, and it is no longer a chart window.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
        reportShown_ && (watched == reportWindow_ || watched == reportView_) && result_) {
        result_->endProgram();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zavi
