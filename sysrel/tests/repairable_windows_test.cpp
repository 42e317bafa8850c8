// ZAVI0303 driven as a user drives it: the dialog sequence, the chart buttons, the charts and
// their print.
#include "sysrel/ui/repairable_windows.h"

#include <gtest/gtest.h>
#include <QCheckBox>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "sysrel/tests/chart_reading.h"
#include "sysrel/tests/printed_pages.h"

namespace zavi {
namespace {

using namespace testing_support;
using sysrel_testing::runsOf;

// Each test gets a fresh TestContext and a shown, active menu window. test is declared before
// window so that it is built first, because members initialise in declaration order and the window
// is built from *test.
class RepairableWindowsTest : public ::testing::Test {
  protected:
    RepairableWindowsTest() : window(*test) {
        window.show();
        activate(&window);
    }
    // Presses the menu's Command1 and returns the dialog named ZV030301, or null if none opened;
    // every caller asserts it is not null.
    QDialog* openRange() {
        clickButton(&window, "Command1");
        return openWindow<QDialog>("ZV030301");
    }
    // Ticks the configurations (1..9) and presses "入力終了".
    void select(std::initializer_list<int> configurations) {
        auto* selection = openWindow<QDialog>("ZV030303");
        // An ASSERT inside a void helper returns only from the helper, so the calling test carries
        // on past a missing dialog.
        ASSERT_NE(selection, nullptr);
        for (int i = 1; i <= kConfigurationCount; ++i) {
            const QByteArray name = "Check" + QByteArray::number(i);
            // Every box must start unticked, so any ticks left over from an earlier sequence fail
            // the test.
            EXPECT_FALSE(child<QCheckBox>(selection, name.constData())->isChecked());
        }
        for (int i : configurations) {
            const QByteArray name = "Check" + QByteArray::number(i);
            child<QCheckBox>(selection, name.constData())->setChecked(true);
        }
        clickButton(selection, "Command1");
    }
    // A whole sequence with automatic axes.
    void setUpAutomatic(const char* rho, std::initializer_list<int> configurations) {
        // Pressing Command1 here leads straight to the selection dialog; the manual test uses
        // Command2, which opens the axes dialog ZV030302 instead.
        QDialog* range = openRange();
        ASSERT_NE(range, nullptr);
        typeAndEnter(child<QLineEdit>(range, "Text1"), utf8(rho));
        clickButton(range, "Command1");
        select(configurations);
    }
    bool chartButtonsEnabled() {
        // True only when all four chart buttons are enabled; && stops querying after the first
        // disabled one.
        bool all = true;
        for (const char* name : {"Command2", "Command3", "Command4", "Command5"}) {
            all = all && child<QPushButton>(&window, name)->isEnabled();
        }
        return all;
    }

