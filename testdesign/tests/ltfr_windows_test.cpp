// The Weibull LTFR table program driven through its windows.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "testdesign/ui/ltfr_windows.h"

namespace zavi {
namespace {

using namespace testing_support;

// Each test gets a fresh LtfrInputWindow on a TestContext for program code ZAVI1203, shown and
// activated so that focus moves and key presses reach it. Messages the program shows are collected
// by test.messages and read back with shown().
class LtfrWindowTest : public ::testing::Test {
  protected:
    LtfrWindowTest() {
        window = std::make_unique<LtfrInputWindow>(*test);
        window->show();
        activate(window.get());
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(window.get(), name); }
    QStringList shown() const { return test.messages->texts(); }

    // "表示開始", then the event loop until the table is complete.
    LtfrTableWindow* startAndWait() {
        clickButton(window.get(), "Command1");
        // tableWindow() is null when the press was refused, and that null is returned as is.
        LtfrTableWindow* table = window->tableWindow();
        if (table != nullptr) {
            // Rows are computed across event-loop turns. The 1000-turn cap keeps a stalled
            // computation from hanging the test; such a table then fails on its cells instead.
            for (int turn = 0; turn < 1000 && !table->complete(); ++turn) {
                QApplication::processEvents();
            }
        }
        return table;
    }
    QString cell(LtfrTableWindow* table, int n, int c) const {
        // Grid row 0 is n = 2, hence n - 2. A missing item reads as an empty string, the same as
        // an item with empty text.
        const QTableWidgetItem* item = table->grid()->item(n - 2, c);
        return item != nullptr ? item->text() : QString();
    }

    TestContext test{"ZAVI1203"};
    std::unique_ptr<LtfrInputWindow> window;
};

TEST_F(LtfrWindowTest, ComputesTheWholeTableWithProgress) {
    // Enter moves the focus Text1 → Text2 → the first kind button.
    typeAndEnter(box("Text1"), "0.1");
    EXPECT_EQ(QApplication::focusWidget(), box("Text2"));
    typeAndEnter(box("Text2"), "1");
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window.get(), "Option1_0"));

    clickButton(window.get(), "Command1");
    LtfrTableWindow* table = window->tableWindow();
    ASSERT_NE(table, nullptr);
    // Starting hides the input window while the table window takes over.
    EXPECT_FALSE(window->isVisible());
    // The progress window is up while the rows are computed, and its bar follows n.
    LtfrProgressWindow* progress = table->progressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    // The bar's maximum is the largest n, 91.
    EXPECT_EQ(progress->bar()->maximum(), 91);
    QApplication::processEvents();
    // One event-loop turn must compute some rows but not all, because the table fills
    // incrementally; so the value lands between 2 and 91.
    const int afterOneTurn = progress->bar()->value();
    EXPECT_GE(afterOneTurn, 2);
    EXPECT_LT(afterOneTurn, 91);
    for (int turn = 0; turn < 1000 && !table->complete(); ++turn) {
        QApplication::processEvents();
    }
    ASSERT_TRUE(table->complete());
    QApplication::processEvents();
    // Once the table is complete, the progress window is either gone or hidden.
    EXPECT_TRUE(table->progressWindow() == nullptr || !table->progressWindow()->isVisible());

