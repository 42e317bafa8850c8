/*
 * Runs the stress-strength simulation. An input window takes a title, the axis bounds, a
 * distribution and its parameters for both strength and stress, and a pair count; a chart window
 * then draws the two distributions and the run. Enter checks each box as the user leaves it and
 * moves the focus in a fixed order. "実 行" rereads every box strictly into a copy of the last
 * input, and only a complete pass replaces values_. The program opens the chart, draws the
 * distributions, then runs with a monitor that updates the counters and keeps the interface
 * responsive, and closing the chart reopens the input window or ends the program.
 */
#include "simulation/ui/stress_strength_windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/core/number_text.h"
#include "common/ui/program_context.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "simulation/ui/simulation_chart_window.h"

namespace zavi {

namespace {

// List rows follow this order; show() picks row int(kind) - 1, so each kind's row is its enum
// value less one.
constexpr std::array<LoadDistribution, 3> kKinds{
    LoadDistribution::Normal, LoadDistribution::Lognormal, LoadDistribution::Weibull};
// The result window's buttons are placed in the chart window's 640 by 400 scale.
constexpr double kButtonScaleX = 640.0 / kStressChartWidth;
// Buttons are given in the chart's own units and converted to the 640 by 400 scale that addButton
// expects: x = 6600 becomes 6600 x 640 / kStressChartWidth.
constexpr double kButtonScaleY = 400.0 / kStressChartHeight;
// Pixels of the result window per twip: the chart at 1.2 times its size on a 96 dpi screen.
constexpr double kPixelsPerTwip = 1.2 / 15;
// The counters are repainted after this many pairs (their texts change after every pair).
constexpr std::int32_t kRepaintPairs = 25;

// Scales a rectangle from chart units to the button scale, each coordinate by the factor of its
// own axis.
QRectF buttonPlace(double x, double y, double width, double height) {
    return {x * kButtonScaleX, y * kButtonScaleY, width * kButtonScaleX, height * kButtonScaleY};
}

// Repaints the counters as the pairs are drawn, and stops when the window has gone.
class CounterMonitor final : public RunMonitor {
  public:
    // labels follow the order of status_: heading, failures, pairs done, probability. run is read
    // after each pair to get the counter texts.
    CounterMonitor(const StressStrengthRun& run, std::array<QLabel*, 4> labels,
                   const QPointer<SimulationChartWindow>& window)
        : run_(run), labels_(labels), window_(window) {}

    bool proceed(std::int64_t done, std::int64_t) override {
        // This is checked first because the labels are children of the window's view and are
        // deleted along with it.
        if (!window_) {
            return false;
        }
        labels_[1]->setText(toQString(run_.failuresText()));
        labels_[2]->setText(toQString(run_.doneText()));
        // Events are handled only at pairs 25, 50, 75 and so on, so the close box and repaints
        // still respond without a full event pass after every pair.
        if (done % kRepaintPairs == 0) {
            QApplication::processEvents();
        }
        // Checked again after processEvents, which may have closed and deleted the window; false
        // is returned once the window is gone or hidden.
        return !window_.isNull() && window_->isVisible();
    }

  private:
    const StressStrengthRun& run_;
    std::array<QLabel*, 4> labels_;
    QPointer<SimulationChartWindow> window_;
};

}  // namespace

StressStrengthInputWindow::StressStrengthInputWindow(ProgramContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context) {
    setObjectName("ZV060202");
    setWindowTitle(context.code());
    // Fixed at 640 by 400, with every control at a set pixel position.
    setFixedSize(640, 400);
    setFont(captionFont(10.5));
    QLabel* heading = placedLabel(this, "Label1", QString::fromUtf8("分布パラメータの入力"),
                                  QRect(0, 10, 640, 30), Qt::AlignCenter);
    heading->setFont(captionFont(14, true));
    setTextColor(heading, QColor(0, 0, 128));

    // Every text box gets this window's event filter, so Enter in it runs the check and the focus
    // order below.
    auto box = [this](const char* name, const QRect& place) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setGeometry(place);
        edit->setFont(boxFont());
        selectAllOnFocus(edit);
        edit->installEventFilter(this);
        return edit;
    };
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    placedLabel(this, "Label2", QString::fromUtf8("◎タイトル"), QRect(20, 52, 110, 24), left);
    title_ = box("txtTitle", QRect(130, 52, 480, 24));
    placedLabel(this, "Label3", QString::fromUtf8("◎Ｘ軸目盛リ　：最小値="), QRect(20, 86, 200, 24),
                left);
    minimum_ = box("txtMin", QRect(220, 86, 110, 24));
    placedLabel(this, "Label4", QString::fromUtf8("　　　　　　　　　：最大値="),
                QRect(20, 116, 200, 24), left);
    maximum_ = box("txtMax", QRect(220, 116, 110, 24));
    minimum_->setAlignment(Qt::AlignRight);
    maximum_->setAlignment(Qt::AlignRight);

