// ZAVI0501-0503: the checks of the input windows, the unit MTTF dialog, the result windows and
// the stop button of the long repairable run.
#include <gtest/gtest.h>

#include <QTimer>
#include <cmath>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "simulation/ui/mttf_windows.h"

namespace zavi {
namespace {

using testing_support::TestContext;
using testing_support::typeAndEnter;
using testing_support::typeText;
using testing_support::utf8;

TEST(KOutOfNWindows, ChecksDialogAndResult) {
    TestContext test("ZAVI0501");
    KOutOfNProgram program(*test);
    program.start();
    SimulationInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    // Run with the unit total box still empty is refused with the message that the total has not
    // been entered.
    testing_support::clickButton(input, "Command1");
    EXPECT_EQ(test.messages->texts().last(), utf8("接続ユニットの総数が入力されていません"));
    // 25 is above the limit of 20, so Enter brings the refusal and the box is emptied, as the next
    // check shows.
    typeAndEnter(input->box(0), "25");
    EXPECT_EQ(test.messages->texts().last(), utf8("２０より大きい値は指定できません"));
    EXPECT_TRUE(input->box(0)->text().isEmpty());
    typeAndEnter(input->box(0), "3");
    // A minimum of 4 is refused because it is larger than the 3 units just entered in box 0.
    typeAndEnter(input->box(1), "4");
    EXPECT_EQ(test.messages->texts().last(), utf8("接続総数より大きい値は指定できません"));
    // These values are typed without Enter, and the Run click that follows takes them into the
    // program.
    typeText(input->box(1), "2");
    typeText(input->box(2), "20000");
    testing_support::clickButton(input, "Command1");
    UnitMttfDialog* dialog = program.unitDialog();
    ASSERT_NE(dialog, nullptr);
    testing_support::activate(dialog);
    // With 3 units the dialog uses rows 1 to 3, so box 3 shows and box 4 stays hidden.
    EXPECT_TRUE(dialog->box(3)->isVisible());
    EXPECT_FALSE(dialog->box(4)->isVisible());
    typeAndEnter(dialog->box(1), "100");
    // A negative MTTF is refused with the zero-or-below message, the same status that checkMttf
    // returns for "0" in the core test.
    typeAndEnter(dialog->box(2), "-5");
    EXPECT_EQ(test.messages->texts().last(), utf8("０以下は指定できません"));
    typeAndEnter(dialog->box(2), "200");
    testing_support::clickButton(dialog, "Command1");  // row 3 still empty: stays open
    // OK with row 3 still empty keeps the dialog open, moves the focus to that empty row and makes
    // no result window.
    EXPECT_TRUE(dialog->box(3)->hasFocus());
    EXPECT_EQ(program.resultWindow(), nullptr);
    typeAndEnter(dialog->box(3), "400");
    testing_support::clickButton(dialog, "Command1");
    // Events are processed so that the result window opened by the second OK exists before it is
    // read.
    QApplication::processEvents();
    SimulationChartWindow* result = program.resultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->objectName(), "ZV050103");
    EXPECT_FALSE(input->isVisible());
    // 2-out-of-3 with MTTFs 100, 200, 400: the integral of R(t), 165.714 h; 4 standard errors.
    const LifeSummary& r = program.lastResult();
    // The estimate is compared with the closed form for the values the program took from its
    // windows, using a band of 4 standard errors for 20000 trials.
    EXPECT_NEAR(r.mean, kOutOfNMttf(program.values()), 4 * r.standardDeviation / std::sqrt(2e4));
    testing_support::clickButton(result, "Command1");  // 再試行
    QApplication::processEvents();
    // Retry brings the input window back with the earlier entries kept, here the 20000 trials.
    EXPECT_TRUE(input->isVisible());
    EXPECT_EQ(input->box(2)->text(), "20000");
}

// Only row 1 of the two MTTF rows is filled, so closing the dialog reports the unfinished input
// and nothing is simulated.
TEST(KOutOfNWindows, ClosingTheDialogUnfinishedRunsNothing) {
    TestContext test("ZAVI0501");
    KOutOfNProgram program(*test);
    program.start();
    SimulationInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    typeText(input->box(0), "2");
    typeText(input->box(1), "1");
    typeText(input->box(2), "10");
    testing_support::clickButton(input, "Command1");
    ASSERT_NE(program.unitDialog(), nullptr);
    typeAndEnter(program.unitDialog()->box(1), "100");
    program.unitDialog()->reject();
    QApplication::processEvents();
    EXPECT_EQ(test.messages->texts().last(),
              utf8("ユニットのＭＴＴＦ（時間）入力の入力が完了していません"));
    EXPECT_EQ(program.resultWindow(), nullptr);
}

TEST(StandbyWindows, PercentBoundsAndEnd) {
    TestContext test("ZAVI0502");
    StandbyProgram program(*test);
    program.start();
    SimulationInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    typeText(input->box(0), "100");
    typeText(input->box(1), "200");
    typeText(input->box(2), "100");
    // 101 lies outside 0 to 100 percent, so Enter brings the range message and empties the box.
    // The core test shows both bounds are accepted.
    typeAndEnter(input->box(3), "101");
    EXPECT_EQ(test.messages->texts().last(), utf8("▼０～１００（％）の間"));
    EXPECT_TRUE(input->box(3)->text().isEmpty());
    typeText(input->box(3), "100");
    typeText(input->box(4), "9");
    // The trial count was typed without Enter, so its lower bound of 10 is first refused here, at
    // the Run click.
    testing_support::clickButton(input, "Command1");
    EXPECT_EQ(test.messages->texts().last(), utf8("▼少なすぎる (10～）"));
    typeText(input->box(4), "50000");
    testing_support::clickButton(input, "Command1");
    SimulationChartWindow* result = program.resultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->objectName(), "ZV050203");
    // p = 100 %, theta2s = theta1: 100 + 200 / 2 = 200 h, within 4 standard errors.
    const LifeSummary& r = program.lastResult();
    EXPECT_NEAR(r.mean, 200, 4 * r.standardDeviation / std::sqrt(5e4));
    testing_support::clickButton(result, "Command2");  // 終了
    // End in the result window sets the context's end flag.
    EXPECT_TRUE(test.context->endFlag());
}

