// The demonstration frame driven through its windows: menu, entry, chart, summary, clear, end.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "demos/ui/demo_program.h"
#include "demos/ui/demo_windows.h"

namespace zavi {
namespace {

using namespace testing_support;

// Fixture that drives one demonstration program; each test calls start first, because test and
// program stay null until then.
class DemoWindowTest : public ::testing::Test {
  protected:
    // The context is built before the program because the program is constructed from it; the menu
    // is activated last so keys and focus reach it.
    void start(const char* code, const DemoDescription& description) {
        test = std::make_unique<TestContext>(code);
        program = std::make_unique<DemoProgram>(**test, description);
        program->show();
        activate(&program->menu());
    }
    // Texts of every message recorded by the test context, in the order they were shown.
    QStringList shown() const { return test->messages->texts(); }
    // The open subwindow, or nullptr once it has closed and the menu is back.
    QWidget* sub() const { return program->subWindow(); }
    // Boxes are named Text plus column times ten plus row, so box(21) is the third column of the
    // second row.
    QLineEdit* box(int name) const {
        return child<QLineEdit>(sub(), QString("Text%1").arg(name).toLatin1().constData());
    }
    QString label(const char* name) const { return child<QLabel>(sub(), name)->text(); }
    // Opens the entry screen, types the rows with Enter and presses "入力終了".
    void enter(std::initializer_list<std::initializer_list<const char*>> rows) {
        program->choose(1);
        activate(sub());
        int r = 0;
        for (const auto& row : rows) {
            int c = 0;
            for (const char* text : row) {
                // For example, the second row's first text goes to Text1 and its second to Text11.
                typeAndEnter(box(c * 10 + r), utf8(text));
                ++c;
            }
            ++r;
        }
        clickButton(sub(), "Command1");
    }

    // Members are destroyed in reverse order, so the program goes before the context it was built
    // from.
    std::unique_ptr<TestContext> test;
    std::unique_ptr<DemoProgram> program;
};

// Items 2 and 3 chosen before any entry each give one warning, captioned with the program code,
// and open no subwindow.
TEST_F(DemoWindowTest, ChartsAndSummaryNeedParametersFirst) {
    start("ZAVI0201", exponentialDemo());
    program->choose(2);
    program->choose(3);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[0], utf8("最初にパラメータを入力して下さい"));
    EXPECT_EQ(test->messages->shown()[0].caption, "ZAVI0201");
    EXPECT_EQ(sub(), nullptr);
    EXPECT_TRUE(program->menu().isVisible());
    // Typing a number in the menu's box chooses it and empties the box.
    auto* number = child<QLineEdit>(&program->menu(), "Text1");
    // 1.7 opens the entry screen, as item 1 does.
    typeAndEnter(number, "1.7");
    EXPECT_TRUE(number->text().isEmpty());
    ASSERT_NE(sub(), nullptr);
    EXPECT_EQ(sub()->objectName(), "frmInput");
    EXPECT_FALSE(program->menu().isVisible());
}

TEST_F(DemoWindowTest, EntryCountsSetsAndMovesWithEnter) {
    start("ZAVI0202", weibullDemo());
    program->choose(1);
    activate(sub());
    // Enter moves along a row's columns, Text0 to Text10 to Text20, and only then to the next
    // row's Text1.
    typeAndEnter(box(0), "2.5");
    EXPECT_EQ(QApplication::focusWidget(), box(10));
    typeAndEnter(box(10), "5000");
    typeAndEnter(box(20), "");  // the location may stay empty
    EXPECT_EQ(QApplication::focusWidget(), box(1));
    typeAndEnter(box(1), "1");
    typeAndEnter(box(11), "100");
    typeAndEnter(box(21), "-20");
    // Six more Enters pass the remaining empty boxes and land on the button.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(sub(), "Command1"));
    clickButton(sub(), "Command1");
    EXPECT_TRUE(shown().isEmpty()) << shown().join("|").toStdString();
    EXPECT_EQ(sub(), nullptr);
    EXPECT_TRUE(program->menu().isVisible());
    EXPECT_EQ(program->state().count(), 2);
    // Sets are numbered from 1, so set(2) is the second row, whose location came from Text21.
    EXPECT_EQ(program->state().set(2).p[2], -20.0F);
    // Reopened, the screen shows what was typed.
    program->choose(1);
    EXPECT_EQ(box(21)->text(), "-20");
}

TEST_F(DemoWindowTest, RefusedBoxIsEmptiedKeepsTheFocusAndWarnsOnce) {
    start("ZAVI0201", exponentialDemo());
    program->choose(1);
    activate(sub());
    int seen = 0;
    // Counting each message as it arrives shows that one refusal gives exactly one warning, even
    // though both Enter and the change of focus check the box.
    test->messages->onMessage = [&](const Message&) { ++seen; };
    typeAndEnter(box(0), "85.1");
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(shown().value(0), utf8("８５より大きい値は指定できません"));
    EXPECT_TRUE(box(0)->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), box(0));
    // Leaving a refused box warns once too.
    typeText(box(0), "0");
    box(1)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(shown().value(1), utf8("０以下は指定できません"));
    EXPECT_TRUE(box(0)->text().isEmpty());
}