    // Strength goes on the left at x 20 and stress on the right at x 330; these are set 0 and set
    // 1 everywhere else in the file.
    buildSet(0, 20, QString::fromUtf8("強度分布の選択"));
    buildSet(1, 330, QString::fromUtf8("ストレス分布の選択"));

    placedLabel(this, "Label5", QString::fromUtf8("◎シミュレーション回数"), QRect(20, 290, 200, 24),
                left);
    count_ = box("txtCount", QRect(220, 290, 110, 24));
    count_->setAlignment(Qt::AlignRight);
    placedLabel(this, "Label6", QString::fromUtf8("(500～10000)"), QRect(340, 290, 140, 24), left);
    run_ = placedButton(this, "cmdRun", QString::fromUtf8("実 行"), QRect(180, 340, 120, 34),
                        captionFont(11));
    QPushButton* quit = placedButton(this, "cmdEnd", QString::fromUtf8("終 了"),
                                     QRect(340, 340, 120, 34), captionFont(11));
    // The buttons only emit signals; the program decides what a run or an end does.
    connect(run_, &QPushButton::clicked, this, &StressStrengthInputWindow::runRequested);
    connect(quit, &QPushButton::clicked, this, &StressStrengthInputWindow::endRequested);
}

void StressStrengthInputWindow::buildSet(int set, int left, const QString& caption) {
    SetControls& controls = sets_[std::size_t(set)];
    const auto alignLeft = Qt::AlignLeft | Qt::AlignVCenter;
    placedLabel(this, set == 0 ? "lblStrength" : "lblStress", caption, QRect(left, 154, 150, 22),
                alignLeft);
    placedLabel(this, set == 0 ? "lblStrengthParameters" : "lblStressParameters",
                QString::fromUtf8("パラメータ"), QRect(left + 160, 154, 100, 22), alignLeft);
    controls.list = new QListWidget(this);
    controls.list->setObjectName(set == 0 ? "lstStrength" : "lstStress");
    controls.list->setGeometry(left, 178, 140, 72);
    for (const LoadDistribution kind : kKinds) {
        controls.list->addItem(toQString(loadDistributionName(kind)));
    }
    // Starting on the first row means Normal until the user or show() picks another kind.
    controls.list->setCurrentRow(0);
    // The list gets the filter too, so Enter on it moves to its first box.
    controls.list->installEventFilter(this);
    // Changing the distribution relabels the set and shows or hides the third box at once.
    connect(controls.list, &QListWidget::currentRowChanged, this, [this, set] { relabel(set); });
    for (int i = 0; i < 3; ++i) {
        const std::string name =
            std::string(set == 0 ? "txtStrength" : "txtStress") + char('1' + i);
        const std::string label =
            std::string(set == 0 ? "lblStrength" : "lblStress") + char('1' + i);
        // Three rows 32 pixels apart, at y = 178, 210 and 242, each a name label followed by a
        // box.
        controls.labels[std::size_t(i)] =
            placedLabel(this, label.c_str(), QString(), QRect(left + 160, 178 + 32 * i, 40, 24),
                        Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromStdString(name));
        edit->setGeometry(left + 204, 178 + 32 * i, 84, 24);
        edit->setFont(boxFont());
        edit->setAlignment(Qt::AlignRight);
        selectAllOnFocus(edit);
        edit->installEventFilter(this);
        controls.boxes[std::size_t(i)] = edit;
    }
    // Labels the new rows for the initial Normal choice, which hides the third row.
    relabel(set);
}

LoadDistribution StressStrengthInputWindow::kind(int set) const {
    const int row = sets_[std::size_t(set)].list->currentRow();
    // A list with no current row returns -1, which the clamp turns into row 0, Normal.
    return kKinds[std::size_t(std::clamp(row, 0, 2))];
}

