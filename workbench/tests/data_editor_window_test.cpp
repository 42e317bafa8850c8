/*
 * Drives the data editor window through the EditorTest fixture. open sets up the editor with a
 * form, a row count, the host texts and records. type, key, the click helpers and the dialog
 * lookups act as the user does, while current, row, cell and recordCount read the state back, with
 * rows and columns counted from 1. The tests cover the labels and menus taken from the host texts
 * and typing records with defaults and warnings. They also cover cursor moves bounded by row N +
 * 1, where N is the record count, scrolling, the show and delete dialogs, group tabs, and how
 * leaving the editor hands the grid to the workbench data.
 */
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTableView>

#include "common/ui/clickable_label.h"
#include "workbench/tests/editor_test_fixture.h"
#include "workbench/ui/editor_grid_model.h"

namespace zavi {
namespace {

using namespace testing_support;

using testing_support::EditorTest;
using testing_support::weibullTexts;

using DataEditorWindowTest = EditorTest;

// The model's indexes count from 0 while GridPosition and row() count from 1, so grid row 2 is
// model row 1, which shows 250.5. The vertical header labels model row 998 as 999. The time column
// is drawn twice as wide as the count column.
TEST_F(DataEditorWindowTest, OpensWithTheHostTextsAndAGridOfDsizeRows) {
    open(DataForm::CensoredWithCounts, 999, weibullTexts(), 1,
         {{120.0F, 1, "x"}, {250.5F, 3, "o"}});
    EXPECT_EQ(editor->windowTitle(), "ZAVI0801");
    EXPECT_EQ(editor->findChild<QLabel*>("Label2")->text(), utf8("◇◇◇ ワイブル確率プロット ◇◇◇"));
    EXPECT_EQ(editor->findChild<QLabel*>("Label1")->text(), utf8("表題：ZAVI.TEST"));
    EXPECT_EQ(editor->findChild<QLabel*>("Label4")->text(),
              utf8("データ入力後は必ず保存して下さい"));
    EXPECT_EQ(editor->findChild<QLabel*>("Label5")->text(),
              utf8("故障モード: 故障は『x』打ち切りは『o』"));
    EXPECT_EQ(editor->findChild<QLabel*>("Label_0")->text(),
              utf8("*【F. 1】 --- データソート          "));
    EXPECT_EQ(editor->findChild<QLabel*>("Label_7")->text(),
              utf8("*【F. 8】 --- 信頼性データ図表"));
    EXPECT_EQ(editor->findChild<QLabel*>("Label_9")->text(),
              utf8("*【F.10】 --- 終了                  "));

    auto* grid = editor->findChild<QTableView*>("MSFlexGrid1");
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* model = grid->model();
    EXPECT_EQ(model->rowCount(), 999);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "t(i) ");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), utf8("件数"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), utf8("故障モード"));
    EXPECT_EQ(model->headerData(998, Qt::Vertical).toInt(), 999);
    EXPECT_EQ(model->data(model->index(1, 0)).toString(), "250.5");
    EXPECT_EQ(grid->horizontalHeader()->sectionSize(0),
              2 * grid->horizontalHeader()->sectionSize(1));
    // The records are shown, the cursor is on row 1, column 1 with its text in the input line.
    EXPECT_EQ(row(2), (QStringList{"250.5", "3", "o"}));
    EXPECT_EQ(recordCount(), 2);
    EXPECT_EQ(current(), (GridPosition{1, 1}));
    EXPECT_EQ(input->text(), "120");
    EXPECT_EQ(input->selectedText(), "120");
    EXPECT_EQ(editor->pos(), QPoint(0, 0));

    QStringList menus;
    for (QAction* a : editor->menuBar()->actions()) {
        menus << a->text();
    }
    EXPECT_EQ(menus, (QStringList{utf8("ファイル(&F)"), utf8("実行(&R)"), utf8("ﾍﾙﾌﾟ(&H)")}));
    // The print item is shown but disabled.
    EXPECT_FALSE(editor->findChild<QAction*>("mnuPrint")->isEnabled());
    EXPECT_EQ(editor->findChild<QAction*>("mnuRun9")->text(), utf8("確率紙プロット(&G)"));
}

