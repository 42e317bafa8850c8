// ZAVI0404: the five checks, the seed asked once per run, the result and "再試行".
#include <gtest/gtest.h>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "simulation/ui/spare_parts_windows.h"

namespace zavi {
namespace {

using testing_support::TestContext;
using testing_support::typeAndEnter;
using testing_support::typeText;
using testing_support::utf8;

// Types each of the five values into boxes 0 to 4 by index without pressing Enter, so the per-box
// checks that Enter triggers are not run here and are left to the Command1 button; values must
// hold exactly five entries.
void fill(SimulationInputWindow* input, const std::array<const char*, 5>& values) {
    for (int i = 0; i < 5; ++i) {
        typeText(input->box(i), values[std::size_t(i)]);
    }
}

// A box checks its value when Enter is pressed. A refusal shows a warning and leaves the typed
// text in place, and an accepted value moves the focus to the next box. At Command1 the boxes are
// checked again and the focus goes to the refused box.
TEST(SparePartsWindows, RefusalsKeepTheText) {
    TestContext test("ZAVI0404");
    SparePartsProgram program(*test);
    program.start();
    SimulationInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    typeAndEnter(input->box(0), "0");
    // ASSERT rather than EXPECT, because the next lines index shown()[0].
    ASSERT_EQ(test.messages->shown().size(), 1u);
    EXPECT_EQ(test.messages->shown()[0].text, utf8("０以下の値は指定できません"));
    EXPECT_EQ(test.messages->shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(input->box(0)->text(), "0");
    typeAndEnter(input->box(0), "1000");
    EXPECT_TRUE(input->box(1)->hasFocus());
    // Box 3 gets 100, which the range check at Command1 refuses, so the focus lands on box 3.
    fill(input, {"1000", "1", "1000000", "100", "1000"});
    testing_support::clickButton(input, "Command1");
    EXPECT_EQ(test.messages->texts().last(), utf8("０以下の値、１００以上の値は指定できません"));
    EXPECT_TRUE(input->box(3)->hasFocus());
    typeText(input->box(3), "5");
    // Box 3 now passes, so the only refusal left is box 4, whose 40000 is above the 32767 limit.
    typeText(input->box(4), "40000");
    testing_support::clickButton(input, "Command1");
    EXPECT_EQ(test.messages->texts().last(), utf8("32767より大きな数は指定できません"));
    // A refused run never opens the seed dialog.
    EXPECT_EQ(program.seedDialog(), nullptr);
}

// The seed dialog opens on the first run only. Cancelling it ends that attempt without a result, a
// refused seed keeps the dialog open, and an accepted seed produces a result. After 再試行, running
// again skips the dialog and draws on from the generator's current state.
TEST(SparePartsWindows, SeedOnceThenRetryContinuesTheGenerator) {
    TestContext test("ZAVI0404");
    SparePartsProgram program(*test);
    program.start();
    SimulationInputWindow* input = program.inputWindow();
    testing_support::activate(input);
    fill(input, {"1000", "1", "1000000", "5", "1000"});

    // A cancelled seed dialog cancels the run.
    testing_support::clickButton(input, "Command1");
    ASSERT_NE(program.seedDialog(), nullptr);
    testing_support::clickButton(program.seedDialog(), "Command2");
    // Lets the events queued by the click be handled before the window pointers are checked.
    QApplication::processEvents();
    EXPECT_EQ(program.resultWindow(), nullptr);

    testing_support::clickButton(input, "Command1");
    SpareSeedDialog* dialog = program.seedDialog();
    ASSERT_NE(dialog, nullptr);
    typeAndEnter(dialog->box(), "0");
    EXPECT_EQ(test.messages->texts().last(), utf8("０以下の値は指定できません"));
    EXPECT_EQ(program.resultWindow(), nullptr);
    typeAndEnter(dialog->box(), "12345");
    QApplication::processEvents();
    ASSERT_NE(program.resultWindow(), nullptr);
    EXPECT_EQ(program.lastResult().spares, 3);  // the core test's Python evaluation
    // Records the generator state after the run seeded with 12345, so the second run can be told
    // apart from a reseed, which would reproduce this same state.
    EXPECT_EQ(program.generator().state(), 2721312704.0);

    testing_support::clickButton(program.resultWindow(), "Command1");  // 再試行
    QApplication::processEvents();
    EXPECT_TRUE(input->isVisible());
    EXPECT_EQ(input->box(0)->text(), "1000");  // the values are kept
    testing_support::clickButton(input, "Command1");
    EXPECT_EQ(program.seedDialog(), nullptr);  // asked once per run
    ASSERT_NE(program.resultWindow(), nullptr);
    EXPECT_NE(program.generator().state(), 2721312704.0);  // continued, not reseeded

    testing_support::clickButton(program.resultWindow(), "Command2");  // 終了
    QApplication::processEvents();
    // Command2 on the result window ends the program context.
    EXPECT_TRUE(test.context->hasEnded());
}

}  // namespace
}  // namespace zavi