void StressStrengthInputWindow::relabel(int set) {
    SetControls& controls = sets_[std::size_t(set)];
    const bool weibull = kind(set) == LoadDistribution::Weibull;
    // Weibull uses three parameters named m, η and γ; the other kinds use μ and σ, with the third
    // name left empty.
    const char* const names[2][3] = {{"μ=", "σ=", ""}, {"ｍ=", "η=", "γ="}};
    for (std::size_t i = 0; i < 3; ++i) {
        controls.labels[i]->setText(QString::fromUtf8(names[weibull ? 1 : 0][i]));
    }
    // The third row is hidden, not cleared, so its text survives a switch away from Weibull and
    // back.
    controls.labels[2]->setVisible(weibull);
    controls.boxes[2]->setVisible(weibull);
}

void StressStrengthInputWindow::show(const StressStrengthInput& input) {
    title_->setText(toQString(input.title));
    minimum_->setText(toQString(shortestNumber(input.minimum)));
    maximum_->setText(toQString(shortestNumber(input.maximum)));
    const std::array<const LoadSet*, 2> values{&input.strength, &input.stress};
    for (std::size_t set = 0; set < 2; ++set) {
        // When the row changes, currentRowChanged relabels the set before the boxes are filled.
        sets_[set].list->setCurrentRow(int(values[set]->kind) - 1);
        for (std::size_t i = 0; i < 3; ++i) {
            // All three boxes are filled, including a hidden third one.
            sets_[set].boxes[i]->setText(toQString(shortestNumber(values[set]->p[i])));
        }
    }
    count_->setText(QString::number(input.pairs));
    // The base show is named explicitly because this class's show(input) hides it.
    QWidget::show();
    title_->setFocus();
}

void StressStrengthInputWindow::refuse(QLineEdit* box, bool empty) {
    // empty clears the rejected text before the focus returns to the box.
    if (empty) {
        box->clear();
    }
    box->setFocus();
}

// The order of Enter: title, minimum, maximum, strength list and boxes, stress list and boxes,
// count, "実 行"; the last shown box of a set goes on to the next list or the count.
QWidget* StressStrengthInputWindow::nextAfter(QObject* control) const {
    if (control == title_) {
        return minimum_;
    }
    if (control == minimum_) {
        return maximum_;
    }
    if (control == maximum_) {
        return sets_[0].list;
    }
    for (std::size_t set = 0; set < 2; ++set) {
        const SetControls& controls = sets_[set];
        if (control == controls.list) {
            return controls.boxes[0];
        }
        // Only boxes below parameterCount count as shown; a hidden box matches nothing and falls
        // through to nullptr.
        const int shown = parameterCount(kind(int(set)));
        for (int i = 0; i < shown; ++i) {
            if (control == controls.boxes[std::size_t(i)]) {
                if (i + 1 < shown) {
                    return controls.boxes[std::size_t(i + 1)];
                }
                return set == 0 ? static_cast<QWidget*>(sets_[1].list) : count_;
            }
        }
    }
    if (control == count_) {
        return run_;
    }
    // For any other control this returns nullptr, and Enter then leaves the focus where it is.
    return nullptr;
}

bool StressStrengthInputWindow::checkTyped(QLineEdit* box) {
    // The title and axis boxes keep Ok here, so Enter always lets them pass; only readInput checks
    // them.
    SimulationStatus status = SimulationStatus::Ok;
    for (int set = 0; set < 2; ++set) {
        for (int i = 0; i < 3; ++i) {
            if (box == parameterBox(set, i)) {
                float value = 0;
                // Called with false and with a local value that is then dropped; readInput calls
                // it again with true and stores the value.
                status = checkLoadParameter(kind(set), i, box->text().toStdString(), false, value);
            }
        }
    }
    if (box == count_) {
        std::int32_t pairs = 0;
        status = checkPairCount(box->text().toStdString(), false, pairs);
    }
    if (status == SimulationStatus::Ok) {
        return true;
    }
    // A failure shows its message with MessageIcon::None and clears the box.
    context_.messages().show(this, toQString(simulationMessage(status)), MessageIcon::None);
    refuse(box, true);
    return false;
}

bool StressStrengthInputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event)) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // A line edit that fails its check keeps the focus; lists are not line edits, so Enter on
        // a list only moves the focus on.
        if (box && !checkTyped(box)) {
            return true;
        }
        if (QWidget* next = nextAfter(watched)) {
            next->setFocus();
        }
        // Enter is consumed in every watched control, even when there is no next control.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void StressStrengthInputWindow::closeEvent(QCloseEvent* event) {
    // Closing with the close box asks the program to end, just as "終 了" does.
    event->accept();
    emit endRequested();
}

