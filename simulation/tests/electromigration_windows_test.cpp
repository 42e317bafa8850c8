// ZAVI0601: the checks of the input window, the run drawn while it goes, the end of the run with
// its question and buttons, the lifetime file, "再試行" without a second calibration, and the
// error report that ends the program.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QLabel>
#include <QTimer>
#include <filesystem>

#include "common/ui/surface_view.h"
#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "simulation/ui/electromigration_windows.h"
#include "simulation/ui/simulation_chart_window.h"
#include "workbench/core/dat_file.h"

namespace zavi {
namespace {

using testing_support::child;
using testing_support::clickButton;
using testing_support::TestContext;
using testing_support::typeAndEnter;
using testing_support::typeText;
using testing_support::utf8;

// The program with its input window open and no pause between the wires.
struct Fixture {
    // The member order matters: test is declared before program, so it is built first and is
    // already valid when program is constructed from *test.
    TestContext test{"ZAVI0601"};
    ElectromigrationProgram program{*test};

    Fixture() {
        // The zero tick is set before start(), so every run, the first one included, has no pause
        // between wires.
        program.timerTick = std::chrono::milliseconds(0);
        program.start();
        // Qt reports hasFocus() as true only for widgets in the active window, so the focus checks
        // in every test depend on this call.
        testing_support::activate(program.inputWindow());
    }
    QLineEdit* box(int i) const { return program.inputWindow()->box(i); }
    // The texts are typed without Enter, so none of the per-box checks runs; the values are
    // checked only when "実 行" is clicked.
    void enter(const std::array<const char*, 5>& texts) {
        for (int i = 0; i < 5; ++i) {
            typeText(box(i), texts[std::size_t(i)]);
        }
    }
};

TEST(ElectromigrationWindows, RefusedBoxesAreEmptiedAndKeepTheFocus) {
    Fixture f;
    SimulationInputWindow* input = f.program.inputWindow();
    EXPECT_EQ(input->objectName(), "ZV060101");
    EXPECT_EQ(input->runButton()->text(), utf8("実 行"));
    struct Case {
        int box;
        const char* text;
        const char* message;
    };
    // Each case gives a box index, a refused text and the message it must produce. An empty d is
    // refused like zero. Box 3 (sigma) has no case because it has no rule. N is accepted only from
    // 1 to 34.
    const Case cases[] = {
        {0, "0", "配線幅に０，負の数は指定できません。"},
        {1, "-5", "配線長に０，負の数は指定できません。"},
        {2, "", "結晶粒径に０，負の数は指定できません。"},
        {4, "0", "配線数は1以上です。"},
        {4, "35", "配線数は34以下です。"},
    };
    for (const Case& c : cases) {
        typeAndEnter(f.box(c.box), utf8(c.text));
        // Only the newest message is compared. On failure, the box and the text are streamed so
        // the failing case can be told apart.
        EXPECT_EQ(f.test.messages->texts().last(), utf8(c.message)) << c.box << " " << c.text;
        EXPECT_TRUE(f.box(c.box)->text().isEmpty());
        EXPECT_TRUE(f.box(c.box)->hasFocus());
    }
    // Valid values move on, sigma without a rule, and from N to "実 行".
    const qsizetype said = f.test.messages->texts().size();
    // A negative sigma is accepted, and focus still moves on to the N box.
    typeAndEnter(f.box(3), "-0.2");
    EXPECT_TRUE(f.box(4)->hasFocus());
    typeAndEnter(f.box(4), "3");
    EXPECT_TRUE(input->runButton()->hasFocus());
    EXPECT_EQ(f.test.messages->texts().size(), said);

    // "実 行" checks W, L, d and N in this order.
    typeText(f.box(0), "10");
    typeText(f.box(1), "");
    typeText(f.box(2), "");
    clickButton(input, "Command1");
    EXPECT_EQ(f.test.messages->texts().last(), utf8("配線長に０，負の数は指定できません。"));
    EXPECT_TRUE(f.box(1)->hasFocus());
    // A refused click creates no result window.
    EXPECT_EQ(f.program.resultWindow(), nullptr);
}

TEST(ElectromigrationWindows, RunIsDrawnAsItGoesThenOffersRetryAndSave) {
    Fixture f;
    // The entries are W=10, L=100, d=2, sigma=0.5 and N=4, so four lifetimes are expected.
    f.enter({"10", "100", "2", "0.5", "4"});
    // What the result window shows while the run goes, sampled whenever it lets events run.
    QStringList statuses;
    bool wireWhileRunning = false;
    QTimer sampler;
    // With an interval of 0, the sampler fires each time the run lets the event loop turn. It
    // stops sampling once the run has finished, so the final labels are not taken as in-progress
    // statuses.
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        SimulationChartWindow* window = f.program.resultWindow();
        if (!window || f.program.lastRun().finished()) {
            return;
        }
        for (const char* name : {"Label1", "Label2"}) {
            const QString text = window->findChild<QLabel*>(name)->text();
            if (!text.isEmpty() && !statuses.contains(text)) {
                statuses << text;
            }
        }
        // A yellow filled box seen before the run finishes counts as a wire drawn during the run.
        for (const SurfaceOp& op : f.test.context->surface().operations()) {
            wireWhileRunning = wireWhileRunning || (op.kind == SurfaceOp::Kind::FilledBox &&
                                                    op.color == Rgb{255, 255, 0});
        }
    });
    sampler.start(0);
    // The checks below assume the run has ended by the time this click returns.
    clickButton(f.program.inputWindow(), "Command1");
    sampler.stop();

