// The Weibull-Arrhenius program through its windows: the settings screen with its Arrhenius
// section, the three level tabs of the editor, the chart window and its message.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

#include "common/ui/testing/drivers.h"
#include "common/ui/working_table_dialog.h"
#include "plotting/tests/level_program_fixture.h"
#include "plotting/tests/recorded_ops.h"
#include "testdesign/ui/weibull_arrhenius_program.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi {
namespace {

using namespace testing_support;
using Box = WeibullArrheniusBox;

// Runs the program under the code "ZAVI1204"; `box` reaches the Arrhenius section's line edits by
// their enum value.
class WeibullArrheniusWindowTest : public LevelProgramTest<WeibullArrheniusProgram> {
  protected:
    WeibullArrheniusWindowTest() : LevelProgramTest("ZAVI1204") {}
    QLineEdit* box(Box which) { return program->section().box(which); }
};

TEST_F(WeibullArrheniusWindowTest, SettingsScreenWithItsArrheniusSection) {
    SettingsWindow* w = program->settingsWindow();
    EXPECT_EQ(w->windowTitle(), "ZAVI1204");
    // The default title is the program code in full-width characters.
    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), utf8("ＺＡＶＩ．１２０４"));
    EXPECT_EQ(child<QLineEdit>(w, "Text3")->text(), "10");
    EXPECT_EQ(child<QLineEdit>(w, "Text2")->text(), "50000");
    EXPECT_EQ(child<QListWidget>(w, "List1")->currentRow(), 3);
    EXPECT_EQ(box(Box::Levels)->text(), "3");
    EXPECT_EQ(box(Box::Temperature3)->text(), "200");
    EXPECT_EQ(box(Box::TemperatureMaximum)->text(), "300");

    // Enter: the censor mark goes on to the section, the section's last box to "設定完了".
    child<QLineEdit>(w, "Text7")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(Box::Levels));
    box(Box::TemperatureMaximum)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1");

    // Refusals: the paper's own first, then the section's, each with the focus on its box.
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* message;
    };
    for (const Case& k : {
             Case{child<QLineEdit>(w, "Text8"), "5", "データ形式エラー"},
             Case{child<QLineEdit>(w, "Text3"), "0", nullptr},
             Case{box(Box::Levels), "2", "水準数は３のみ指定できます"},
             Case{box(Box::Percent), "100", "０より大きく１００より小さな値を指定してください"},
             Case{box(Box::Temperature2), "-300", "－２７３より大きな値を指定してください"},
             Case{box(Box::TemperatureMinimum), "300",
                  "［最大値＞最小値］となるように設定して下さい。"},
         }) {
        const QString before = k.box->text();
        typeText(k.box, utf8(k.typed));
        messages.clear();
        clickButton(w, "Command1");
        ASSERT_EQ(messages.texts().size(), 1) << k.typed;
        if (k.message) {
            EXPECT_EQ(messages.texts().front(), utf8(k.message));
        }
        EXPECT_TRUE(w->isVisible()) << k.typed;
        EXPECT_EQ(editor(), nullptr) << k.typed << ": the editor comes with 設定完了";
        // Restoring the box keeps each later case down to its own single fault.
        k.box->setText(before);
    }
    box(Box::Percent)->setText("63.2");
    messages.clear();
    // 63.2 is within the open range 0..100, so confirming now succeeds with no message and opens
    // the editor.
    confirmSettings();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_FLOAT_EQ(program->arrhenius().p, 63.2F);
    EXPECT_TRUE(editor()->isVisible());
}

