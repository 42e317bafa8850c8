// The OC-curve programs driven through their windows.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "common/ui/surface_view.h"
#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "testdesign/tests/grid_text.h"
#include "testdesign/ui/oc_program.h"

namespace zavi {
namespace {

using namespace testing_support;
using testing::gridRow;

// Each test builds its own TestContext in start(), because the program code and the description
// differ per test. variablesPlanProgram or attributePlanProgram decide the boxes, labels and chart
// that the same OcInputWindow class shows.
class OcWindowTest : public ::testing::Test {
  protected:
    void start(const char* code, const OcProgramDescription& program) {
        test = std::make_unique<TestContext>(code);
        window = std::make_unique<OcInputWindow>(**test, program);
        window->show();
        activate(window.get());
    }
    QLineEdit* box(int i) const {
        // Boxes are named Text0, Text1, … by position. The name is passed as Latin-1 bytes because
        // child takes a C string.
        return child<QLineEdit>(window.get(), QString("Text%1").arg(i).toLatin1().constData());
    }
    // Sets the boxes from Text0 onward without Enter, so no box is checked while filling. Boxes
    // past the end of the list keep their text.
    void fill(std::initializer_list<const char*> texts) {
        int i = 0;
        for (const char* text : texts) {
            box(i++)->setText(QString::fromUtf8(text));
        }
    }
    QStringList shown() const { return test->messages->texts(); }
    // "グラフ表示(&G)" of the menu: the focus stays where it is.
    void graphFromMenu() { window->findChild<QAction*>("mnuGraph")->trigger(); }
    // The chart draws on the context's recorded surface, which gridRow reads back row by row.
    const RecordedSurface& surface() const { return test->context->surface(); }

    std::unique_ptr<TestContext> test;
    std::unique_ptr<OcInputWindow> window;
};

TEST_F(OcWindowTest, VariablesPlanChartAndRetryKeepTheEntries) {
    start("ZAVI1201", variablesPlanProgram());
    EXPECT_EQ(window->windowTitle(), "ZAVI1201");
    // With replacement (Option1_0) is the starting kind.
    EXPECT_TRUE(child<QRadioButton>(window.get(), "Option1_0")->isChecked());
    // Typed with Enter from box to box, the last Enter reaching "グラフ表示".
    typeAndEnter(box(0), "10");
    typeAndEnter(box(1), "0.05");
    typeAndEnter(box(2), "0.1");
    typeAndEnter(box(3), "0.01");
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window.get(), "Command1"));
    EXPECT_TRUE(shown().isEmpty()) << shown().join("|").toStdString();
    clickButton(window.get(), "Command1");

    OcChartWindow* chart = window->chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(window->isVisible());
    // The chart window's object name carries a code of its own, distinct from the program code in
    // the title.
    EXPECT_EQ(chart->objectName(), "ZV120102");
    EXPECT_EQ(gridRow(surface(), 12, 55).text, " λ1/λ0= 2   t= 247.563");
    EXPECT_EQ(gridRow(surface(), 2).text, "定時打切計量１回抜取方式（取替あり）");
    // One plan per discrimination ratio: 2, 3, 5 and 10.
    ASSERT_EQ(chart->plans().plans.size(), 4U);

    clickButton(chart->view(), "Command2");  // 再試行
    QApplication::processEvents();
    // Retry returns to the input window with every entry kept, and the program goes on.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box(1)->text(), "0.05");
    EXPECT_FALSE(test->context->hasEnded());

    // Without replacement: a chart of its own heading.
    QTest::mouseClick(child<QRadioButton>(window.get(), "Option1_1"), Qt::LeftButton);
    // Pressing again builds the chart for the newly chosen kind.
    clickButton(window.get(), "Command1");
    ASSERT_NE(window->chartWindow(), nullptr);
    EXPECT_EQ(gridRow(surface(), 2).text, "定時打切計量１回抜取方式（取替なし）");
    // "終了" closes both windows and ends the program.
    QSignalSpy ended(test->context.get(), &ProgramContext::ended);
    clickButton(window->chartWindow()->view(), "Command1");
    QApplication::processEvents();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(OcWindowTest, RefusalsOfTheVariablesPlanNameTheBoxInCheckingOrder) {
    start("ZAVI1201", variablesPlanProgram());
    struct Case {
        std::initializer_list<const char*> texts;
        const char* message;
        int refused;
    };
    // Cases follow the checking order n, α, β, λ. When several boxes are wrong, as in the third
    // case with α = 1 and β = 0, only the first is reported.
    const Case cases[] = {
        {{"1", "0.05", "0.1", "0.01"}, "サンプル数(n)に1以下は指定できません", 0},
        {{"40000", "0.05", "0.1", "0.01"}, "サンプル数(n)に1以下は指定できません", 0},
        {{"10", "1", "0", "0.01"}, "生産者危険率(α)に１以上は指定できません", 1},
        {{"10", "0.05", "0", "0.01"}, "消費者危険率(β)に０以下は指定できません", 2},
        {{"10", "0.05", "0.1", "1.5"}, "ロット許容故障率(λ)に１以上は指定できません", 3},
    };
    for (const Case& k : cases) {
        test->messages->clear();
        fill(k.texts);
        graphFromMenu();
        // Each press gives exactly one message: checking stops at the first refusal, the refused
        // box is cleared and gets the focus, and no chart opens.
        ASSERT_EQ(shown().size(), 1) << k.message;
        EXPECT_EQ(shown().front(), utf8(k.message));
        EXPECT_EQ(test->messages->shown().front().icon, MessageIcon::Warning);
        EXPECT_TRUE(box(k.refused)->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), box(k.refused));
        EXPECT_EQ(window->chartWindow(), nullptr);
    }
}