    SimulationChartWindow* result = f.program.resultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->objectName(), "ZV060102");
    const ElectromigrationRun& run = f.program.lastRun();
    // If the run did not finish, the error report is printed with the failure.
    ASSERT_TRUE(run.finished()) << runErrorReport(run.error);
    EXPECT_TRUE(run.calibrated);
    EXPECT_EQ(run.lifetimes.size(), 4u);
    EXPECT_TRUE(statuses.contains(utf8("<<定数Ａの設定中>>"))) << statuses.join("|").toStdString();
    EXPECT_TRUE(statuses.contains(utf8("<<1 本目の仮想配線作成中>>")));
    EXPECT_TRUE(statuses.contains(utf8("3 本目試験中です。")));
    EXPECT_TRUE(wireWhileRunning);
    EXPECT_EQ(child<QLabel>(result, "Label1")->text(), utf8("4 本目試験終了!!"));
    EXPECT_TRUE(child<QLabel>(result, "Label5")->isVisible());  // the question
    EXPECT_TRUE(child<QPushButton>(result, "Command3")->isVisible());
    EXPECT_TRUE(child<QPushButton>(result, "Command1")->hasFocus());
    bool listed = false;
    for (const SurfaceOp& op : f.test.context->surface().operations()) {
        listed = listed || (op.kind == SurfaceOp::Kind::Text && op.color == Rgb{0, 255, 0});
    }
    EXPECT_TRUE(listed);  // the lifetimes in green

    // Saving: a cancel says nothing; a file that cannot be written says so; a file written
    // reads back as the lifetimes.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-em-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const qsizetype said = f.test.messages->texts().size();
    f.program.askSavePath = [](QWidget*) { return QString(); };
    clickButton(result, "Command3");
    EXPECT_EQ(f.test.messages->texts().size(), said);
    f.program.askSavePath = [&](QWidget*) {
        // The "missing" subfolder is never created, so this path cannot be written.
        return QString::fromStdString((folder / "missing" / "w.DAT").string());
    };
    clickButton(result, "Command3");
    EXPECT_EQ(f.test.messages->texts().last(), utf8("ファイルを保存できません"));
    f.program.askSavePath = [&](QWidget*) {
        return QString::fromStdString((folder / "w.DAT").string());
    };
    // The menu action saves as Command3 does; this time the path is writable.
    result->findChild<QAction*>("mnuSaveAs")->trigger();
    const DatReadResult read = readDatFile(folder / "w.DAT");
    ASSERT_EQ(read.status, DataStatus::Ok);
    EXPECT_EQ(read.file.header.title, "ＺＡＶＩ０６０１");
    ASSERT_EQ(read.file.records.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Lifetimes are compared after a cast to float, which matches the precision the file reads
        // back.
        EXPECT_EQ(read.file.records[i].time, float(run.lifetimes[i]));
        EXPECT_EQ(read.file.records[i].mark, "x");
    }
    std::filesystem::remove_all(folder);

    // "再試行": back to the input window; the next run keeps A and skips the calibration.
    const double a = f.program.constant().a;
    clickButton(result, "Command1");
    // Events are processed so the switch back to the input window takes effect before its
    // visibility is checked.
    QApplication::processEvents();
    ASSERT_TRUE(f.program.inputWindow()->isVisible());
    statuses.clear();
    // The sampler is restarted so the second run can show that the calibration status never
    // appears.
    sampler.start(0);
    clickButton(f.program.inputWindow(), "Command1");
    sampler.stop();
    ASSERT_TRUE(f.program.lastRun().finished());
    EXPECT_FALSE(f.program.lastRun().calibrated);
    EXPECT_EQ(f.program.constant().a, a);
    EXPECT_FALSE(statuses.contains(utf8("<<定数Ａの設定中>>")));

    clickButton(f.program.resultWindow(), "Command2");  // 終　了
    QApplication::processEvents();
    EXPECT_TRUE(f.test.context->hasEnded());
}

