// ZAVI0301 driven as a user drives it: the number of units, the range dialog, the chart and its
// print.
#include "sysrel/ui/redundancy_windows.h"

#include <gtest/gtest.h>
#include <QListWidget>

#include "common/ui/surface_view.h"
#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "sysrel/core/active_redundancy.h"
#include "sysrel/tests/chart_reading.h"
#include "sysrel/tests/printed_pages.h"

namespace zavi {
namespace {

using namespace testing_support;
using sysrel_testing::runsOf;

class RedundancyWindowsTest : public ::testing::Test {
  protected:
    RedundancyWindowsTest() : window(*test) {
        window.show();
        activate(&window);
    }
    // "信頼度による比較図" with n = list row + 2, then the range item in the dialog.
    void compare(int unitsRow, int rangeRow) {
        child<QListWidget>(&window, "List")->setCurrentRow(unitsRow);
        clickButton(&window, "Command1");
        auto* dialog = openWindow<QDialog>("Zv030104");
        ASSERT_NE(dialog, nullptr);
        child<QListWidget>(dialog, "List1")->setCurrentRow(rangeRow);
        clickButton(dialog, "Command1");
    }

    TestContext test{"ZAVI0301"};
    RedundancyMainWindow window;
};

TEST_F(RedundancyWindowsTest, ChosenUnitsAndRangeDrawTheChartAndClosingReturnsToTheMain) {
    compare(1, 0);
    SysrelChartWindow* chart = window.chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(runsOf(chart->surface(), "ユニットの総数 :  3 ").size(), 1u);
    EXPECT_EQ(runsOf(chart->surface(), "(2/3)の場合").size(), 1u);
    EXPECT_EQ(runsOf(chart->surface(), "1.000").size(), 2u);  // both axes end at 1

    clickButton(chart->view(), "Command1");  // "閉じる"
    EXPECT_TRUE(window.isVisible());
    // The selections stay: the next chart is drawn for the same n and range.
    clickButton(&window, "Command1");
    auto* dialog = openWindow<QDialog>("Zv030104");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(child<QListWidget>(dialog, "List1")->currentRow(), 0);
    clickButton(dialog, "Command1");
    ASSERT_NE(window.chartWindow(), nullptr);
    EXPECT_EQ(runsOf(window.chartWindow()->surface(), "3直列の場合").size(), 1u);
}

TEST_F(RedundancyWindowsTest, ClosingTheRangeDialogByItsFrameOpensNoChart) {
    clickButton(&window, "Command1");
    auto* dialog = openWindow<QDialog>("Zv030104");
    ASSERT_NE(dialog, nullptr);
    dialog->close();
    EXPECT_EQ(window.chartWindow(), nullptr);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(test.context->hasEnded());
}

TEST_F(RedundancyWindowsTest, PrintDrawsTheChartAgainOnThePageInItsProportions) {
    compare(0, 3);  // n = 2 on [0.900,1]
    SysrelChartWindow* chart = window.chartWindow();
    ASSERT_NE(chart, nullptr);
    // An A4 page: 640 across and 640 × 297 / 210 down, the chart in its top part.
    const auto page =
        chartForPage([](DrawingSurface& s) { drawRedundancyChart(s, 2, 0.9f); }, QSizeF(210, 297));
    EXPECT_DOUBLE_EQ(page->scaleHeight(), 640.0 * 297 / 210);
    EXPECT_EQ(runsOf(*page, "0.920").size(), 1u);
    EXPECT_EQ(runsOf(*page, "2並列の場合").size(), 1u);
    EXPECT_EQ(sysrel_testing::printedPages(*chart), 1);
}

TEST_F(RedundancyWindowsTest, EndAndTheExitMenuCloseTheProgram) {
    clickButton(&window, "Command3");
    EXPECT_TRUE(test.context->hasEnded());
}

}  // namespace
}  // namespace zavi
