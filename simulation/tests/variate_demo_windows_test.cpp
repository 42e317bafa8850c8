// ZAVI0403: menu, parameter screen and result window for every kind.
#include <gtest/gtest.h>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "simulation/ui/variate_demo_windows.h"

namespace zavi {
namespace {

using testing_support::TestContext;
using testing_support::typeAndEnter;
using testing_support::typeText;
using testing_support::utf8;

// Acceptable parameters of each kind.
const std::array<std::array<const char*, 3>, kVariateKindCount> kTyped{{
    {"0", "10", ""},
    {"0", "10", ""},
    {"-1", "1", ""},
    {"2", "", ""},
    {"1.5", "2", "1"},
    {"1", "0", ""},
    {"1", "0", ""},
    {"3", "2", ""},
    {"0", "1", ""},
    {"10", "2", ""},
    {"0", "0.5", ""},
    {"10", "0.3", ""},
    {"10", "0.8", ""},
    {"3", "", ""},
    {"0.5", "", ""},
}};

// For each kind, menu button Command(kind - 1) opens the parameter screen. The kind's parameter
// rows are filled from kTyped, box 4 gets 500 trials, and Command1 runs the demo. The result
// window replaces the menu, draws yellow bars and red non-text operations, and its own Command1
// returns to the menu.
TEST(VariateDemoWindows, EveryKindDrawsHistogramAndTheory) {
    TestContext test("ZAVI0403");
    VariateDemoProgram program(*test);
    program.start();
    for (int kind = 1; kind <= kVariateKindCount; ++kind) {
        SCOPED_TRACE(kind);
        testing_support::clickButton(program.menuWindow(),
                                     ("Command" + std::to_string(kind - 1)).c_str());
        VariateParameterScreen* screen = program.parameterScreen();
        ASSERT_NE(screen, nullptr);
        // Only the kind's rowCount boxes are typed into. The boxes are numbered from 1, and the
        // trial count always goes in box 4.
        const int rows = variateKindText(static_cast<VariateKind>(kind)).rowCount;
        for (int box = 1; box <= rows; ++box) {
            // kTyped is zero-based while kinds and boxes count from 1, hence the two subtractions.
            typeText(screen->box(box), kTyped[std::size_t(kind - 1)][std::size_t(box - 1)]);
        }
        typeText(screen->box(4), "500");
        testing_support::clickButton(screen, "Command1");
        QApplication::processEvents();
        ASSERT_NE(program.resultWindow(), nullptr);
        EXPECT_FALSE(program.menuWindow()->isVisible());
        EXPECT_EQ(program.lastDemo().values.size(), 500u);

        int bars = 0;
        int red = 0;
        for (const SurfaceOp& op : (*test).surface().operations()) {
            bars += op.kind == SurfaceOp::Kind::FilledBox && op.fillColor == op.fillColor &&
                    op.color == Rgb{255, 255, 0};
            // Counts the red lines and points of the legend and the theoretical curve or marks,
            // leaving out red text.
            red += op.color == Rgb{255, 0, 0} && op.kind != SurfaceOp::Kind::Text;
        }
        EXPECT_GT(bars, 0);
        EXPECT_GT(red, 2);  // the legend and the theoretical curve or marks
        testing_support::clickButton(program.resultWindow(), "Command1");
        QApplication::processEvents();
        EXPECT_TRUE(program.menuWindow()->isVisible());
    }
    // Command15, the button after the last kind button, ends the program context.
    testing_support::clickButton(program.menuWindow(), "Command15");
    QApplication::processEvents();
    EXPECT_TRUE(test.context->hasEnded());
}

// Command10 opens the lognormal screen. Box 1 passes on its own, and Enter on box 2 applies the μ
// + 4σ < 9 rule: 5 + 4 * 1 = 9 is refused, while 4.9 + 4 = 8.9 passes. The trial count is then
// refused at Command1, outside 50 to 2000.
TEST(VariateDemoWindows, ChecksShowTheirMessagesAndKeepTheScreen) {
    TestContext test("ZAVI0403");
    VariateDemoProgram program(*test);
    program.start();
    testing_support::clickButton(program.menuWindow(), "Command10");  // lognormal
    VariateParameterScreen* screen = program.parameterScreen();
    ASSERT_NE(screen, nullptr);
    testing_support::activate(screen);
    typeAndEnter(screen->box(1), "5");
    EXPECT_TRUE(screen->box(2)->hasFocus());
    typeAndEnter(screen->box(2), "1");
    // Exactly one message shows that the Enter on box 1 produced none.
    ASSERT_EQ(test.messages->texts().size(), 1);
    EXPECT_EQ(test.messages->texts().last(), utf8("μ＋４σ＜９であること。"));
    EXPECT_EQ(test.messages->shown().back().icon, MessageIcon::Warning);
    EXPECT_TRUE(screen->box(2)->hasFocus());
    typeText(screen->box(1), "4.9");
    typeText(screen->box(4), "30");
    testing_support::clickButton(screen, "Command1");
    EXPECT_EQ(test.messages->texts().last(), utf8("５０回～２０００回を指定してください"));
    EXPECT_TRUE(screen->box(4)->hasFocus());
    EXPECT_EQ(program.resultWindow(), nullptr);
    // Closes the screen and lets the close be processed before the next menu click.
    screen->close();
    QApplication::processEvents();

    // Uniform bounds out of order empty both boxes without a message.
    testing_support::clickButton(program.menuWindow(), "Command0");
    screen = program.parameterScreen();
    ASSERT_NE(screen, nullptr);
    typeText(screen->box(1), "5");
    typeText(screen->box(2), "5");
    typeText(screen->box(4), "100");
    // The count is taken before the click, so the later equality shows that no message was added.
    const auto before = test.messages->texts().size();
    testing_support::clickButton(screen, "Command1");
    EXPECT_EQ(test.messages->texts().size(), before);
    EXPECT_TRUE(screen->box(1)->text().isEmpty());
    EXPECT_TRUE(screen->box(2)->text().isEmpty());
    EXPECT_EQ(program.resultWindow(), nullptr);
}

}  // namespace
}  // namespace zavi