TEST(ElectromigrationWindows, ClosingTheWindowStopsTheRun) {
    Fixture f;
    // N=20 makes the run long enough to be closed partway through.
    f.enter({"10", "100", "2", "0.5", "20"});
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        SimulationChartWindow* window = f.program.resultWindow();
        // The window is closed once the run reaches wire 2. That wire may not have finished yet,
        // which is why the count is checked with at most 2.
        if (window && window->isVisible() && f.program.lastRun().wire == 2) {
            window->close();
        }
    });
    closer.start(0);
    clickButton(f.program.inputWindow(), "Command1");
    closer.stop();
    // Events are processed so handling of the close finishes before the phase is read.
    QApplication::processEvents();
    EXPECT_EQ(f.program.lastRun().phase, ElectromigrationPhase::Stopped);
    EXPECT_LE(f.program.lastRun().lifetimes.size(), 2u);
    // Closing the window returns to the input window and does not end the program.
    EXPECT_TRUE(f.program.inputWindow()->isVisible());
    EXPECT_FALSE(f.test.context->hasEnded());
}

TEST(ElectromigrationWindows, ErrorReportWaitsForAKeyAndEndsTheProgram) {
    Fixture f;
    f.enter({"5", "3", "2", "0.5", "2"});  // one segment: no boundary to calibrate A on
    clickButton(f.program.inputWindow(), "Command1");
    SimulationChartWindow* result = f.program.resultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(f.program.lastRun().error, RunError::DivisionByZero);
    QString report;
    for (const SurfaceOp& op : f.test.context->surface().operations()) {
        // Every text drawn at y=160 is joined in drawing order, so a report drawn in pieces
        // compares as one string.
        if (op.kind == SurfaceOp::Kind::Text && op.y1 == 160) {
            report += QString::fromStdString(op.text);
        }
    }
    EXPECT_EQ(report, utf8("@:エラーです。( 11)"));
    // "再試行" stays hidden after an error, so pressing a key is the only way on.
    EXPECT_FALSE(child<QPushButton>(result, "Command1")->isVisible());
    EXPECT_FALSE(f.test.context->hasEnded());
    // The key goes to the view. The program ends only after the events it queues have been
    // processed.
    QTest::keyClick(result->view(), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(f.test.context->hasEnded());
}

}  // namespace
}  // namespace zavi