// Types the six values into boxes 0 to 5 in order, without Enter.
void fillRepairable(SimulationInputWindow* input, const std::array<const char*, 6>& values) {
    for (int i = 0; i < 6; ++i) {
        typeText(input->box(i), values[std::size_t(i)]);
    }
}

TEST(RepairableWindows, StopAnswersDuringALongRun) {
    TestContext test("ZAVI0503");
    RepairableProgram program(*test);
    program.start();
    SimulationInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    // A repair count of 1 is below the range of 2 to 500 and is refused with an information icon.
    typeAndEnter(input->box(4), "1");
    EXPECT_EQ(test.messages->shown().back().text, utf8("２回～５００回にして下さい。"));
    EXPECT_EQ(test.messages->shown().back().icon, MessageIcon::Information);
    // Repairs 10^5 times shorter than lives: billions of events, far beyond any test.
    fillRepairable(input, {"10000", "10000", "6", "6", "500", "500"});
    // The stop is scheduled before the click, because the run happens inside clickButton. The
    // timer can only fire while the run lets events through, and it presses Stop only once the run
    // dialog exists.
    QTimer::singleShot(100, [&program] {
        if (program.runDialog()) {
            program.runDialog()->stopButton()->click();
        }
    });
    testing_support::clickButton(input, "Command1");
    ASSERT_TRUE(program.lastResult().cancelled);
    RepairableRunDialog* dialog = program.runDialog();
    ASSERT_NE(dialog, nullptr);
    // After a stop there is no result, and the stop button has become an enabled Close button.
    EXPECT_EQ(dialog->stopButton()->text(), utf8("閉じる"));
    EXPECT_TRUE(dialog->stopButton()->isEnabled());
    EXPECT_EQ(program.resultWindow(), nullptr);
    dialog->stopButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(input->isVisible());
    // Close returns to the input window with the typed entries kept.
    EXPECT_EQ(input->box(0)->text(), "10000");
}

TEST(RepairableWindows, ResultScreensAlternate) {
    TestContext test("ZAVI0503");
    RepairableProgram program(*test);
    program.start();
    SimulationInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    fillRepairable(input, {"10", "20", "120", "300", "50", "20"});
    testing_support::clickButton(input, "Command1");
    QApplication::processEvents();
    SimulationChartWindow* result = program.resultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(program.lastResult().cancelled);
    // One first-failure time is recorded per trial, so 50 trials give 50 entries.
    EXPECT_EQ(program.lastResult().firstFailures.size(), 50u);
    EXPECT_FALSE(program.showingReliability());
    // Command3 switches between the two result screens. The first screen is availability, and a
    // second click returns to it.
    testing_support::clickButton(result, "Command3");
    EXPECT_TRUE(program.showingReliability());
    testing_support::clickButton(result, "Command3");
    EXPECT_FALSE(program.showingReliability());
}

}  // namespace
}  // namespace zavi