// Form 1 shows only the time column and no mark legend. Form 2 adds a mark column as its second
// column, because it has no count column.
TEST_F(DataEditorWindowTest, ColumnsAndMarkHeadingFollowTheForm) {
    open(DataForm::Complete);
    EXPECT_EQ(editor->findChild<QTableView*>("MSFlexGrid1")->model()->columnCount(), 1);
    EXPECT_TRUE(editor->findChild<QLabel*>("Label5")->text().isEmpty());
    open(DataForm::Censored);
    EXPECT_EQ(editor->findChild<QTableView*>("MSFlexGrid1")->model()->columnCount(), 2);
    EXPECT_EQ(editor->findChild<QTableView*>("MSFlexGrid1")->model()->headerData(1, Qt::Horizontal),
              utf8("故障モード"));
}

// Enter on an empty count or mark stores the defaults 1 and x. After the last column the cursor
// goes to column 1 of the next row, and the finished row counts as a record, with no warning
// shown.
TEST_F(DataEditorWindowTest, TypingAFormThreeRecordWithDefaults) {
    open();
    type("100");
    EXPECT_EQ(current(), (GridPosition{1, 2}));
    type("");
    type("");
    EXPECT_EQ(row(1), (QStringList{"100", "1", "x"}));
    EXPECT_EQ(current(), (GridPosition{2, 1}));
    EXPECT_EQ(recordCount(), 1);
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_TRUE(messages.shown().empty());
    // The grid view shows what was typed.
    QAbstractItemModel* model = editor->findChild<QTableView*>("MSFlexGrid1")->model();
    EXPECT_EQ(model->data(model->index(0, 2)).toString(), "x");
}

// Times are read from their leading number, so 12.5hr becomes 12.5 and abc becomes 0. Marks are
// kept as typed.
TEST_F(DataEditorWindowTest, JapaneseMarksAndLenientTimes) {
    open();
    type("12.5hr");
    type("3");
    type(utf8("断線"));
    type("abc");
    type("2");
    type(utf8("o(断線)"));
    EXPECT_EQ(row(1), (QStringList{"12.5", "3", utf8("断線")}));
    EXPECT_EQ(row(2), (QStringList{"0", "2", utf8("o(断線)")}));
    EXPECT_EQ(recordCount(), 2);
}

