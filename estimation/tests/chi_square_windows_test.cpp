// The chi-square test program as a user drives it: F8 in the editor, the boxes of the class
// division, the risk level and the parameters, the result table and chart, the "続けますか"
// choices, and the refusals.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <initializer_list>
#include <memory>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "estimation/ui/chi_square_windows.h"
#include "workbench/ui/data_editor_window.h"

#include "common/ui/working_table_dialog.h"

namespace zavi {
namespace {

using namespace testing_support;

class ChiSquareProgramTest : public ::testing::Test {
  protected:
    TestContext test{"ZAVI1102"};
    ScriptedMessages& messages = *test.messages;
    std::unique_ptr<ChiSquareProgram> program;

    void SetUp() override {
        program = std::make_unique<ChiSquareProgram>(*test);
        program->start();
        activate(program->editor());
    }
    void TearDown() override { program.reset(); }

    ChiSquareWindow* window() const { return program->testWindow(); }

    void typeRecords(std::initializer_list<std::initializer_list<const char*>> rows) {
        auto* input = child<QLineEdit>(program->editor(), "Text1");
        for (const auto& row : rows) {
            for (const char* field : row) {
                typeAndEnter(input, QString::fromUtf8(field));
            }
        }
    }
    // t = 1 .. 10, all failures.
    void typeTen() {
        typeRecords({{"1", "1", "x"},
                     {"2", "1", "x"},
                     {"3", "1", "x"},
                     {"4", "1", "x"},
                     {"5", "1", "x"},
                     {"6", "1", "x"},
                     {"7", "1", "x"},
                     {"8", "1", "x"},
                     {"9", "1", "x"},
                     {"10", "1", "x"}});
    }
    void pressF8() {
        program->editor()->pressFunctionKey(8);
        QApplication::processEvents();
    }
    void click(const char* dialogName, const char* button) {
        QDialog* box = openWindow<QDialog>(dialogName);
        ASSERT_NE(box, nullptr) << dialogName;
        clickButton(box, button);
        QApplication::processEvents();
    }
    void enter(const char* text) {
        QDialog* box = openWindow<QDialog>("ZV110205");
        ASSERT_NE(box, nullptr);
        typeAndEnter(child<QLineEdit>(box, "Text1"), QString::fromUtf8(text));
        QApplication::processEvents();
    }
    QString label(const char* dialogName, const char* name) {
        QDialog* box = openWindow<QDialog>(dialogName);
        return box ? child<QLabel>(box, name)->text() : QString();
    }
};

TEST_F(ChiSquareProgramTest, GivenParametersAndClassCountGiveTheResultAndChart) {
    typeTen();
    pressF8();
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(program->editor()->isVisible());
    EXPECT_EQ(window()->grid()->rowCount(), 11);
    EXPECT_EQ(window()->grid()->item(10, 1)->text(), QString("     +10.000"));
    auto* workingTable = window()->findChild<QAction*>("mnuWorkingTable");
    ASSERT_NE(workingTable, nullptr);
    EXPECT_FALSE(workingTable->isEnabled());  // no result yet

    // Own classes: the count, 3. Then 5 % and the given m = 2, eta = 6 (eta = 1 is asked again).
    messages.answerNext(MessageAnswer::Yes);
    clickButton(window(), "Command_1");
    EXPECT_EQ(label("ZV110204", "Label1"), QString::fromUtf8("どちらを設定しますか"));
    click("ZV110204", "Command0");
    EXPECT_EQ(label("ZV110205", "Label2"), QString::fromUtf8("区間数は"));
    enter("3");
    messages.answerNext(MessageAnswer::Yes);
    click("ZV110207", "Command1");
    enter("2");
    enter("1");
    EXPECT_EQ(label("ZV110205", "Label2"), QString::fromUtf8("尺度パラメータηは"));
    enter("6");

    // The worked figures of chisq_ten.csv (zavi's test): chi-square 1.08791 (Python; single
    // precision probabilities, tolerance 1e-5), 2 degrees of freedom, 5 % point 5.991.
    ASSERT_TRUE(window()->result().has_value());
    EXPECT_NEAR(window()->result()->statistic, 1.0879130, 1e-5);
    EXPECT_EQ(window()->result()->nu, 2);
    EXPECT_TRUE(window()->result()->accepted);
    EXPECT_TRUE(messages.texts().contains(QString::fromUtf8("グラフ表示します")));
    // The class table lists classes 0, 1 and 2 in two rows each.
    EXPECT_EQ(window()->grid()->rowCount(), 7);
    EXPECT_FALSE(window()->grid()->isVisible());
    // The chart: the magenta curves are on the surface, and the group "続けますか" is shown.
    const auto& ops = window()->surface().operations();
    EXPECT_GT(std::count_if(ops.begin(), ops.end(),
                            [](const SurfaceOp& op) {
                                return op.color == Rgb{255, 0, 255};
                            }),
              100);
    EXPECT_TRUE(child<QPushButton>(window(), "Command_13")->isVisible());
    EXPECT_FALSE(child<QPushButton>(window(), "Command_1")->isVisible());

    // "計算表": the three classes with the observed counts and terms that add up to the
    // statistic shown.
    ASSERT_TRUE(workingTable->isEnabled());
    workingTable->trigger();
    auto* tableWindow = window()->findChild<WorkingTableDialog*>("WorkingTableDialog");
    ASSERT_NE(tableWindow, nullptr);
    const WorkingSection& classes = tableWindow->table().sections[1];
    ASSERT_EQ(classes.rows.size(), 3u);
    double sum = 0;
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(classes.rows[j][3].value, j < 2 ? 3.0 : 4.0);
        sum += classes.rows[j][6].value;
    }
    EXPECT_NEAR(sum, window()->result()->statistic, 1e-12);
    tableWindow->close();