TEST_F(DemoWindowTest, LognormalShowsMuBesideAnAcceptedEta) {
    start("ZAVI0207", lognormalDemo());
    program->choose(1);
    activate(sub());
    typeAndEnter(box(0), "100");
    EXPECT_EQ(box(20)->text(), "4.60517");  // ln 100 = 4.605170
    // After eta, focus goes to sigma in Text10; the mu box is filled by the window, not typed.
    EXPECT_EQ(QApplication::focusWidget(), box(10));
    typeAndEnter(box(10), "1");
    clickButton(sub(), "Command1");
    ASSERT_EQ(program->state().count(), 1);
    // Items 2 and 3 are the linear and logarithmic charts; 4 the summary.
    program->choose(3);
    auto* chart = qobject_cast<DemoChartWindow*>(sub());
    ASSERT_NE(chart, nullptr);
    bool logLabel = false;
    // For eta 100 and sigma 1 the log axis ends at decade 3, so its label must appear among the
    // recorded text operations.
    for (const SurfaceOp& op : chart->surface().operations()) {
        logLabel = logLabel || op.text == "10^3.0";
    }
    EXPECT_TRUE(logLabel);
    chart->close();
    program->choose(4);
    EXPECT_EQ(sub()->objectName(), "frmSummary");
}

TEST_F(DemoWindowTest, ChartReplaysTheListsAndPrintsToPdf) {
    start("ZAVI0201", exponentialDemo());
    enter({{"1"}, {"0.5"}});
    program->choose(2);
    auto* chart = qobject_cast<DemoChartWindow*>(sub());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle(), "ZAVI0201");
    std::size_t lines = 0, texts = 0;
    // The chart replays the program's graph lists, so it draws one line and one text for each
    // entry in them.
    for (const SurfaceOp& op : chart->surface().operations()) {
        lines += op.kind == SurfaceOp::Kind::Line ? 1 : 0;
        texts += op.kind == SurfaceOp::Kind::Text ? 1 : 0;
    }
    EXPECT_EQ(lines, program->graph().lines().size());
    EXPECT_EQ(texts, program->graph().texts().size());
    // The page is printed to a PDF in the test's directory; the header and a size above 1000 bytes
    // show that something was drawn.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = test->dir.filePath("copy.pdf");
    printer.setOutputFileName(pdf);
    chart->printChart(printer);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_GT(file.size(), 1000);
    // "終了(&E)" on the chart ends the program without the menu.
    chart->findChild<QAction*>("mnuExit")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(test->context->hasEnded());
    EXPECT_FALSE(program->menu().isVisible());
}

