// ZAVI0304 driven as a user drives it: the seven screens in order, their refusals, the way back
// and the chart.
#include "sysrel/ui/vork_windows.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "sysrel/tests/chart_reading.h"

namespace zavi {
namespace {

using namespace testing_support;
using sysrel_testing::runsOf;

class VorkWindowsTest : public ::testing::Test {
  protected:
    VorkWindowsTest() : program(*test) {
        program.start();
        activate(program.inputWindow());
    }

    VorkInputWindow* input() { return program.inputWindow(); }
    QLineEdit* box(QWidget* window, const char* name) { return child<QLineEdit>(window, name); }

    // The unit count and the relations typed on screen 1; "入力終了" not yet pressed.
    void configure(const char* units, std::initializer_list<const char*> relations) {
        typeAndEnter(box(input(), "Text2"), utf8(units));
        EXPECT_TRUE(child<QPushButton>(input(), "Command2")->hasFocus());
        clickButton(input(), "Command2");
        for (const char* relation : relations) {
            typeAndEnter(box(input(), "Text1"), utf8(relation));
        }
    }
    // Every unit's three estimates, then "次画面へ".
    void estimates(std::initializer_list<std::array<const char*, 3>> units) {
        QWidget* screen = program.currentWindow();
        ASSERT_EQ(screen->objectName(), "ZV030402");
        int i = 0;
        for (const auto& unit : units) {
            for (int k = 0; k < 3; ++k) {
                const QByteArray name =
                    "Text" + QByteArray::number(k + 1) + "_" + QByteArray::number(i);
                typeText(box(screen, name.constData()), utf8(unit[k]));
            }
            ++i;
        }
        clickButton(screen, "Command2");
    }
    // Screens 1 to 3 with a system S=P*C, P=A+B of three units.
    void throughInput() {
        configure("3", {"s=p*c", "P=A+B"});
        clickButton(input(), "Command1");
        estimates({{"20", "10", "5"}, {"10", "5", "2"}, {"40", "20", "10"}});
        ASSERT_EQ(program.screen(), 3);
        typeAndEnter(box(program.currentWindow(), "Text1"), utf8("3"));
        clickButton(program.currentWindow(), "Command2");
    }
    const RecordedSurface& grid() {
        return static_cast<VorkResultWindow*>(program.currentWindow())->surface();
    }

    TestContext test{"ZAVI0304"};
    ScriptedMessages& messages = *test.messages;
    VorkProgram program;
};

TEST_F(VorkWindowsTest, SevenScreensInOrderWithTheResultsOfTheCentralSystem) {
    // The unit-count step: only the count and its button.
    EXPECT_FALSE(box(input(), "Text1")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(input(), "Command1")->isEnabled());
    configure("3", {"s=p*c", "P=A+B"});
    EXPECT_EQ(child<QLabel>(input(), "Label2")->text(), utf8("ユニットとして A--C が使えます。"));
    EXPECT_EQ(runsOf(input()->surface(), "A-C    ：ユニット　").size(), 1u);
    EXPECT_EQ(input()->relations(), (std::vector<std::string>{"S=P*C", "P=A+B"}));
    clickButton(input(), "Command1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_FALSE(input()->isVisible());
    // Rows beyond the unit count are hidden.
    ASSERT_EQ(program.screen(), 2);
    EXPECT_FALSE(box(program.currentWindow(), "Text1_3")->isVisible());
    EXPECT_TRUE(box(program.currentWindow(), "Text3_2")->isVisible());
    estimates({{"20", "10", "5"}, {"10", "5", "2"}, {"40", "20", "10"}});
    ASSERT_EQ(program.screen(), 3);
    activate(program.currentWindow());
    typeAndEnter(box(program.currentWindow(), "Text1"), utf8("3"));
    EXPECT_TRUE(child<QPushButton>(program.currentWindow(), "Command2")->hasFocus());
    clickButton(program.currentWindow(), "Command2");

    ASSERT_EQ(program.screen(), 4);
    EXPECT_EQ(program.currentWindow()->objectName(), "ZV030406");
    EXPECT_EQ(runsOf(grid(), "   C").size(), 1u);
    EXPECT_EQ(runsOf(grid(), "40.00  ").size(), 1u);
    clickButton(program.currentWindow(), "Command2");
    ASSERT_EQ(program.screen(), 5);
    // The evaluation order: P before the system that uses it.
    const auto p = runsOf(grid(), "P=A+B");
    const auto s = runsOf(grid(), "S=P*C");
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].row, 8);
    EXPECT_DOUBLE_EQ(s[0].row, 9);
    clickButton(program.currentWindow(), "Command2");
    ASSERT_EQ(program.screen(), 6);
    // Independent: central R_P = 1 - (1 - e^-0.3)(1 - e^-0.6) = 0.883060, R_S = R_P e^-0.15
    // = 0.760057; the MTTF of (A+B)*C with 10, 5, 20 is 1/0.15 + 1/0.25 - 1/0.35 = 7.81.
    EXPECT_EQ(runsOf(grid(), "中央値：76.0057 (%)").size(), 1u);
    EXPECT_EQ(runsOf(grid(), "88.3060  ").size(), 1u);
    EXPECT_EQ(runsOf(grid(), "7.81").size(), 1u);
    clickButton(program.currentWindow(), "Command2");