    TestContext test{"ZAVI0303"};
    RepairableMenuWindow window;
};

TEST_F(RepairableWindowsTest, AutomaticSequenceEnablesTheChartsAndDrawsTheSelection) {
    EXPECT_FALSE(child<QPushButton>(&window, "Command2")->isEnabled());
    setUpAutomatic("50", {7});
    // Once the sequence is finished the range dialog must be gone: openWindow finds no ZV030301.
    EXPECT_EQ(openWindow("ZV030301"), nullptr);
    EXPECT_TRUE(chartButtonsEnabled());
    EXPECT_EQ(window.settings().maximumRho, 50.0f);
    EXPECT_TRUE(window.settings().automaticAxes);

    clickButton(&window, "Command4");  // the MTTR chart
    SysrelChartWindow* chart = window.chartWindow();
    ASSERT_NE(chart, nullptr);
    // While a chart is open the menu is hidden, and closing the chart shows the menu again.
    EXPECT_FALSE(window.isVisible());
    // Each text must be drawn exactly once on the chart surface.
    EXPECT_EQ(runsOf(chart->surface(), "［　ＭＴＴＲの比較図　］").size(), 1u);
    EXPECT_EQ(runsOf(chart->surface(), "（２／３）多数決システム").size(), 1u);
    EXPECT_EQ(runsOf(chart->surface(), "7.5000").size(), 1u);
    chart->close();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(RepairableWindowsTest, ManualSequenceChecksEveryFieldAndKeepsTheRangeOpenWhenAbandoned) {
    QDialog* range = openRange();
    ASSERT_NE(range, nullptr);
    typeText(child<QLineEdit>(range, "Text1"), "2");
    clickButton(range, "Command2");
    QDialog* axes = openWindow<QDialog>("ZV030302");
    ASSERT_NE(axes, nullptr);
    // Closing the axes dialog abandons only that step; the range dialog stays open for another
    // try.
    axes->close();  // abandoned: the range dialog stays
    EXPECT_TRUE(range->isVisible());

    clickButton(range, "Command2");
    axes = openWindow<QDialog>("ZV030302");
    ASSERT_NE(axes, nullptr);
    struct Field {
        const char* box;
        const char* bad;
        const char* message;
        const char* good;
    };
    const Field fields[] = {
        {"Text0", "1.5", "2より小さい値は指定できません", "100"},
        {"Text1", "4001", "4000より大きな値は指定できません", "50"},
        {"Text2", "6", "5より大きな値は指定できません", "3"},
        {"Text3", "99.9991", "99.999より大きな値は指定できません", "99.999"},
    };
    for (const Field& f : fields) {
        // Messages are cleared before each field, so each check sees only the one message raised
        // by its own bad value.
        test.messages->clear();
        auto* box = child<QLineEdit>(axes, f.box);
        typeAndEnter(box, utf8(f.bad));
        EXPECT_EQ(test.messages->texts(), QStringList{utf8(f.message)});
        // A refused value empties the box before the good value is typed in.
        EXPECT_TRUE(box->text().isEmpty());
        typeAndEnter(box, utf8(f.good));
    }
    clickButton(axes, "Command1");
    select({1, 2});
    EXPECT_TRUE(chartButtonsEnabled());
    const RepairableSettings& s = window.settings();
    EXPECT_FALSE(s.automaticAxes);
    EXPECT_EQ(s.mttffTop, 100.0f);
    EXPECT_EQ(s.availabilityBottom, 99.999f);
    // selected is indexed from 0, so configurations 1 and 2 map to indices 0 and 1.
    EXPECT_TRUE(s.selected[0] && s.selected[1] && !s.selected[2]);
}

TEST_F(RepairableWindowsTest, AnAbandonedSequenceAfterARejectedRhoKeepsTheLastSettings) {
    setUpAutomatic("1", {1});
    ASSERT_TRUE(chartButtonsEnabled());
    QDialog* range = openRange();
    ASSERT_NE(range, nullptr);
    test.messages->clear();
    typeAndEnter(child<QLineEdit>(range, "Text1"), "0.01");
    // 0.01 is refused, and closing the dialog afterwards must leave the earlier ρmax of 1 in
    // place.
    EXPECT_EQ(test.messages->texts(), QStringList{utf8("0.02より小さい値は指定できません")});
    range->close();

    EXPECT_EQ(window.settings().maximumRho, 1.0f);
    EXPECT_TRUE(chartButtonsEnabled());
    clickButton(&window, "Command2");  // the MTTFF chart, still with ρmax = 1
    ASSERT_NE(window.chartWindow(), nullptr);
    EXPECT_EQ(runsOf(window.chartWindow()->surface(), "1.000").size(), 1u);
    EXPECT_EQ(runsOf(window.chartWindow()->surface(), "基 本 シ ス テ ム").size(), 1u);
}

TEST_F(RepairableWindowsTest, ScreenCopyPrintsTheWindowImageAndShowsTheButtonAgain) {
    setUpAutomatic("10", {1, 6});
    clickButton(&window, "Command5");
    SysrelChartWindow* chart = window.chartWindow();
    ASSERT_NE(chart, nullptr);
    // Screen copy must print exactly one page of the chart window.
    EXPECT_EQ(sysrel_testing::printedPages(*chart), 1);
    // The close button hidden for the copy must be visible again afterwards.
    EXPECT_TRUE(chart->closeButton()->isVisible());
}

TEST_F(RepairableWindowsTest, EndClosesTheProgram) {
    clickButton(&window, "Command6");
    // Command6 ends the program through the test context, not just the window.
    EXPECT_TRUE(test.context->hasEnded());
}

}  // namespace
}  // namespace zavi