    EXPECT_EQ(child<QLabel>(table, "Label3")->text(),
              utf8("形状パラメーター m=1.000   消費者危険率 β=0.100   T/η"));
    QTableWidget* grid = table->grid();
    // Rows are n = 2..91 (90 rows) and columns are C = 0..44 (45 columns).
    EXPECT_EQ(grid->rowCount(), 90);
    EXPECT_EQ(grid->columnCount(), 45);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "C=0");
    EXPECT_EQ(grid->horizontalHeaderItem(44)->text(), "C=44");
    EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "n=2");
    EXPECT_EQ(grid->verticalHeaderItem(89)->text(), "n=91");
    // The worked cells; row n = 2 has only C=0 and C=1, from n = 45 every column is filled.
    EXPECT_EQ(cell(table, 2, 0), "1.151");
    EXPECT_EQ(cell(table, 2, 1), "2.970");
    EXPECT_EQ(cell(table, 2, 2), "");
    EXPECT_EQ(cell(table, 10, 0), "0.230");
    EXPECT_EQ(cell(table, 10, 2), "0.597");
    // Row n = 44 reaches only C = 43 (c ≤ n - 1), so C = 44 first appears at n = 45.
    EXPECT_EQ(cell(table, 44, 44), "");
    EXPECT_FALSE(cell(table, 45, 44).isEmpty());
    // After filling, the current cell is left at the top-left.
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(LtfrWindowTest, BLifeTableAndRerunKeepTheEntries) {
    box("Text1")->setText("0.1");
    box("Text2")->setText("1");
    // Option1_2 is the B-life kind. Choosing it shows Text3 for x and moves focus there; Enter in
    // Text3 then goes to Command1.
    QTest::mouseClick(child<QRadioButton>(window.get(), "Option1_2"), Qt::LeftButton);
    EXPECT_TRUE(box("Text3")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box("Text3"));
    typeAndEnter(box("Text3"), "10");
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window.get(), "Command1"));
    LtfrTableWindow* table = startAndWait();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(child<QLabel>(table, "Label3")->text().endsWith("T/B( 10)"));
    // 1.151 / -ln 0.9 with x = 10, printed to three decimals.
    EXPECT_EQ(cell(table, 2, 0), "10.927");

    clickButton(table, "Command1");  // 再 実 行
    QApplication::processEvents();
    // Rerun brings back the input window with its entries kept and does not end the program.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box("Text3")->text(), "10");
    EXPECT_FALSE(test.context->hasEnded());
    // Another kind hides the x box.
    QTest::mouseClick(child<QRadioButton>(window.get(), "Option1_1"), Qt::LeftButton);
    EXPECT_FALSE(box("Text3")->isVisible());
}

TEST_F(LtfrWindowTest, RefusalsAndTheEmptyBoxes) {
    // Before the first "表示開始" Enter lets an empty box pass.
    typeAndEnter(box("Text1"), "");
    EXPECT_TRUE(shown().isEmpty());
    // "表示開始" always refuses an empty beta, and an empty or zero shape.
    clickButton(window.get(), "Command1");
    // The empty beta in Text1 is refused first, with the unnamed NotPositive text; no table opens
    // and focus goes back to Text1.
    EXPECT_EQ(shown(), QStringList{utf8("０以下は指定できません")});
    EXPECT_EQ(window->tableWindow(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));

    struct Case {
        const char* beta;
        const char* m;
        bool bLife;
        const char* x;
        const char* message;
        const char* refused;
    };
    // Boxes are checked beta, then m, then x. The x box is checked only for the B-life kind, where
    // 100 or more is refused with the percent text. The refused box is cleared each time.
    const Case cases[] = {
        {"1", "1", false, "", "１以上は指定できません", "Text1"},
        {"0", "1", false, "", "０以下は指定できません", "Text1"},
        {"0.1", "", false, "", "０以下は指定できません", "Text2"},
        {"0.1", "0", false, "", "０以下は指定できません", "Text2"},
        {"0.1", "1", true, "100", "100以上は指定できません", "Text3"},
        {"0.1", "1", true, "", "０以下は指定できません", "Text3"},
    };
    for (const Case& k : cases) {
        test.messages->clear();
        box("Text1")->setText(k.beta);
        box("Text2")->setText(k.m);
        box("Text3")->setText(k.x);
        child<QRadioButton>(window.get(), k.bLife ? "Option1_2" : "Option1_0")->setChecked(true);
        clickButton(window.get(), "Command1");
        EXPECT_EQ(shown(), QStringList{utf8(k.message)}) << k.beta << " " << k.m << " " << k.x;
        EXPECT_TRUE(box(k.refused)->text().isEmpty());
        EXPECT_EQ(window->tableWindow(), nullptr);
    }
    // After the first press an empty box fails on Enter too.
    test.messages->clear();
    typeAndEnter(box("Text2"), "");
    EXPECT_EQ(shown(), QStringList{utf8("０以下は指定できません")});
}

TEST_F(LtfrWindowTest, EndAsksFirst) {
    box("Text1")->setText("0.1");
    box("Text2")->setText("2");
    LtfrTableWindow* table = startAndWait();
    ASSERT_NE(table, nullptr);
    // "終 了": the table closes, then closing the input window asks; Cancel keeps it.
    test.messages->answerNext(MessageAnswer::Cancel);
    clickButton(table, "Command2");
    QApplication::processEvents();
    EXPECT_EQ(shown(), QStringList{utf8("終了しますか？")});
    // The question offers OK and Cancel; Cancel leaves the input window up and the program
    // running.
    EXPECT_EQ(test.messages->shown().back().buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(test.context->hasEnded());
    // Closing the input window with OK ends the program.
    QSignalSpy ended(test.context.get(), &ProgramContext::ended);
    window->close();
    EXPECT_EQ(ended.count(), 1);
}

}  // namespace
}  // namespace zavi