StressStrengthProgram::StressStrengthProgram(ProgramContext& context)
    : QObject(&context), context_(context), sampler_(context.random()) {
    // The shared random source is reseeded from the clock once per program, not once per run.
    context_.random().reseed(stressStrengthSeed(context_.clock()));
    input_ = new StressStrengthInputWindow(context_);
    input_->setAttribute(Qt::WA_DeleteOnClose);
    connect(input_, &StressStrengthInputWindow::runRequested, this, &StressStrengthProgram::run);
    connect(input_, &StressStrengthInputWindow::endRequested, this, [this] { context_.end(); });
    // When the context ends, the input window hides instead of closing, so its closeEvent does not
    // ask for the end a second time.
    connect(&context_, &ProgramContext::ended, input_, [this] { input_->hide(); });
}

StressStrengthProgram::~StressStrengthProgram() = default;

void StressStrengthProgram::start() {
    input_->show(values_);
}

bool StressStrengthProgram::readInput() {
    auto refuse = [this](QLineEdit* box, SimulationStatus status) {
        context_.messages().show(input_, toQString(simulationMessage(status)), MessageIcon::None);
        input_->refuse(box, true);
        return false;
    };
    // Works on a copy: values_ changes only when every check below passes, so a refusal keeps the
    // last accepted input for the next show.
    StressStrengthInput input = values_;
    const SimulationStatus axis =
        checkAxisBounds(input_->minimumBox()->text().toStdString(),
                        input_->maximumBox()->text().toStdString(), input.minimum, input.maximum);
    if (axis != SimulationStatus::Ok) {
        float ignored = 0;
        // Decides which bound to blame by checking the minimum's text alone through
        // checkLoadParameter as the first Normal parameter. If that fails, the minimum box takes
        // the focus; otherwise the maximum box does.
        const bool minimumBad = checkLoadParameter(LoadDistribution::Normal, 0,
                                                   input_->minimumBox()->text().toStdString(), true,
                                                   ignored) != SimulationStatus::Ok;
        return refuse(minimumBad ? input_->minimumBox() : input_->maximumBox(), axis);
    }
    const std::array<LoadSet*, 2> sets{&input.strength, &input.stress};
    for (int set = 0; set < 2; ++set) {
        const LoadDistribution kind = input_->kind(set);
        sets[std::size_t(set)]->kind = kind;
        // Only the chosen kind's own parameters are read, so a hidden third box is ignored for
        // Normal and Lognormal.
        for (int i = 0; i < parameterCount(kind); ++i) {
            QLineEdit* box = input_->parameterBox(set, i);
            const SimulationStatus status =
                checkLoadParameter(kind, i, box->text().toStdString(), true,
                                   sets[std::size_t(set)]->p[std::size_t(i)]);
            if (status != SimulationStatus::Ok) {
                return refuse(box, status);
            }
        }
    }
    // The title is taken as typed, with no check.
    input.title = input_->titleBox()->text().toStdString();
    const SimulationStatus count =
        checkPairCount(input_->countBox()->text().toStdString(), true, input.pairs);
    if (count != SimulationStatus::Ok) {
        return refuse(input_->countBox(), count);
    }
    values_ = input;
    return true;
}

void StressStrengthProgram::run() {
    // A result window that is still open blocks a second run; readInput shows its own message when
    // it fails.
    if (result_ || !readInput()) {
        return;
    }
    // The input window stays hidden until the chart window closes.
    input_->hide();
    openResult();
    simulate();
}

