// The two-sample Weibull plot program through its windows: the settings screen, the level
// tabs of the editor, the chart window and its refusals.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

#include "common/ui/testing/drivers.h"
#include "common/ui/working_table_dialog.h"
#include "plotting/tests/level_program_fixture.h"
#include "plotting/tests/recorded_ops.h"
#include "plotting/ui/settings_window.h"
#include "plotting/ui/two_sample_program.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi {
namespace {

using namespace testing_support;

// Runs TwoSampleProgram under the program name "ZAVI0805", which the settings screen shows as its
// title.
class TwoSampleWindowTest : public LevelProgramTest<TwoSampleProgram> {
  protected:
    TwoSampleWindowTest() : LevelProgramTest("ZAVI0805") {}
};

TEST_F(TwoSampleWindowTest, SettingsScreenHasNoLocationPanelListOrConfidence) {
    SettingsWindow* w = program->settingsWindow();
    EXPECT_EQ(w->windowTitle(), "ZAVI0805");
    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), utf8("ＺＡＶＩ．0805"));
    EXPECT_EQ(child<QLineEdit>(w, "Text3")->text(), "10");
    EXPECT_EQ(child<QLineEdit>(w, "Text2")->text(), "5000");
    // The two-sample screen hides the location panel, the list List2 and Text6.
    for (const char* hidden : {"Frame3", "List2", "Text6"}) {
        EXPECT_FALSE(child<QWidget>(w, hidden)->isVisible()) << hidden;
    }
    // Enter: Y range, tie option, weighting option, censor mark, "設定完了".
    child<QListWidget>(w, "List1")->setFocus();
    // From List1, Enter skips the hidden controls and the gamma box and goes straight to the
    // options.
    const char* order[] = {"Option1_0", "Option2_0", "Text7", "Command1"};
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
}

TEST_F(TwoSampleWindowTest, TwoLevelsOnOnePaperAndBackToTheEditor) {
    confirmSettings();
    // The editor has one tab per level, and each level's grid heading names its level and unit.
    EXPECT_EQ(editor()->findChild<QTabBar*>("TabStrip1")->count(), 2);
    EXPECT_EQ(program->workbench().grids[1].heading(1), "水準 2[hr]");
    typeLevel(1, {{"35", "1", "x"}, {"52", "1", "x"}, {"78", "1", "x"}, {"90", "1", "x"}});
    // Level 2 has one censored record, at 110, so it plots three points where level 1 plots four.
    typeLevel(2, {{"60", "1", "x"}, {"110", "1", "o"}, {"150", "1", "x"}, {"260", "1", "x"}});
    editor()->pressFunctionKey(9);
    TwoSampleChartWindow* chart = program->chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->objectName(), "Zv080503");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_FALSE(editor()->isVisible());
    // Level 2 was typed last; each level keeps its own colour and marker.
    EXPECT_EQ(testing::opsOfKind(surface(), SurfaceOp::Kind::Circle, Rgb{255, 0, 0}).size(), 4u);
    EXPECT_EQ(testing::opsOfKind(surface(), SurfaceOp::Kind::FilledBox, Rgb{128, 0, 128}).size(),
              3u);
    EXPECT_EQ(testing::rowText(surface(), 25, 9).substr(0, 8), "水準1:");
    EXPECT_EQ(testing::rowText(surface(), 27, 9).substr(0, 8), "水準2:");
    EXPECT_FALSE(chart->findChild<QAction*>("mnuExit")->isEnabled());

    // "計算表": both levels' working; the second level's censored record at 110 has no point.
    auto* workingTable = chart->findChild<QAction*>("mnuWorkingTable");
    ASSERT_TRUE(workingTable->isEnabled());
    workingTable->trigger();
    auto* tableWindow = chart->findChild<WorkingTableDialog*>("WorkingTableDialog");
    ASSERT_NE(tableWindow, nullptr);
    // Section 5 is level 2's records, since each level has four sections: settings, records, sums
    // and results.
    const WorkingSection& second = tableWindow->table().sections[5];
    ASSERT_EQ(second.rows.size(), 4u);
    EXPECT_EQ(second.rows[1][1].value, 110.0);
    // Column 7 is the plotting position. It is empty for the censored record because that record
    // gets no point.
    EXPECT_TRUE(second.rows[1][7].text.empty());
    tableWindow->close();

    // Command0 leaves the chart. Queued events are run before the window pointer and the editor
    // are checked.
    clickButton(chart, "Command0");
    QApplication::processEvents();
    EXPECT_EQ(program->chartWindow(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    // Going back to the editor keeps the records typed for level 1.
    EXPECT_EQ(program->workbench().grids[0].recordCount(), 4);
}

// A level with a single record still opens the chart window, but the window draws no text and
// shows the shortage message naming level 2.
TEST_F(TwoSampleWindowTest, ALevelWithoutTwoFailuresLeavesTheChartEmpty) {
    confirmSettings();
    typeLevel(1, {{"35", "1", "x"}, {"52", "1", "x"}});
    typeLevel(2, {{"60", "1", "x"}});
    editor()->pressFunctionKey(9);
    ASSERT_NE(program->chartWindow(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{utf8("データの数が不足しています。水準2")});
    EXPECT_TRUE(surface().operations().empty() ||
                testing::opsOfKind(surface(), SurfaceOp::Kind::Text).empty());
    program->chartWindow()->close();
    QApplication::processEvents();

    messages.clear();
    // After a censored record at 80 is typed into level 2, the refusal becomes the shortage
    // message without a level number.
    typeLevel(2, {{"80", "1", "o"}});
    editor()->pressFunctionKey(9);
    EXPECT_EQ(messages.texts(), QStringList{utf8("データが不足です。")});
    EXPECT_TRUE(testing::opsOfKind(surface(), SurfaceOp::Kind::Text).empty());
}

}  // namespace
}  // namespace zavi