// Each refused entry shows exactly one warning and leaves the cursor and the cell as they were. It
// also empties the input line and adds no record. The cases are an empty time, a count above
// 32767, counts below 1, and a time beyond float range.
TEST_F(DataEditorWindowTest, RefusedInputsWarnEmptyTheLineAndStay) {
    const struct {
        DataForm form;
        std::vector<const char*> before;  // typed first
        const char* input;
        const char* warning;
    } cases[] = {
        {DataForm::Complete, {}, "", "入力を省略できません"},
        {DataForm::CensoredWithCounts, {"10"}, "40000", "32767を越える数値は指定できません"},
        {DataForm::CensoredWithCounts, {"10"}, "0", "1未満は指定できません"},
        {DataForm::Interval, {"10"}, "-3", "1未満は指定できません"},
        {DataForm::Censored, {}, "1e39", "入力データが不正です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        open(c.form);
        for (const char* field : c.before) {
            type(field);
        }
        // The position and cell text are taken before the bad input so that they can be compared
        // after it.
        const GridPosition at = current();
        const QString before = cell(at.row, at.column);
        messages.clear();
        type(c.input);
        ASSERT_EQ(messages.texts(), QStringList{utf8(c.warning)});
        EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(current(), at);
        EXPECT_EQ(cell(at.row, at.column), before);
        EXPECT_TRUE(input->text().isEmpty());
        EXPECT_EQ(recordCount(), 0);
    }
}

// The cursor goes no lower than row N + 1, the first empty row, so with two records Down on row 3
// stays. Moving onto a filled cell loads its text into the input line.
TEST_F(DataEditorWindowTest, ArrowKeysStayWithinTheDataAndRowNPlusOne) {
    open(DataForm::Censored);
    typeRow({"1", "x"});
    typeRow({"2", "o"});
    ASSERT_EQ(current(), (GridPosition{3, 1}));
    key(Qt::Key_Down);
    EXPECT_EQ(current(), (GridPosition{3, 1})) << "Down on row N + 1 stays";
    key(Qt::Key_Up);
    EXPECT_EQ(current(), (GridPosition{2, 1}));
    EXPECT_EQ(input->text(), "2");
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(current(), (GridPosition{2, 2}));
    EXPECT_EQ(input->text(), "o");
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(current(), (GridPosition{1, 1}));
    // Retyping a cell of row 1 keeps N.
    type("5");
    EXPECT_EQ(row(1), (QStringList{"5", "x"}));
    EXPECT_EQ(recordCount(), 2);
}

// Clicking a filled cell makes it current, loads and selects its text, and focuses the input line.
// A click below row N + 1 lands on row N + 1 in the same column, here row 4 with three records.
TEST_F(DataEditorWindowTest, ClickingACellMakesItCurrentButNotBelowRowNPlusOne) {
    open(DataForm::CensoredWithCounts, 999, weibullTexts(), 1,
         {{10.0F, 1, "x"}, {20.0F, 2, "o"}, {30.0F, 1, "x"}});
    auto* grid = editor->findChild<QTableView*>("MSFlexGrid1");
    // The cell is given from 1 as in GridPosition and turned into the model's 0-based index, and
    // the click goes to the cell's centre on the viewport.
    auto clickCell = [&](int r, int c) {
        const QRect rect = grid->visualRect(grid->model()->index(r - 1, c - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    };
    clickCell(2, 3);
    EXPECT_EQ(current(), (GridPosition{2, 3}));
    EXPECT_EQ(input->text(), "o");
    EXPECT_EQ(input->selectedText(), "o");
    EXPECT_EQ(QApplication::focusWidget(), input);
    clickCell(9, 2);
    EXPECT_EQ(current(), (GridPosition{4, 2}));
    EXPECT_TRUE(input->text().isEmpty());
}

// A new current row that is not wholly visible becomes the top row, below the visible rows as
// well as above them.
TEST_F(DataEditorWindowTest, ANewRowOutOfViewBecomesTheTopRow) {
    open(DataForm::Complete);
    auto* grid = editor->findChild<QTableView*>("MSFlexGrid1");
    int lastWhole = 0;  // the last wholly visible row
    // The loop ends at the 0-based index of the first row not wholly visible, which equals the
    // 1-based number of the last wholly visible row.
    while (
        grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(lastWhole, 0)))) {
        ++lastWhole;
    }
    ASSERT_GT(lastWhole, 2);
    // One time per visible row moves the cursor to row lastWhole + 1, just out of view, which must
    // become the top row. Up then goes above the view, and that row becomes the top row too.
    for (int r = 1; r <= lastWhole; ++r) {
        type(QString::number(r));
    }
    EXPECT_EQ(current(), (GridPosition{lastWhole + 1, 1}));
    EXPECT_EQ(editor->topRow(), lastWhole + 1);
    key(Qt::Key_Up);
    EXPECT_EQ(current(), (GridPosition{lastWhole, 1}));
    EXPECT_EQ(editor->topRow(), lastWhole);
    // A visible row does not scroll.
    key(Qt::Key_Down);
    EXPECT_EQ(editor->topRow(), lastWhole);
}

// F2 opens the show-by-number dialog. A number outside 1 to the grid size of 999 is warned about
// and the dialog stays open. A valid number closes it, puts that row at the top and moves the
// cursor there unless that is past row N + 1. With 600 records, 900 leaves the cursor on row 601.
TEST_F(DataEditorWindowTest, ShowFromNumberScrollsTheRowToTheTop) {
    open(DataForm::Complete, 999, weibullTexts(), 1,
         std::vector<ReliabilityRecord>(600, ReliabilityRecord{5.0F, 1, "x"}));
    key(Qt::Key_F2);
    auto* show = dialog("ZV070102");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->windowTitle(), "ZAVI0801");
    EXPECT_EQ(show->findChild<QLabel*>("Label1")->text(), utf8("データ表示(番号指定) "));
    auto* box = show->findChild<QLineEdit*>("Text1");
    typeAndEnter(box, "1000");
    EXPECT_EQ(messages.texts(), QStringList{utf8("1～999の値を指定してください")});
    EXPECT_TRUE(show->isVisible());
    typeAndEnter(box, "500");
    EXPECT_EQ(dialog("ZV070102"), nullptr);
    EXPECT_EQ(editor->topRow(), 500);
    EXPECT_EQ(current(), (GridPosition{500, 1}));
    // Rows below N + 1 can be shown, but the cursor stays on row N + 1.
    key(Qt::Key_F2);
    typeAndEnter(dialog("ZV070102")->findChild<QLineEdit*>("Text1"), "900");
    EXPECT_EQ(current(), (GridPosition{601, 1}));
    EXPECT_EQ(editor->topRow(), 900) << "the row asked for stays at the top";
    type("7");
    EXPECT_EQ(recordCount(), 601);
}