// With two sets the third set button is hidden, and conversion stays disabled until a set is
// chosen.
TEST_F(DemoWindowTest, SummaryShowsValuesAndConverts) {
    start("ZAVI0201", exponentialDemo());
    enter({{"1"}, {"2"}});
    program->choose(3);
    activate(sub());
    EXPECT_EQ(label("lblCount"), utf8("パラメータは2組です"));
    EXPECT_FALSE(child<QPushButton>(sub(), "cmdSet3")->isVisible());
    EXPECT_FALSE(child<QPushButton>(sub(), "cmdToProbability")->isEnabled());
    clickButton(sub(), "cmdSet1");
    // The chosen set's button is shown in bold.
    EXPECT_TRUE(child<QPushButton>(sub(), "cmdSet1")->font().bold());
    EXPECT_EQ(label("lblParam1"), utf8("λ＝1.00000"));
    EXPECT_EQ(label("lblMean"), utf8("平 均 値  ： 1.000"));
    EXPECT_EQ(label("lblMedian"), utf8("メジアン　： 0.693"));
    EXPECT_EQ(label("lblMode"), utf8("モ ー ド　： 0.0"));
    // Upper probability 100 % -> t = 0.000.
    clickButton(sub(), "cmdToPoint");
    auto* probability = child<QLineEdit>(sub(), "txtProbability");
    EXPECT_TRUE(probability->isVisible());
    // Enter in the probability box moves focus to the calculate button instead of calculating.
    typeAndEnter(probability, "100");
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(sub(), "cmdCalculate"));
    clickButton(sub(), "cmdCalculate");
    EXPECT_EQ(label("lblPoint"), "0.000");
    EXPECT_EQ(label("lblProbability"), "100.000  %");
    // After a calculation the input box is hidden again.
    EXPECT_FALSE(probability->isVisible());
    // A refused percent point: the warning, the box emptied, the focus kept.
    clickButton(sub(), "cmdToProbability");
    auto* point = child<QLineEdit>(sub(), "txtPoint");
    // The time -1 is refused as soon as Enter is pressed, before any calculation.
    typeAndEnter(point, "-1");
    EXPECT_EQ(shown().value(0), utf8("負の値は指定できません"));
    EXPECT_TRUE(point->text().isEmpty());
    typeAndEnter(point, "1");
    clickButton(sub(), "cmdCalculate");
    EXPECT_EQ(label("lblProbability"), "36.788  %");
}

// answerNext cancels only the next question; the second choice of item 4 gets the default OK.
TEST_F(DemoWindowTest, ClearAsksUnlessChosenFromTheMenuBar) {
    start("ZAVI0206", normalDemo());
    enter({{"0", "1"}});
    ASSERT_EQ(program->state().count(), 1);
    test->messages->answerNext(MessageAnswer::Cancel);
    program->choose(4);
    EXPECT_EQ(shown().value(0), utf8("クリアしてもよろしいでしょうか？"));
    EXPECT_EQ(program->state().count(), 1);
    program->choose(4);  // answered OK
    EXPECT_EQ(program->state().count(), 0);
    enter({{"0", "1"}});
    test->messages->clear();
    // Clear from the menu bar asks nothing, and reopening entry shows that the typed texts were
    // cleared too.
    program->menu().findChild<QAction*>("mnuClear")->trigger();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(program->state().count(), 0);
    program->choose(1);
    EXPECT_TRUE(box(0)->text().isEmpty());
}

