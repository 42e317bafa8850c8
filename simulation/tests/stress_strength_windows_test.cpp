// ZAVI0602: the relabelled parameter boxes, the checks of the input window, the run in the
// result window and "再試行".
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "simulation/ui/simulation_chart_window.h"
#include "simulation/ui/stress_strength_windows.h"

namespace zavi {
namespace {

using testing_support::TestContext;
using testing_support::typeAndEnter;
using testing_support::typeText;
using testing_support::utf8;

// The strength list starts on its first entry, with 50 in the first strength box and 30 in the
// first stress box. The first index of parameterBox and parameterLabel selects strength (0) or
// stress (1), and the second selects the parameter slot. Choosing row 2 relabels the boxes and
// shows the third one.
TEST(StressStrengthWindows, ChoosingWeibullShowsTheThirdBox) {
    TestContext test("ZAVI0602");
    StressStrengthProgram program(*test);
    program.start();
    StressStrengthInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    EXPECT_EQ(input->list(0)->currentItem()->text(), utf8("正規分布"));
    EXPECT_EQ(input->parameterBox(0, 0)->text(), "50");
    EXPECT_EQ(input->parameterBox(1, 0)->text(), "30");
    EXPECT_EQ(input->parameterLabel(0, 0)->text(), utf8("μ="));
    EXPECT_FALSE(input->parameterBox(0, 2)->isVisible());

    input->list(0)->setFocus();
    // Selecting row 2 already relabels the boxes. The Return key is what moves the focus to the
    // first box, which the next checks confirm.
    input->list(0)->setCurrentRow(2);
    QTest::keyClick(input->list(0), Qt::Key_Return);
    EXPECT_EQ(input->parameterLabel(0, 0)->text(), utf8("ｍ="));
    EXPECT_EQ(input->parameterLabel(0, 2)->text(), utf8("γ="));
    EXPECT_TRUE(input->parameterBox(0, 2)->isVisible());
    EXPECT_TRUE(input->parameterBox(0, 0)->hasFocus());
    // Enter runs through the three Weibull boxes to the stress list.
    typeAndEnter(input->parameterBox(0, 0), "2");
    typeAndEnter(input->parameterBox(0, 1), "60");
    // A zero third Weibull parameter is accepted; Enter on this last box passes the focus on to
    // the stress list.
    typeAndEnter(input->parameterBox(0, 2), "0");
    EXPECT_TRUE(input->list(1)->hasFocus());

    // Changing the row without Return is enough to hide the third box again and restore the σ
    // label.
    input->list(0)->setCurrentRow(0);
    EXPECT_FALSE(input->parameterBox(0, 2)->isVisible());
    EXPECT_EQ(input->parameterLabel(0, 1)->text(), utf8("σ="));
    // With two boxes the second goes on to the stress list.
    typeAndEnter(input->parameterBox(0, 1), "10");
    EXPECT_TRUE(input->list(1)->hasFocus());
}

// A refusal on Enter, unlike in the spare-parts input, empties the box and keeps the focus there.
// At cmdRun the axis bounds are checked before the boxes, so the box emptied earlier is reported
// only once the axis passes.
TEST(StressStrengthWindows, RefusedBoxesAreEmptiedAndKeepTheFocus) {
    TestContext test("ZAVI0602");
    StressStrengthProgram program(*test);
    program.start();
    StressStrengthInputWindow* input = program.inputWindow();
    testing_support::activate(input);

    typeAndEnter(input->parameterBox(1, 1), "0");
    EXPECT_EQ(test.messages->texts().last(), utf8("０以下は指定できません"));
    EXPECT_TRUE(input->parameterBox(1, 1)->text().isEmpty());
    EXPECT_TRUE(input->parameterBox(1, 1)->hasFocus());
    // 20000 is refused here because it is above the 10000 limit on the pair count.
    typeAndEnter(input->countBox(), "20000");
    EXPECT_EQ(test.messages->texts().last(), utf8("10000を越える値は指定できません"));

    // At "実 行": the axis first, then the boxes in order; empty ones are refused there.
    typeText(input->countBox(), "1000");
    // typeText sets the text without Enter, so nothing is checked until cmdRun. A minimum of 100
    // makes the axis check fail, and the focus goes to the maximum box.
    typeText(input->minimumBox(), "100");
    testing_support::clickButton(input, "cmdRun");
    EXPECT_EQ(test.messages->texts().last(), utf8("最大値は最小値より大きくしてください"));
    EXPECT_TRUE(input->maximumBox()->hasFocus());
    typeText(input->minimumBox(), "0");
    typeText(input->maximumBox(), "100");
    testing_support::clickButton(input, "cmdRun");
    EXPECT_EQ(test.messages->texts().last(), utf8("値を入力してください"));
    // The box emptied by the earlier refusal is now the first failing check, reported with the
    // missing-value message.
    EXPECT_TRUE(input->parameterBox(1, 1)->hasFocus());
    typeText(input->parameterBox(1, 1), "10");
    // 499 is below the lower limit of 500 pairs.
    typeText(input->countBox(), "499");
    testing_support::clickButton(input, "cmdRun");
    EXPECT_EQ(test.messages->texts().last(), utf8("500未満は指定できません"));
    // No refusal in this test opens the result window.
    EXPECT_EQ(program.resultWindow(), nullptr);
}

// A Weibull stress (2.5, 30, 0) is run against the default strength with 2000 pairs. The input
// window hides, the run completes all its pairs, and its probability text is drawn. 再試行 then
// brings back the input window with the kind and texts unchanged.
TEST(StressStrengthWindows, RunShowsTheResultAndRetryKeepsTheValues) {
    TestContext test("ZAVI0602");
    StressStrengthProgram program(*test);
    program.start();
    StressStrengthInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    // Row 2 is selected first, so the third stress box exists before it is typed into.
    input->list(1)->setCurrentRow(2);
    typeText(input->parameterBox(1, 0), "2.5");
    typeText(input->parameterBox(1, 1), "30");
    typeText(input->parameterBox(1, 2), "0");
    typeText(input->countBox(), "2000");
    testing_support::clickButton(input, "cmdRun");
    SimulationChartWindow* result = program.resultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(input->isVisible());
    const StressStrengthRun& run = program.lastRun();
    ASSERT_TRUE(run.complete());
    EXPECT_EQ(run.done, 2000);
    // Strength N(50, 10^2) against a Weibull stress (2.5, 30): within 4 standard errors of the
    // exact interference probability.
    const double p = interferenceProbability(program.values().strength, program.values().stress);
    // The band is four standard errors. For example, p = 0.1 gives 4 * sqrt(0.09 / 2000) ≈ 0.027.
    EXPECT_NEAR(run.probability(), p, 4 * std::sqrt(p * (1 - p) / 2000));
    EXPECT_TRUE(testing_support::child<QPushButton>(result, "Command1")->isEnabled());
    bool shown = false;
    // Scans every recorded drawing operation for a text equal to the run's probability text.
    for (const SurfaceOp& op : test.context->surface().operations()) {
        shown = shown || (op.kind == SurfaceOp::Kind::Text && op.text == run.probabilityText());
    }
    EXPECT_TRUE(shown);

    testing_support::clickButton(result, "Command1");  // 再試行
    QApplication::processEvents();
    EXPECT_TRUE(input->isVisible());
    // 再試行 keeps the chosen stress kind as well as the typed texts.
    EXPECT_EQ(input->kind(1), LoadDistribution::Weibull);
    EXPECT_EQ(input->parameterBox(1, 0)->text(), "2.5");
    EXPECT_EQ(input->countBox()->text(), "2000");
}

// The strength N(-100, 1) cannot draw a value of 0 or more. The run stops with the abort message
// instead of looping, the result window still opens, and the run stays incomplete.
TEST(StressStrengthWindows, HopelessTruncationIsReportedNotHung) {
    TestContext test("ZAVI0602");
    StressStrengthProgram program(*test);
    program.start();
    StressStrengthInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    typeText(input->parameterBox(0, 0), "-100");
    typeText(input->parameterBox(0, 1), "1");
    testing_support::clickButton(input, "cmdRun");
    // The result window opens even though the run was stopped.
    ASSERT_NE(program.resultWindow(), nullptr);
    EXPECT_EQ(test.messages->texts().last(),
              utf8("負の値しか発生しないため、シミュレーションを中止しました"));
    EXPECT_FALSE(program.lastRun().complete());
    testing_support::clickButton(program.resultWindow(), "Command2");  // 終了
    QApplication::processEvents();
    EXPECT_TRUE(test.context->hasEnded());
}

}  // namespace
}  // namespace zavi