// F3 opens the delete-range dialog, and each bound must lie in 1 to N, which is 7 here. A refused
// first bound keeps focus on it. A refused second bound moves focus to the delete button, and
// pressing it while the bound is still wrong is refused and returns focus to the second bound.
// Bounds given in reverse, 5 then 3, delete rows 3 to 5.
TEST_F(DataEditorWindowTest, DeleteRangeDialog) {
    std::vector<ReliabilityRecord> seven;
    for (int i = 1; i <= 7; ++i) {
        seven.push_back({static_cast<float>(i), 1, "x"});
    }
    open(DataForm::CensoredWithCounts, 999, weibullTexts(), 1, seven);
    key(Qt::Key_Down);
    key(Qt::Key_F3);
    auto* del = dialog("ZV070103");
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->findChild<QLabel*>("Label2")->text(), utf8("削除範囲を指定してください"));
    auto* from = del->findChild<QLineEdit*>("Text1");
    auto* to = del->findChild<QLineEdit*>("Text2");

    typeAndEnter(from, "8");
    EXPECT_EQ(messages.texts(), QStringList{utf8("指定できるのは1～7です")});
    EXPECT_EQ(QApplication::focusWidget(), from);
    typeAndEnter(from, "5");
    EXPECT_EQ(QApplication::focusWidget(), to);
    messages.clear();
    typeAndEnter(to, "0");
    EXPECT_EQ(messages.texts(), QStringList{utf8("指定できるのは1～7です")});
    EXPECT_EQ(QApplication::focusWidget(), del->findChild<QPushButton*>("Command2"));
    clickButton(del, "Command2");  // still 0: refused, the dialog stays
    EXPECT_TRUE(del->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), to);
    messages.clear();
    typeAndEnter(to, "3");
    // Enter on the focused "削除実行" runs it, as a click does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(dialog("ZV070103"), nullptr);
    // Rows 3, 4 and 5 are gone.
    EXPECT_EQ(recordCount(), 4);
    EXPECT_EQ(cell(3, 1), "6");
    EXPECT_EQ(cell(4, 1), "7");
    EXPECT_TRUE(cell(5, 1).isEmpty());
    EXPECT_EQ(current(), (GridPosition{1, 1}));

    // ALL as the second bound deletes from the first bound through the last record: from 2 with
    // four records, only record 1 is left.
    key(Qt::Key_F3);
    del = dialog("ZV070103");
    del->findChild<QLineEdit*>("Text1")->setText("2");
    del->findChild<QLineEdit*>("Text2")->setText("ALL");
    clickButton(del, "Command2");
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(cell(1, 1), "1");

    key(Qt::Key_F3);
    clickButton(dialog("ZV070103"), "Command3");  // キャンセル
    EXPECT_EQ(recordCount(), 1);
    key(Qt::Key_F3);
    clickButton(dialog("ZV070103"), "Command1");  // 全削除
    EXPECT_EQ(recordCount(), 0);
    EXPECT_TRUE(cell(1, 1).isEmpty());
}