TEST_F(OcWindowTest, ABoxIsCheckedWhenItIsLeftAndTheRefusalIsSaidOnce) {
    start("ZAVI1201", variablesPlanProgram());
    fill({"10", "", "", ""});
    // The check runs when box 1 is left, not on the keystroke itself.
    typeAndEnter(box(1), "0");
    QApplication::processEvents();  // the focus returns after it reached the next box
    EXPECT_EQ(shown(), QStringList{utf8("生産者危険率(α)に０以下は指定できません")});
    EXPECT_TRUE(box(1)->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), box(1));
    // The empty beta box lost the focus right after the refusal: not checked.
    EXPECT_EQ(shown().size(), 1);
    // A valid value passes on.
    typeAndEnter(box(1), "0.05");
    QApplication::processEvents();
    EXPECT_EQ(shown().size(), 1);
    // A valid 0.05 adds no message and leaves the focus on box 2.
    EXPECT_EQ(QApplication::focusWidget(), box(2));
}

TEST_F(OcWindowTest, NoAcceptanceNumberUpTo100IsSaidAndTheChartKept) {
    start("ZAVI1201", variablesPlanProgram());
    fill({"10", "0.0001", "0.0001", "0.01"});
    clickButton(window.get(), "Command1");
    // With no acceptance number up to C = 100, the chart window still opens with its frame and the
    // stop text is shown.
    EXPECT_EQ(shown(), QStringList{utf8("処理中止(C > 100)")});
    ASSERT_NE(window->chartWindow(), nullptr);
    EXPECT_EQ(gridRow(surface(), 21).text, "故障率");
}

TEST_F(OcWindowTest, AttributePlansCheckNThenBetaThenLambda) {
    start("ZAVI1202", attributePlanProgram());
    // Label_1 names box 1 as the tolerance rate λ, so this program's boxes are n, λ, β.
    EXPECT_EQ(child<QLabel>(window.get(), "Label_1")->text(), utf8("ロット許容故障率 λ="));
    // Box 1 is lambda1, box 2 beta; beta is checked first.
    fill({"10", "0", "1"});
    // β = 1 in box 2 is refused although λ = 0 in box 1 is also wrong, so β is checked before λ.
    graphFromMenu();
    EXPECT_EQ(shown(), QStringList{utf8("１以上は指定できません")});
    EXPECT_TRUE(box(2)->text().isEmpty());
    test->messages->clear();
    fill({"0", "0", "1"});
    // With β = 1 still present, n = 0 is the one reported, so n is checked first of all; the
    // refusal here uses the unnamed text.
    graphFromMenu();
    EXPECT_EQ(shown(), QStringList{utf8("０以下は指定できません")});
    EXPECT_TRUE(box(0)->text().isEmpty());

    test->messages->clear();
    fill({"10", "0.01", "0.1"});
    graphFromMenu();
    EXPECT_TRUE(shown().isEmpty());
    ASSERT_NE(window->chartWindow(), nullptr);
    // Plans list c = 0 on row 12 down to c = 6 on row 18, in column 57. The c = 6 time is not
    // pinned, so only the text before it is compared.
    EXPECT_EQ(gridRow(surface(), 12, 57).text, "      c=  0   t=  23.026");
    EXPECT_EQ(gridRow(surface(), 18, 57).text.substr(0, 17), "      c=  6   t= ");
    // Its close box is "再試行": the input window returns and the program goes on.
    window->chartWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(test->context->hasEnded());
}

TEST_F(OcWindowTest, TheVariablesChartsCloseBoxEndsTheProgram) {
    start("ZAVI1201", variablesPlanProgram());
    fill({"10", "0.05", "0.1", "0.01"});
    clickButton(window.get(), "Command1");
    ASSERT_NE(window->chartWindow(), nullptr);
    // Unlike the attribute chart, closing this chart ends the program.
    window->chartWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(test->context->hasEnded());
}

}  // namespace
}  // namespace zavi