TEST_F(DemoWindowTest, BinomialEntryChartAndCountConversions) {
    start("ZAVI0208", binomialDemo());
    EXPECT_EQ(child<QLabel>(&program->menu(), "Label0")->text(), utf8("二 項 分 布 メ ニ ュ ー"));
    program->choose(1);
    activate(sub());
    // A count far beyond 16 bits is refused by its range, the box emptied.
    typeAndEnter(box(0), "0.7");
    // 40000 is refused with the upper limit of 200 and its box emptied, so the 9 typed next
    // replaces it.
    typeAndEnter(box(10), "40000");
    EXPECT_EQ(shown().value(0), utf8("２００より大きい値は指定できません"));
    EXPECT_TRUE(box(10)->text().isEmpty());
    typeAndEnter(box(10), "9");
    typeAndEnter(box(1), "0.5");
    typeAndEnter(box(11), "4");
    clickButton(sub(), "Command1");
    ASSERT_EQ(program->state().count(), 2);

    program->choose(2);
    auto* chart = qobject_cast<DemoChartWindow*>(sub());
    ASSERT_NE(chart, nullptr);
    // On this chart the exit item is disabled.
    EXPECT_FALSE(chart->findChild<QAction*>("mnuExit")->isEnabled());
    std::size_t boxes = 0;
    for (const SurfaceOp& op : chart->surface().operations()) {
        boxes += op.kind == SurfaceOp::Kind::Box ? 1 : 0;
    }
    // K = 9: ten bars for n = 9, five for n = 4, two legend swatches.
    EXPECT_EQ(boxes, 10u + 5 + 2);
    clickButton(sub(), "Command1");
    EXPECT_EQ(sub(), nullptr);

    program->choose(3);
    activate(sub());
    // The set button's caption shows p with four decimals and n as a whole number.
    EXPECT_EQ(child<QPushButton>(sub(), "cmdSet1")->text(), utf8("ｐ＝0.7000,ｎ＝9"));
    clickButton(sub(), "cmdSet1");
    // For p = 0.7 and n = 9, (n + 1) p = 7 is whole, so 6 and 7 are both modes.
    EXPECT_EQ(label("lblMode"), utf8("モ ー ド　： 6 と 7"));
    clickButton(sub(), "cmdSet2");
    EXPECT_EQ(label("lblMedian"), utf8("メジアン　： 2"));
    EXPECT_EQ(label("lblConversion"), utf8("最小観測度数とその発生確率の関係を求めますか"));
    // Count 5 with n = 4 is refused; 3.5 is the count 4 for the text and the sum.
    clickButton(sub(), "cmdToProbability");
    auto* count = child<QLineEdit>(sub(), "txtPoint");
    test->messages->clear();
    // n = 4 in set 2, so 5 is refused.
    typeAndEnter(count, "5");
    EXPECT_EQ(shown().value(0), utf8("Ｎより大きな値は指定できません"));
    typeAndEnter(count, "3.5");
    clickButton(sub(), "cmdCalculate");
    EXPECT_EQ(label("lblPoint"), "4");
    // P(X >= 4) = 0.5^4 = 1/16 = 6.25 %.
    EXPECT_EQ(label("lblProbability"), "6.250  %");
    // P = 10 %: the sum reaches 0.9375 at 3, so 4 or more; the focus goes to the probability
    // mode's button.
    clickButton(sub(), "cmdToPoint");
    typeAndEnter(child<QLineEdit>(sub(), "txtProbability"), "10");
    clickButton(sub(), "cmdCalculate");
    EXPECT_EQ(label("lblPoint"), utf8("4 以上"));
    EXPECT_EQ(label("lblProbability"), "10.000  %");
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(sub(), "cmdToPoint"));
}

TEST_F(DemoWindowTest, PoissonRefusesZeroProbabilityAndDrawsLargeMeans) {
    start("ZAVI0209", poissonDemo());
    // 86 is refused on Enter, and the box is emptied before 入力終了 is pressed.
    enter({{"86"}});
    EXPECT_EQ(shown().value(0), utf8("８５より大きい値は指定できません"));
    EXPECT_EQ(program->state().count(), 0);  // the refused box left nothing to confirm
    enter({{"85"}, {"34"}});
    ASSERT_EQ(program->state().count(), 2);
    program->choose(2);
    ASSERT_NE(qobject_cast<DemoChartWindow*>(sub()), nullptr);
    // Both means are drawn with 100 bars each, though 85 and 34 differ.
    EXPECT_EQ(program->graph().bars().size(), 2u * 100 + 2 + 2);  // and the two frames
    clickButton(sub(), "Command1");
    program->choose(3);
    activate(sub());
    clickButton(sub(), "cmdSet2");
    // With the whole mean 34, both 33 and 34 are modes.
    EXPECT_EQ(label("lblMode"), utf8("モ ー ド　： 33 と 34"));
    clickButton(sub(), "cmdToPoint");
    auto* probability = child<QLineEdit>(sub(), "txtProbability");
    test->messages->clear();
    typeAndEnter(probability, "0");
    // 0 % is refused with the same message as values above 100.
    EXPECT_EQ(shown().value(0), utf8("負の値または１００より大きい値は指定できません"));
    typeAndEnter(probability, "50");
    clickButton(sub(), "cmdCalculate");
    // The median of mu = 34 is 34 (F(33) < 0.5 <= F(34)): the smallest c with P(X >= c) <= 50 %
    // is 35.
    EXPECT_EQ(label("lblPoint"), utf8("35 以上"));
    EXPECT_EQ(label("lblProbability"), utf8("50.000  % 以下"));
    // Focus goes to the other mode's button, as with the binomial set, where it went to
    // cmdToPoint.
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(sub(), "cmdToProbability"));
}

}  // namespace
}  // namespace zavi