TEST_F(WeibullArrheniusWindowTest, ThreeLevelsChartAndBackToTheEditor) {
    confirmSettings();
    EXPECT_EQ(editor()->findChild<QTabBar*>("TabStrip1")->count(), 3);
    EXPECT_EQ(program->workbench().grids[2].heading(1), "水準 3[hr]");
    typeLevel(1,
              {{"4000", "1", "x"}, {"7000", "1", "x"}, {"12000", "1", "x"}, {"20000", "1", "o"}});
    typeLevel(2, {{"1200", "1", "x"}, {"2500", "1", "x"}, {"4000", "1", "x"}});
    typeLevel(3, {{"400", "1", "x"}, {"700", "1", "x"}, {"1300", "1", "x"}});
    // F9 in the editor opens the chart window.
    editor()->pressFunctionKey(9);
    WeibullArrheniusChartWindow* chart = program->chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->objectName(), "ZV120403");
    EXPECT_EQ(chart->windowTitle(), "ZAVI1204");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    ASSERT_TRUE(chart->analysis().ok());
    EXPECT_GT(chart->analysis().arrhenius.b, 0);
    EXPECT_EQ(testing::rowText(surface(), 16, 3).substr(0, 8), "水準1:");
    EXPECT_EQ(testing::rowText(surface(), 20, 3).substr(0, 8), "水準3:");
    EXPECT_EQ(testing::rowText(surface(), 21, 48),
              arrheniusEquationText(chart->analysis().arrhenius));
    // In the chart window of this program, the menu's exit item is disabled and Command1 is
    // hidden.
    EXPECT_FALSE(chart->findChild<QAction*>("mnuExit")->isEnabled());
    EXPECT_FALSE(chart->findChild<QPushButton*>("Command1")->isVisible());
    // "計算表": the three levels' Weibull working, then the Arrhenius fit of their B50 lives.
    chart->findChild<QAction*>("mnuWorkingTable")->trigger();
    auto* dialog = chart->findChild<WorkingTableDialog*>("WorkingTableDialog");
    ASSERT_NE(dialog, nullptr);
    const WorkingTable& table = dialog->table();
    // Section 0 comes before the level sections; section 1 holds level 1's four typed records.
    EXPECT_EQ(table.sections[1].key, "level1.records");
    EXPECT_EQ(table.sections[1].rows.size(), 4u);
    // The Arrhenius sections are the last three; the first of them lists the levels, and column 4
    // holds each level's B life.
    const WorkingSection& levels = table.sections[table.sections.size() - 3];
    ASSERT_EQ(levels.key, "arrhenius.levels");
    EXPECT_EQ(levels.rows[2][4].value, double(chart->analysis().levels[2].bLife));
    // The last section's first row carries b in column 1.
    EXPECT_EQ(table.sections.back().rows[0][1].value, double(chart->analysis().arrhenius.b));
    dialog->close();

    clickButton(chart, "Command0");
    QApplication::processEvents();
    EXPECT_EQ(program->chartWindow(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    // Going back keeps the typed data: level 1 still has its four records.
    EXPECT_EQ(program->workbench().grids[0].recordCount(), 4);
}

TEST_F(WeibullArrheniusWindowTest, ALevelWithOneFailureIsReportedOncePerOpening) {
    confirmSettings();
    typeLevel(1, {{"4000", "1", "x"}, {"7000", "1", "x"}});
    // Level 2 has one failure in two records, so the analysis is refused and the chart draws no
    // text.
    typeLevel(2, {{"1200", "1", "x"}, {"2500", "1", "o"}});
    typeLevel(3, {{"400", "1", "x"}, {"700", "1", "x"}});
    editor()->pressFunctionKey(9);
    WeibullArrheniusChartWindow* chart = program->chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(messages.texts(), QStringList{utf8("データの数が不足しています。水準2")});
    EXPECT_TRUE(testing::opsOfKind(surface(), SurfaceOp::Kind::Text).empty());
    EXPECT_FALSE(chart->findChild<QAction*>("mnuWorkingTable")->isEnabled());
    // The window becoming active again (as when the message box goes) shows no new message.
    activate(editor());
    activate(chart);
    chart->resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(messages.texts().size(), 1);
    chart->close();
    QApplication::processEvents();
    EXPECT_TRUE(editor()->isVisible());
}

TEST_F(WeibullArrheniusWindowTest, ClosingTheEditorEndsTheProgram) {
    confirmSettings();
    // Closing the editor ends the program context and takes the settings window with it.
    editor()->close();
    QApplication::processEvents();
    EXPECT_TRUE(test.context->hasEnded());
    EXPECT_FALSE(program->settingsWindow()->isVisible());
}

}  // namespace
}  // namespace zavi