// F7 opens its dialog only in form 3. In form 4 it does nothing and the cursor stays on row 2.
TEST_F(DataEditorWindowTest, FunctionKeySevenOnlyInFormThree) {
    open(DataForm::Interval);
    typeRow({"10", "1", "A"});
    key(Qt::Key_F7);
    EXPECT_EQ(dialog("ZV070107"), nullptr);
    EXPECT_EQ(current(), (GridPosition{2, 1}));

    open(DataForm::CensoredWithCounts);
    typeRow({"10", "1", "A"});
    key(Qt::Key_Up);
    key(Qt::Key_F7);
    ASSERT_NE(dialog("ZV070107"), nullptr);
    clickButton(dialog("ZV070107"), "Command7");
    EXPECT_EQ(current(), (GridPosition{2, 1})) << "row N + 1 after the dialog";
}

// The labels and run menu items call the same handlers as the function keys: the host counts three
// calls of key 8 and two of key 9. The label at index 2 opens the delete dialog as F3 does. The
// exit item ends the editor, which shows in host.ended and not in host.returned.
TEST_F(DataEditorWindowTest, LabelsAndMenusDoWhatTheirKeysDo) {
    open();
    QTest::mouseClick(editor->findChild<QLabel*>("Label_7"), Qt::LeftButton);
    key(Qt::Key_F8);
    editor->findChild<QAction*>("mnuRun8")->trigger();
    EXPECT_EQ(host.key8, 3);
    key(Qt::Key_F9);
    QTest::mouseClick(editor->findChild<QLabel*>("Label_8"), Qt::LeftButton);
    EXPECT_EQ(host.key9, 2);
    QTest::mouseClick(editor->findChild<QLabel*>("Label_2"), Qt::LeftButton);
    ASSERT_NE(dialog("ZV070103"), nullptr);
    dialog("ZV070103")->close();
    editor->findChild<QAction*>("mnuOpen")->trigger();
    ASSERT_NE(dialog("ZV070105"), nullptr);
    dialog("ZV070105")->close();
    EXPECT_EQ(host.ended, 0);
    editor->findChild<QAction*>("mnuExit")->trigger();
    EXPECT_EQ(host.ended, 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(host.returned, 0);
}

// F10 closes the editor without reading the grid, so the typed record never reaches the workbench
// data.
TEST_F(DataEditorWindowTest, F10EndsWithoutReadingTheGrid) {
    open();
    typeRow({"10", "2", "x"});
    key(Qt::Key_F10);
    EXPECT_EQ(host.ended, 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(workbench->data.empty());
}

// Escape reads the grid into the workbench data and stores an empty count and mark as 1 and x.
// Reopening after the form changed to 2 keeps the records only up to the first with time 0. Just
// the first remains, shown in two columns.
TEST_F(DataEditorWindowTest, ReturningReadsTheGridAndReopeningCutsAtTimeZero) {
    open();
    typeRow({"100", "", ""});
    typeRow({"0", "2", "o"});
    typeRow({"300", "1", "A"});
    key(Qt::Key_Escape);
    EXPECT_EQ(host.returned, 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(workbench->data.records().size(), 3u);
    EXPECT_EQ(workbench->data.record(2), (ReliabilityRecord{0.0F, 2, "o"}));
    EXPECT_EQ(workbench->data.record(3), (ReliabilityRecord{300.0F, 1, "A"}));

    // The settings screen changed the form; the record with time 0 ends the data.
    workbench->data.dataForm = DataForm::Censored;
    editor->openEditor();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(row(1), (QStringList{"100", "x"}));
    EXPECT_EQ(row(2), (QStringList{"", ""}));
    EXPECT_EQ(current(), (GridPosition{1, 1}));
}

// Closing the window acts as returning: the grid is read into the data, and reopening shows the
// same row.
TEST_F(DataEditorWindowTest, TheCloseButtonKeepsWhatWasTyped) {
    open();
    typeRow({"42", "1", "x"});
    editor->close();
    EXPECT_EQ(host.returned, 1);
    ASSERT_EQ(workbench->data.size(), 1);
    EXPECT_EQ(workbench->data.record(1).time, 42.0F);
    editor->openEditor();
    EXPECT_EQ(row(1), (QStringList{"42", "1", "x"}));
}

// Cells set through grid() skip the checks made while typing. The return button reads them,
// refuses the time 1e39 with the typing warning, keeps the editor open, puts the cursor on the bad
// cell and leaves the data empty.
TEST_F(DataEditorWindowTest, AnUnreadableCellKeepsTheEditorOpen) {
    open();
    typeRow({"1", "1", "x"});
    // Pasted text becomes data only when the grid is read.
    editor->grid().setCell(2, 1, "1e39");
    editor->grid().setCell(2, 2, "1");
    editor->grid().setRecordCount(2);
    editor->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(messages.texts(), QStringList{utf8("入力データが不正です。")});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(host.returned, 0);
    EXPECT_EQ(current(), (GridPosition{2, 1}));
    EXPECT_TRUE(workbench->data.empty());
}

// With two group names there are two tabs, each with its own grid, record count and cursor.
// Switching tabs sets the workbench's current group, shows that group's grid and puts the cursor
// on its row 1, column 1. Emptying the key-8 texts hides the F8 label and makes F8 do nothing.
TEST_F(DataEditorWindowTest, MultiGroupTabsKeepTheirOwnGridsAndCounts) {
    DataEditorTexts texts = weibullTexts();
    texts.groups = QStringList{utf8("水準１"), utf8("水準２")};
    texts.functionKey8.clear();
    texts.runMenu8.clear();
    open(DataForm::CensoredWithCounts, 999, texts, 3);
    auto* tabs = editor->findChild<QTabBar*>("TabStrip1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_FALSE(editor->findChild<QLabel*>("Label_7")->isVisible());
    key(Qt::Key_F8);
    EXPECT_EQ(host.key8, 0);

    typeRow({"10", "1", "x"});
    typeRow({"20", "1", "x"});
    tabs->setCurrentIndex(1);
    EXPECT_EQ(workbench->currentGroup(), 1);
    EXPECT_TRUE(editor->findChild<QTableView*>("MSFlexGrid2")->isVisible());
    EXPECT_FALSE(editor->findChild<QTableView*>("MSFlexGrid1")->isVisible());
    EXPECT_EQ(current(), (GridPosition{1, 1}));
    EXPECT_EQ(recordCount(), 0);
    typeRow({"5", "2", "o"});
    EXPECT_EQ(recordCount(), 1);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(recordCount(), 2);
    EXPECT_EQ(input->text(), "10");
    EXPECT_EQ(workbench->grids[1].cell(1, 3), "o");

    // Returning leaves the grids as they are; a changed form converts them on reopening.
    key(Qt::Key_Escape);
    EXPECT_EQ(host.returned, 1);
    EXPECT_TRUE(workbench->data.empty());
    workbench->data.dataForm = DataForm::Censored;
    editor->openEditor();
    EXPECT_EQ(row(2), (QStringList{"20", "x"}));
    EXPECT_EQ(workbench->grids[1].cell(1, 2), "o");
    EXPECT_EQ(workbench->grids[0].recordCount(), 2);
}

// In a grid of 7000 rows, row 7000 can be typed into and becomes record 7000. With no row below
// it, Down leaves the cursor there.
TEST_F(DataEditorWindowTest, LargestGridOpensAndItsLastRowCanBeTyped) {
    std::vector<ReliabilityRecord> records(6999, ReliabilityRecord{1.5F, 1, "x"});
    open(DataForm::Complete, 7000, weibullTexts(), 1, records);
    EXPECT_EQ(editor->findChild<QTableView*>("MSFlexGrid1")->model()->rowCount(), 7000);
    EXPECT_EQ(recordCount(), 6999);
    editor->setCurrentCell({7000, 1});
    EXPECT_GT(editor->topRow(), 6900);
    type("2.5");
    EXPECT_EQ(recordCount(), 7000) << "the last row of a full grid is data too";
    EXPECT_EQ(current(), (GridPosition{7000, 1}));
    key(Qt::Key_Down);
    EXPECT_EQ(current(), (GridPosition{7000, 1}));
}

}  // namespace
}  // namespace zavi
