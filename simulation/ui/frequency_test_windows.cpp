/*
 * Tests how evenly the uniform random generator fills its classes. The input window takes a seed,
 * a count N and a class count K; each box is checked on its own through checkBox and all three
 * again on "実行". The chart window then draws a calculating notice, runs runFrequencyTest
 * synchronously and draws the result. Checking the seed also seeds generator_, and the class check
 * depends on numberCount_ stored by the count check.
 */
#include "simulation/ui/frequency_test_windows.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/ui/about_box.h"
#include "common/ui/program_context.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "simulation/ui/simulation_chart_window.h"

namespace zavi {

FrequencyTestProgram::FrequencyTestProgram(ProgramContext& context)
    : QObject(&context), context_(context) {
    input_ = new SimulationInputWindow(
        context_, QString::fromUtf8("★★★　一様乱数の出現度テスト　★★★"),
        {QString::fromUtf8("乱数の初期値は"), QString::fromUtf8("乱数の個数は"),
         QString::fromUtf8("区間数は")});
    input_->setAttribute(Qt::WA_DeleteOnClose);
    addHelpMenu(input_->menuBar(), [this] { openAboutBox(context_, input_); });
    // Box 0 is the seed and box 1 the count; any other index checks the classes.
    input_->checkBox = [this](int box) {
        switch (box) {
            case 0:
                return checkSeed();
            case 1:
                return checkCount();
            default:
                return checkClasses();
        }
    };
    connect(input_, &SimulationInputWindow::runRequested, this, &FrequencyTestProgram::run);
}

FrequencyTestProgram::~FrequencyTestProgram() = default;

void FrequencyTestProgram::start() {
    // Compares the version text as a string. A version that sorts below "010000" brings up a
    // message, but the input window still opens.
    if (generator_.ZvLibsVer() < std::string_view("010000")) {
        context_.messages().show(nullptr,
                                 toQString(simulationMessage(SimulationStatus::GeneratorVersion)));
    }
    input_->show();
    input_->box(0)->setFocus();
}

// Always returns false, so every check can return its result directly.
bool FrequencyTestProgram::refuse(int box, SimulationStatus status) {
    context_.messages().show(input_, toQString(simulationMessage(status)), MessageIcon::Information,
                             emptyCaption());
    input_->box(box)->clear();
    input_->box(box)->setFocus();
    return false;
}

bool FrequencyTestProgram::checkSeed() {
    const SeedCheck check = checkFrequencySeed(input_->box(0)->text().toStdString());
    if (check.status != SimulationStatus::Ok) {
        return refuse(0, check.status);
    }
    seed_ = check.seed;
    // Seeding happens as part of the check, so the generator carries the last accepted seed.
    generator_.setDrnInit(seed_);
    return true;
}

bool FrequencyTestProgram::checkCount() {
    const CountCheck check = checkNumberCount(input_->box(1)->text().toStdString());
    if (check.status != SimulationStatus::Ok) {
        // Reset so checkClasses can tell that no valid count has been accepted.
        numberCount_ = 0;
        return refuse(1, check.status);
    }
    numberCount_ = check.value;
    return true;
}

bool FrequencyTestProgram::checkClasses() {
    // The class count is judged against numberCount_, so without an accepted count this checks the
    // count box instead.
    if (numberCount_ <= 0) {
        return checkCount();
    }
    const CountCheck check = checkClassCount(input_->box(2)->text().toStdString(), numberCount_);
    if (check.status != SimulationStatus::Ok) {
        return refuse(2, check.status);
    }
    classCount_ = check.value;
    return true;
}

void FrequencyTestProgram::run() {
    // The count is checked again before the classes, which depend on it.
    if (!checkSeed() || !checkCount() || !checkClasses() || result_) {
        return;
    }
    context_.setEndFlag(false);
    input_->hide();
    openResult();
}

void FrequencyTestProgram::openResult() {
    result_ = new SimulationChartWindow(context_);
    SimulationChartWindow* window = result_;
    QPushButton* close =
        window->addButton("Command1", QString::fromUtf8("閉じる"), QRectF(528, 344, 88, 28));
    connect(close, &QPushButton::clicked, window, &QWidget::close);
    QMenu* file = window->addFileMenu(QString::fromUtf8("印刷(&P)"));
    QAction* closeMenu = file->addAction(QString::fromUtf8("閉じる(&C)"));
    closeMenu->setObjectName("mnuClose");
    connect(closeMenu, &QAction::triggered, window, &QWidget::close);
    file->addSeparator();
    window->addExitItem(file);
    addHelpMenu(window->menuBar(), [this, window] { openAboutBox(context_, window); });
    input_->returnAfter(window);

    window->show();
    RecordedSurface& surface = context_.surface();
    drawFrequencyCalculating(surface);
    window->refreshNow();
    // Runs synchronously between the two repaints. The generator was seeded by checkSeed, and
    // seed_ is passed along as well.
    last_ = runFrequencyTest(generator_, seed_, numberCount_, classCount_);
    drawFrequencyTest(surface, last_);
    window->refreshNow();
}

}  // namespace zavi