    ASSERT_EQ(program.screen(), 7);
    EXPECT_EQ(program.currentWindow()->objectName(), "ZV030410");
    int markers = 0;
    for (const GrTextItem& text : program.graph().texts()) {
        markers += text.text == "MTTF" ? 1 : 0;
    }
    EXPECT_EQ(markers, 4);
    const auto& ops =
        static_cast<VorkChartWindow*>(program.currentWindow())->surface().operations();
    EXPECT_GT(std::count_if(ops.begin(), ops.end(),
                            [](const SurfaceOp& op) {
                                return op.color == Rgb{0, 0, 255};
                            }),
              100);

    // "再試行": back to screen 1 at the unit-count step, the relations kept.
    clickButton(program.currentWindow(), "Command2");
    ASSERT_EQ(program.screen(), 1);
    EXPECT_TRUE(input()->isVisible());
    EXPECT_FALSE(box(input(), "Text1")->isEnabled());
    EXPECT_TRUE(box(input(), "Text2")->isEnabled());
    EXPECT_EQ(input()->relations(), (std::vector<std::string>{"S=P*C", "P=A+B"}));
    EXPECT_FALSE(test.context->hasEnded());
}

TEST_F(VorkWindowsTest, RefusalsKeepTheScreenAndTheEntries) {
    typeAndEnter(box(input(), "Text2"), utf8("16"));
    clickButton(input(), "Command2");
    EXPECT_EQ(messages.texts().value(0), utf8("１～１５を指定して下さい"));
    EXPECT_TRUE(box(input(), "Text2")->text().isEmpty());
    EXPECT_FALSE(box(input(), "Text1")->isEnabled());

    // F is beyond five units: the system could never fail.
    configure("5", {"S=A+F"});
    clickButton(input(), "Command1");
    EXPECT_EQ(messages.texts().value(1), utf8("名前の使い方が間違っています  "));
    EXPECT_EQ(program.screen(), 1);
    EXPECT_EQ(input()->relations(), (std::vector<std::string>{"S=A+F"}));
    // A click on the entry takes it back into the box for editing.
    auto* list = child<QListWidget>(input(), "List1");
    list->itemClicked(list->item(0));
    EXPECT_EQ(box(input(), "Text1")->text(), "S=A+F");
    EXPECT_EQ(list->count(), 0);
    typeAndEnter(box(input(), "Text1"), utf8("S=A+E"));
    clickButton(input(), "Command1");
    ASSERT_EQ(program.screen(), 2);

    // Upper 5 below central 6: the focus lands on that unit's central box.
    QWidget* screen = program.currentWindow();
    activate(screen);
    estimates(
        {{"5", "6", "1"}, {"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}});
    EXPECT_EQ(messages.texts().value(2), utf8("上限値≧中央値となる値を指定して下さい"));
    EXPECT_EQ(program.screen(), 2);
    EXPECT_TRUE(box(screen, "Text2_0")->hasFocus());
    typeAndEnter(box(screen, "Text3_1"), utf8("0"));
    EXPECT_EQ(messages.texts().value(3), utf8("０以下は指定できません"));
    EXPECT_TRUE(box(screen, "Text3_1")->text().isEmpty());

    // The close box of a later screen counts as "前画面へ".
    screen->close();
    QApplication::processEvents();
    EXPECT_EQ(program.screen(), 1);
    EXPECT_TRUE(input()->isVisible());
    EXPECT_FALSE(test.context->hasEnded());
}

TEST_F(VorkWindowsTest, EntriesPrefillTheScreensAndTheChartEndsTheProgram) {
    throughInput();
    ASSERT_EQ(program.screen(), 4);
    clickButton(program.currentWindow(), "Command1");  // back to the time
    ASSERT_EQ(program.screen(), 3);
    EXPECT_EQ(box(program.currentWindow(), "Text1")->text(), "3");
    clickButton(program.currentWindow(), "Command1");
    ASSERT_EQ(program.screen(), 2);
    EXPECT_EQ(box(program.currentWindow(), "Text2_2")->text(), "20");
    for (int n = 0; n < 5; ++n) {
        clickButton(program.currentWindow(), "Command2");
    }
    ASSERT_EQ(program.screen(), 7);
    // "画面COPY(&P)" on the printer chosen: one page, and "再試行" shown again afterwards.
    auto* chart = static_cast<VorkChartWindow*>(program.currentWindow());
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("chart.pdf"));
    chart->printOn(printer);
    QFile pdf(dir.filePath("chart.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 1);
    EXPECT_TRUE(child<QPushButton>(chart, "Command2")->isVisible());
    clickButton(program.currentWindow(), "Command3");  // "終了"
    EXPECT_TRUE(test.context->hasEnded());
    EXPECT_FALSE(input()->isVisible());
}

}  // namespace
}  // namespace zavi
