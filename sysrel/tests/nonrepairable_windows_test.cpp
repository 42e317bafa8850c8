// ZAVI0302 driven as a user drives it: the parameter checks, the selection and the chart.
#include "sysrel/ui/nonrepairable_windows.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QMenuBar>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "sysrel/tests/chart_reading.h"

namespace zavi {
namespace {

using namespace testing_support;
using sysrel_testing::runsOf;

// The window is shown and activated so that focus checks, such as the compare button taking focus,
// hold in the test.
class NonRepairableWindowsTest : public ::testing::Test {
  protected:
    NonRepairableWindowsTest() : window(*test) {
        window.show();
        activate(&window);
    }
    QDialog* openParameters() {
        clickButton(&window, "Command1");
        // Command1 on the main window opens Form2. openWindow returns null if it did not open,
        // which the tests assert against.
        return openWindow<QDialog>("Form2");
    }
    // Types the three values with Enter after each and presses "入力完了".
    void enter(QDialog* dialog, const char* mttf, const char* percent, const char* switchMttf) {
        typeAndEnter(child<QLineEdit>(dialog, "Text1"), utf8(mttf));
        typeAndEnter(child<QLineEdit>(dialog, "Text2"), utf8(percent));
        typeAndEnter(child<QLineEdit>(dialog, "Text3"), utf8(switchMttf));
        clickButton(dialog, "Command1");
    }
    QPushButton* compareButton() { return child<QPushButton>(&window, "Command2"); }

    // test is declared before window because members are built in order, and window is constructed
    // from *test.
    TestContext test{"ZAVI0302"};
    NonRepairableMainWindow window;
};

// For each bad entry, Enter shows exactly one warning with the program code as caption, clears the
// box and leaves focus in it.
TEST_F(NonRepairableWindowsTest, EachBoxRefusesItsBadValuesWithAWarning) {
    QDialog* dialog = openParameters();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Text1", "0", "0以下の値は指定できません。"},
        {"Text1", "1e-40", "範囲外の値は指定できません。"},
        {"Text1", "3e38", "範囲外の値は指定できません。"},
        {"Text2", "0", "0以下、100を越えた値は指定できません。"},
        {"Text2", "100.5", "0以下、100を越えた値は指定できません。"},
        {"Text3", "-1", "0以下の値は指定できません。"},
    };
    for (const Case& c : cases) {
        // Messages are cleared on each pass, so the count of one belongs to this entry alone.
        test.messages->clear();
        auto* box = child<QLineEdit>(dialog, c.box);
        typeAndEnter(box, utf8(c.text));
        ASSERT_EQ(test.messages->shown().size(), 1u) << c.text;
        EXPECT_EQ(test.messages->shown()[0].text, utf8(c.message));
        EXPECT_EQ(test.messages->shown()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(test.messages->shown()[0].caption, QStringLiteral("ZAVI0302"));
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(box->hasFocus());
    }
    // "入力完了" stops at the first empty box; p = 100 is accepted.
    test.messages->clear();
    // typeText sets the boxes without Enter, so only "入力完了" checks them. It reports the empty
    // third box as not positive and leaves the compare button disabled.
    typeText(child<QLineEdit>(dialog, "Text1"), "1000");
    typeText(child<QLineEdit>(dialog, "Text2"), "100");
    typeText(child<QLineEdit>(dialog, "Text3"), "");
    clickButton(dialog, "Command1");
    EXPECT_EQ(test.messages->texts(), QStringList{utf8("0以下の値は指定できません。")});
    EXPECT_FALSE(compareButton()->isEnabled());
    typeText(child<QLineEdit>(dialog, "Text3"), "10000");
    clickButton(dialog, "Command1");
    EXPECT_TRUE(compareButton()->isEnabled());
    // After a complete entry the compare button is enabled and takes the focus.
    EXPECT_EQ(window.focusWidget(), compareButton());
}

// Reopening the parameters shows empty boxes. Closing them without completing turns the compare
// button off again, even after an earlier good entry.
TEST_F(NonRepairableWindowsTest, ReopeningTheParametersWithoutCompletingDisablesTheChart) {
    enter(openParameters(), "1000", "90", "10000");
    ASSERT_TRUE(compareButton()->isEnabled());
    QDialog* again = openParameters();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(child<QLineEdit>(again, "Text1")->text().isEmpty());
    again->close();
    EXPECT_FALSE(compareButton()->isEnabled());
}

TEST_F(NonRepairableWindowsTest, SelectionNeedsOneModelAndTheChartDrawsTheTickedOnes) {
    enter(openParameters(), "1000", "90", "10000");
    clickButton(&window, "Command2");
    auto* selection = openWindow<QDialog>("Form3");
    ASSERT_NE(selection, nullptr);
    // Confirming with nothing ticked warns, keeps the selection dialog open and creates no chart
    // window.
    clickButton(selection, "Command1");
    EXPECT_EQ(test.messages->texts(), QStringList{utf8("少なくとも１つは選択して下さい")});
    EXPECT_TRUE(selection->isVisible());
    EXPECT_EQ(window.chartWindow(), nullptr);

    child<QCheckBox>(selection, "Check1_1")->setChecked(true);
    child<QCheckBox>(selection, "Check1_4")->setChecked(true);
    clickButton(selection, "Command1");
    SysrelChartWindow* chart = window.chartWindow();
    ASSERT_NE(chart, nullptr);
    // Only the ticked models' legends appear: "基本" is absent. The axis again ends at " 6000" for
    // an MTTF of 1000 h.
    EXPECT_EQ(runsOf(chart->surface(), "２並列").size(), 1u);
    EXPECT_EQ(runsOf(chart->surface(), "待機ａ").size(), 1u);
    EXPECT_TRUE(runsOf(chart->surface(), "基本").empty());
    EXPECT_EQ(runsOf(chart->surface(), " 6000").size(), 1u);

    // "終了(&E)" on the chart ends the program.
    chart->findChild<QAction*>("mnuExit")->trigger();
    // The exit action of the chart window ends the whole program context.
    EXPECT_TRUE(test.context->hasEnded());
}

}  // namespace
}  // namespace zavi