void StressStrengthProgram::openResult() {
    result_ = new SimulationChartWindow(context_);
    SimulationChartWindow* window = result_;
    window->setObjectName("ZV060201");
    const int menuHeight = window->menuBar()->sizeHint().height();
    // Sized so that each chart unit maps to 1.2/15 of a pixel, plus room for the menu bar.
    window->resize(int(kStressChartWidth * kPixelsPerTwip),
                   int(kStressChartHeight * kPixelsPerTwip) + menuHeight);
    QPushButton* retry = window->addButton("Command1", QString::fromUtf8("再試行"),
                                           buttonPlace(6600, 3950, 1200, 420));
    QPushButton* quit = window->addButton("Command2", QString::fromUtf8("終了"),
                                          buttonPlace(7950, 3950, 1200, 420));
    // Both buttons stay disabled while the run lasts; simulate enables them at the end if the
    // window still exists.
    retry->setEnabled(false);
    quit->setEnabled(false);
    connect(retry, &QPushButton::clicked, window, &QWidget::close);
    connect(quit, &QPushButton::clicked, window, &SimulationChartWindow::endProgram);
    QMenu* file = window->addFileMenu(QString::fromUtf8("印刷(&P)"));
    // At this point the print action is the only item, so first() is that action; after
    // addExitItem, the exit item is last().
    file->actions().first()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    window->addExitItem(file);
    file->actions().last()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QMenu* runMenu = window->menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
    QAction* again = runMenu->addAction(QString::fromUtf8("再試行(&G)"));
    again->setObjectName("mnuRetry");
    connect(again, &QAction::triggered, window, &QWidget::close);
    // Every close ends here. With the end flag set the context ends; otherwise the input window
    // returns with the values of the last accepted run.
    connect(window, &SimulationChartWindow::closed, this, [this] {
        if (context_.endFlag()) {
            context_.end();
        } else {
            input_->show(values_);
        }
    });

    const char* const names[4] = {"lblRunning", "lblFailures", "lblPairs", "lblProbability"};
    for (std::size_t i = 0; i < status_.size(); ++i) {
        // The labels are children of the view, so they sit over the chart and are deleted with it;
        // each new window gets new labels in status_.
        status_[i] = new QLabel(window->view());
        status_[i]->setObjectName(names[i]);
        status_[i]->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignRight | Qt::AlignVCenter);
        status_[i]->hide();
    }
    status_[0]->setText(QString::fromUtf8("シミュレーションの実施"));
    // Kept only so eventFilter can compare against it.
    resultView_ = window->view();
    window->view()->installEventFilter(this);
    placeCounters();
    drawStressStrength(context_.surface(), values_);
    window->show();
    window->refreshNow();
}

void StressStrengthProgram::placeCounters() {
    if (!result_) {
        return;
    }
    const SurfaceView* view = result_->view();
    const double sx = view->width() / kStressChartWidth;
    const double sy = view->height() / kStressChartHeight;
    QFont font = captionFont();
    // 180 chart units at the current scale, never under 9 pixels: at the opening size sx is about
    // 0.08, so 180 x 0.08 = 14.4 gives 14 pixels.
    font.setPixelSize(std::max(9, int(std::lround(180 * std::min(sx, sy)))));
    // The heading above the counters, and the counters ending near x = 8427 on their rows.
    const std::array<QRectF, 4> places{{{6250, 900, 2800, 300},
                                        {6900, 1418, 1527, 300},
                                        {6900, 1773, 1527, 300},
                                        {6900, 2306, 1527, 300}}};
    for (std::size_t i = 0; i < status_.size(); ++i) {
        const QRectF& p = places[i];
        status_[i]->setGeometry(
            QRectF(p.x() * sx, p.y() * sy, p.width() * sx, p.height() * sy).toRect());
        status_[i]->setFont(font);
    }
}

bool StressStrengthProgram::eventFilter(QObject* watched, QEvent* event) {
    // The view is only compared, never reached through the window: while the window is being
    // destroyed its children still receive events, and it is no longer a chart window.
    if (event->type() == QEvent::Resize && watched == resultView_ && result_) {
        placeCounters();
    }
    return QObject::eventFilter(watched, event);
}

void StressStrengthProgram::simulate() {
    // A local guarded copy, so the checks after the run see whether the window was deleted during
    // it.
    const QPointer<SimulationChartWindow> window = result_;
    for (QLabel* label : status_) {
        // The heading keeps its text; the counters start empty.
        label->setText(label == status_[0] ? label->text() : QString());
        label->show();
    }
    // The monitor reads run_ after each pair to fill the counters.
    CounterMonitor monitor(run_, status_, window);
    simulateStressStrength(values_, sampler_, run_, &monitor);
    if (!window) {
        return;  // closed during the run
    }
    status_[3]->setText(toQString(run_.probabilityText()));
    for (QLabel* label : status_) {
        label->hide();
    }
    // A run whose status is not Ok still gets its message and is still drawn.
    if (run_.status != SimulationStatus::Ok) {
        context_.messages().show(window, toQString(simulationMessage(run_.status)),
                                 MessageIcon::Warning);
    }
    // Redraws with &run_ passed this time, where openResult drew without it.
    drawStressStrength(context_.surface(), values_, &run_);
    window->refreshNow();
    // The buttons are found by the object names openResult gave them.
    window->findChild<QPushButton*>("Command1")->setEnabled(true);
    window->findChild<QPushButton*>("Command2")->setEnabled(true);
}

}  // namespace zavi