    // "検定" again: same classes, 1 %, fitted parameters (two degrees of freedom fewer: nu < 1).
    clickButton(window(), "Command_10");
    messages.answerNext(MessageAnswer::No);
    click("ZV110207", "Command0");
    EXPECT_TRUE(messages.texts().contains(QString::fromUtf8("数が少なすぎます。    ")));
    EXPECT_TRUE(child<QPushButton>(window(), "Command_11")->isVisible());

    // "終了" ends the program.
    clickButton(window(), "Command_13");
    QApplication::processEvents();
    EXPECT_TRUE(test.context->hasEnded());
}

TEST_F(ChiSquareProgramTest, SturgesWithFittedParametersAndBackToTheEditor) {
    typeTen();
    pressF8();
    ASSERT_NE(window(), nullptr);
    messages.answerNext(MessageAnswer::No);
    clickButton(window(), "Command_1");
    click("ZV110204", "Command0");  // Sturges: floor(1.4427 ln 10 + 1.5) = 4 classes
    messages.answerNext(MessageAnswer::No);
    click("ZV110207", "Command2");
    ASSERT_TRUE(window()->result().has_value());
    EXPECT_EQ(window()->classes().k, 4);
    // Complete data, fitted: nu = k - 3.
    EXPECT_EQ(window()->result()->nu, 1);
    EXPECT_GT(window()->parameters().m, 0);

    clickButton(window(), "Command_12");
    QApplication::processEvents();
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(program->editor()->isVisible());
    EXPECT_EQ(program->editor()->currentCell(), (GridPosition{1, 1}));
    EXPECT_FALSE(test.context->hasEnded());
}

TEST_F(ChiSquareProgramTest, RefusalsAndFailures) {
    // A censored record between two failures: the type message, and no test can be started.
    typeRecords({{"1", "1", "x"}, {"2", "1", "o"}, {"3", "1", "x"}});
    pressF8();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(messages.texts().contains(
        QString::fromUtf8("データの型が違います。完全／Ｉ＆ＩＩ型中途打切りデータのみ")));
    EXPECT_FALSE(child<QPushButton>(window(), "Command_1")->isEnabled());
    clickButton(window(), "Command_0");
    QApplication::processEvents();
    ASSERT_EQ(window(), nullptr);

    // Parameters far from the data leave classes with no expected count: the error, and the
    // test window closes onto the editor.
    messages.clear();
    typeTen();
    pressF8();
    ASSERT_NE(window(), nullptr);
    messages.answerNext(MessageAnswer::No);
    clickButton(window(), "Command_1");
    click("ZV110204", "Command0");
    messages.answerNext(MessageAnswer::Yes);
    click("ZV110207", "Command1");
    enter("50");
    enter("1000");
    EXPECT_TRUE(messages.texts().contains(QString::fromUtf8("エラーが発生しました")));
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(program->editor()->isVisible());
}

}  // namespace
}  // namespace zavi
