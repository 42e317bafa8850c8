// ZAVI0401 driven as a user drives it: typed values, Enter, "実行", the result window and back.
#include <gtest/gtest.h>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "simulation/ui/frequency_test_windows.h"

namespace zavi {
namespace {

using testing_support::TestContext;
using testing_support::typeAndEnter;
using testing_support::typeText;
using testing_support::utf8;

TEST(FrequencyTestWindows, RefusalsEmptyTheBoxAndKeepTheFocus) {
    TestContext test("ZAVI0401");
    FrequencyTestProgram program(*test);
    program.start();
    SimulationInputWindow* input = program.inputWindow();
    testing_support::activate(input);

    typeAndEnter(input->box(0), "1E20");
    ASSERT_EQ(test.messages->shown().size(), 1u);
    EXPECT_EQ(test.messages->shown()[0].text, utf8("10文字以上は指定できません。"));
    EXPECT_TRUE(test.messages->shown()[0].caption.isEmpty());  // not the program's title
    EXPECT_EQ(test.messages->shown()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(input->box(0)->text().isEmpty());
    EXPECT_TRUE(input->box(0)->hasFocus());

    typeAndEnter(input->box(0), "1");
    EXPECT_TRUE(input->box(1)->hasFocus());
    // K before a valid N runs the check of N instead (the empty box reads as 0).
    typeAndEnter(input->box(2), "10");
    EXPECT_EQ(test.messages->texts().last(), utf8("個数が少なすぎます。"));
    EXPECT_EQ(input->box(2)->text(), "10");
    typeAndEnter(input->box(1), "100000");
    EXPECT_EQ(test.messages->texts().last(), utf8("99999より多い数は指定できません。"));
    typeAndEnter(input->box(1), "49");
    EXPECT_EQ(test.messages->texts().last(), utf8("個数が少なすぎます。"));
    typeAndEnter(input->box(1), "25");
    EXPECT_EQ(test.messages->texts().last(), utf8("個数が少なすぎます。"));
    typeAndEnter(input->box(1), "1000");
    typeAndEnter(input->box(2), "201");
    EXPECT_EQ(test.messages->texts().last(), utf8("区間の数が適切でない。"));
    typeAndEnter(input->box(2), "10");
    EXPECT_TRUE(input->runButton()->hasFocus());
}

TEST(FrequencyTestWindows, RunShowsTheResultAndReturns) {
    TestContext test("ZAVI0401");
    FrequencyTestProgram program(*test);
    program.start();
    SimulationInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    typeText(input->box(0), "1");
    typeText(input->box(1), "1000");
    typeText(input->box(2), "10");
    testing_support::clickButton(input, "Command1");

    ASSERT_NE(program.resultWindow(), nullptr);
    EXPECT_FALSE(input->isVisible());
    EXPECT_NEAR(program.lastResult().chiSquare, 14.36, 1e-9);  // as the core test computes
    EXPECT_EQ(program.generator().DrnInit(), 1873214072.0);
    bool verdict = false;
    for (const SurfaceOp& op : (*test).surface().operations()) {
        verdict =
            verdict || (op.kind == SurfaceOp::Kind::Text && op.text == utf8("危").toStdString());
    }
    EXPECT_TRUE(verdict);

    testing_support::clickButton(program.resultWindow(), "Command1");  // 閉じる
    QApplication::processEvents();
    EXPECT_TRUE(input->isVisible());
    EXPECT_FALSE(test.context->hasEnded());

    // Again: the seed is written again, so the same numbers come.
    testing_support::clickButton(input, "Command1");
    EXPECT_NEAR(program.lastResult().chiSquare, 14.36, 1e-9);
    // "終了(&E)" in the result window ends the program.
    auto* exit = program.resultWindow()->findChild<QAction*>("mnuExit");
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(test.context->hasEnded());
}

}  // namespace
}  // namespace zavi
