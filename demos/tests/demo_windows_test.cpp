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

class DemoWindowTest : public ::testing::Test {
  protected:
    void start(const char* code, const DemoDescription& description) {
        test = std::make_unique<TestContext>(code);
        program = std::make_unique<DemoProgram>(**test, description);
        program->show();
        activate(&program->menu());
    }
    QStringList shown() const { return test->messages->texts(); }
    QWidget* sub() const { return program->subWindow(); }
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
                typeAndEnter(box(c * 10 + r), utf8(text));
                ++c;
            }
            ++r;
        }
        clickButton(sub(), "Command1");
    }

    std::unique_ptr<TestContext> test;
    std::unique_ptr<DemoProgram> program;
};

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
    typeAndEnter(box(0), "2.5");
    EXPECT_EQ(QApplication::focusWidget(), box(10));
    typeAndEnter(box(10), "5000");
    typeAndEnter(box(20), "");  // the location may stay empty
    EXPECT_EQ(QApplication::focusWidget(), box(1));
    typeAndEnter(box(1), "1");
    typeAndEnter(box(11), "100");
    typeAndEnter(box(21), "-20");
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(sub(), "Command1"));
    clickButton(sub(), "Command1");
    EXPECT_TRUE(shown().isEmpty()) << shown().join("|").toStdString();
    EXPECT_EQ(sub(), nullptr);
    EXPECT_TRUE(program->menu().isVisible());
    EXPECT_EQ(program->state().count(), 2);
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
    EXPECT_EQ(QApplication::focusWidget(), box(10));
    typeAndEnter(box(10), "1");
    clickButton(sub(), "Command1");
    ASSERT_EQ(program->state().count(), 1);
    // Items 2 and 3 are the linear and logarithmic charts; 4 the summary.
    program->choose(3);
    auto* chart = qobject_cast<DemoChartWindow*>(sub());
    ASSERT_NE(chart, nullptr);
    bool logLabel = false;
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
    for (const SurfaceOp& op : chart->surface().operations()) {
        lines += op.kind == SurfaceOp::Kind::Line ? 1 : 0;
        texts += op.kind == SurfaceOp::Kind::Text ? 1 : 0;
    }
    EXPECT_EQ(lines, program->graph().lines().size());
    EXPECT_EQ(texts, program->graph().texts().size());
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

TEST_F(DemoWindowTest, SummaryShowsValuesAndConverts) {
    start("ZAVI0201", exponentialDemo());
    enter({{"1"}, {"2"}});
    program->choose(3);
    activate(sub());
    EXPECT_EQ(label("lblCount"), utf8("パラメータは2組です"));
    EXPECT_FALSE(child<QPushButton>(sub(), "cmdSet3")->isVisible());
    EXPECT_FALSE(child<QPushButton>(sub(), "cmdToProbability")->isEnabled());
    clickButton(sub(), "cmdSet1");
    EXPECT_TRUE(child<QPushButton>(sub(), "cmdSet1")->font().bold());
    EXPECT_EQ(label("lblParam1"), utf8("λ＝1.00000"));
    EXPECT_EQ(label("lblMean"), utf8("平 均 値  ： 1.000"));
    EXPECT_EQ(label("lblMedian"), utf8("メジアン　： 0.693"));
    EXPECT_EQ(label("lblMode"), utf8("モ ー ド　： 0.0"));
    // Upper probability 100 % -> t = 0.000.
    clickButton(sub(), "cmdToPoint");
    auto* probability = child<QLineEdit>(sub(), "txtProbability");
    EXPECT_TRUE(probability->isVisible());
    typeAndEnter(probability, "100");
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(sub(), "cmdCalculate"));
    clickButton(sub(), "cmdCalculate");
    EXPECT_EQ(label("lblPoint"), "0.000");
    EXPECT_EQ(label("lblProbability"), "100.000  %");
    EXPECT_FALSE(probability->isVisible());
    // A refused percent point: the warning, the box emptied, the focus kept.
    clickButton(sub(), "cmdToProbability");
    auto* point = child<QLineEdit>(sub(), "txtPoint");
    typeAndEnter(point, "-1");
    EXPECT_EQ(shown().value(0), utf8("負の値は指定できません"));
    EXPECT_TRUE(point->text().isEmpty());
    typeAndEnter(point, "1");
    clickButton(sub(), "cmdCalculate");
    EXPECT_EQ(label("lblProbability"), "36.788  %");
}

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
    program->menu().findChild<QAction*>("mnuClear")->trigger();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(program->state().count(), 0);
    program->choose(1);
    EXPECT_TRUE(box(0)->text().isEmpty());
}

}  // namespace
}  // namespace zavi
