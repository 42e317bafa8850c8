/*
 * Drives the editor's sort, transform, failure-mode and scale dialogs from their function keys and
 * checks what each writes back into the grid. OperationDialogTest adds a column reader and press,
 * which hits a key and fetches the dialog that key should raise. FailureModeDialogTest adds the
 * dialog's two mode lists and a way to select entries by mouse. The scale test goes through the
 * host's F8 hook, so that dialog is raised by openScaleDialog, not by the editor itself.
 */
#include <QLabel>
#include <QListWidget>

#include "workbench/tests/editor_test_fixture.h"
#include "workbench/ui/operation_dialogs.h"

namespace zavi {
namespace {

using namespace testing_support;

using testing_support::EditorTest;
using testing_support::weibullTexts;

using Records = std::vector<ReliabilityRecord>;

class OperationDialogTest : public EditorTest {
  protected:
    // Reads one column over the records only, so the empty rows after the data are left out.
    QStringList column(int c) const {
        QStringList out;
        for (int r = 1; r <= recordCount(); ++r) {
            out << cell(r, c);
        }
        return out;
    }
    // Presses a key in the input line and returns the dialog it should raise; if none is open, the
    // test reports the missing name.
    QDialog* press(Qt::Key k, const char* name) {
        key(k);
        QDialog* d = dialog(name);
        EXPECT_NE(d, nullptr) << name;
        return d;
    }
};

// ---- Sort -------------------------------------------------------------------------------------

TEST_F(OperationDialogTest, SortMergeAndSplitWriteTheResultIntoTheGrid) {
    // Records in unsorted order, with a repeated time 10 and one count of 2, so sorting, merging
    // and splitting each have work to do.
    const Records typed{{300, 1, "x"}, {10, 1, "x"}, {200, 1, "o"}, {10, 2, "x"}};
    const struct {
        const char* button;
        std::vector<QStringList> rows;
    } cases[] = {
        {"Command1", {{"10", "1", "x"}, {"10", "2", "x"}, {"200", "1", "o"}, {"300", "1", "x"}}},
        // (10, 1, x) and (10, 2, x) merge into (10, 3, x).
        {"Command2", {{"10", "3", "x"}, {"200", "1", "o"}, {"300", "1", "x"}}},
        {"Command3",
         {{"10", "1", "x"},
          {"10", "1", "x"},
          {"10", "1", "x"},
          {"200", "1", "o"},
          {"300", "1", "x"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        open(DataForm::CensoredWithCounts, 999, weibullTexts(), 1, typed);
        // The cursor is moved first, so the check that it ends at row 1, column 1 means something.
        key(Qt::Key_Down);
        QDialog* sort = press(Qt::Key_F1, "ZV07010A");
        EXPECT_EQ(sort->findChild<QLabel*>("Label1")->text(), utf8("データのソート"));
        clickButton(sort, c.button);
        EXPECT_EQ(dialog("ZV07010A"), nullptr);
        ASSERT_EQ(recordCount(), static_cast<int>(c.rows.size()));
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(row(static_cast<int>(r) + 1), c.rows[r]) << r + 1;
        }
        // The row after the result is empty, so a shorter result leaves no rows of the longer
        // input behind.
        EXPECT_EQ(row(recordCount() + 1), (QStringList{"", "", ""}));
        EXPECT_EQ(current(), (GridPosition{1, 1}));
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(OperationDialogTest, ARefusedSplitLeavesTheGridAsTyped) {
    const struct {
        Records records;
        const char* message;
    } cases[] = {
        // 1000 + 1 records do not fit 999 rows.
        {{{20, 1000, "x"}, {10, 1, "x"}}, "データサイズが範囲を越えました。"},
        // A count below 1 (pasted) cannot be written out.
        {{{20, 2, "x"}, {10, 0, "x"}}, "入力データが不正です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The first column is compared with the records as opened: a refused split writes nothing
        // but still closes the dialog.
        open(DataForm::CensoredWithCounts, 999, weibullTexts(), 1, c.records);
        messages.clear();
        clickButton(press(Qt::Key_F1, "ZV07010A"), "Command3");
        EXPECT_EQ(messages.texts(), QStringList{utf8(c.message)});
        EXPECT_EQ(dialog("ZV07010A"), nullptr);
        EXPECT_EQ(column(1), (QStringList{"20", "10"}));
    }
}

TEST_F(OperationDialogTest, ClosingTheSortDialogWithoutAButtonChangesNothing) {
    open(DataForm::Complete, 999, weibullTexts(), 1, {{3, 1, "x"}, {1, 1, "x"}});
    // Row 3 is the first empty row, so typing there adds a third record.
    editor->setCurrentCell({3, 1});
    typeRow({"2"});  // typed after the data set was last read
    press(Qt::Key_F1, "ZV07010A")->close();
    // All three rows stay in typed order, so closing the window neither sorts nor writes back.
    EXPECT_EQ(column(1), (QStringList{"3", "1", "2"}));
}

// ---- Transform --------------------------------------------------------------------------------

TEST_F(OperationDialogTest, TransformationsAndTheirRefusals) {
    // Buttons 1 to 3 use parameters A and B; buttons 4 to 9 use none and are checked against the
    // grid as soon as they are chosen. Values below 1 are shown without a leading zero, even after
    // a refusal, as .7 and .5 show.
    const struct {
        const char* name;
        std::vector<const char*> times;  // typed into the grid
        int button;
        const char* a;
        const char* b;
        QString message;  // empty: transformed
        QStringList after;
    } cases[] = {
        {"A*X+B", {"1", "2.5"}, 1, "2", "1", {}, {"3", "6"}},
        {"X/A+B", {"10"}, 2, "4", "0", {}, {"2.5"}},
        {"X^A+B", {"3"}, 3, "2", "-1", {}, {"8"}},
        {"exp", {"0"}, 4, "", "", {}, {"1"}},
        {"log", {"1000"}, 5, "", "", {}, {"3"}},
        {"ln", {"1"}, 6, "", "", utf8("変換データが０以下になります。変換できません。"), {"1"}},
        {"[X] 2.7", {"2.7"}, 7, "", "", {}, {"2"}},
        {"[X] 0.7",
         {"2.7", "0.7"},
         7,
         "",
         "",
         utf8("変換データが０以下になります。変換できません。"),
         {"2.7", ".7"}},
        {"SQR", {"16"}, 8, "", "", {}, {"4"}},
        {"1/X", {"4"}, 9, "", "", {}, {".25"}},
        {"log of 0",
         {"5", "0"},
         5,
         "",
         "",
         utf8("入力データが不正です。変換できません。"),
         {"5", "0"}},
        {"log of .5",
         {"5", "0.5"},
         5,
         "",
         "",
         utf8("変換データが０以下になります。変換できません。"),
         {"5", ".5"}},
        {"sqrt of -1", {"-1"}, 8, "", "", utf8("入力データが不正です。変換できません。"), {"-1"}},
        {"1/0", {"0"}, 9, "", "", utf8("入力データが不正です。変換できません。"), {"0"}},
        // e^89 is beyond a 32-bit float: refused instead of writing inf.
        {"exp overflow",
         {"1", "89"},
         4,
         "",
         "",
         utf8("入力データが不正です。変換できません。"),
         {"1", "89"}},
        // (-8)^0.5 is not a number.
        {"negative base",
         {"4", "-8"},
         3,
         ".5",
         "10",
         utf8("入力データが不正です。変換できません。"),
         {"4", "-8"}},
        {"A=0", {"4"}, 1, "0", "1", utf8("０は指定できません"), {"4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Typed, because a record with time 0 in the data set would end the data when the
        // editor opens.
        open();
        // Count 2 and mark A in every row let the checks below show that only the time column
        // changes.
        for (const char* t : c.times) {
            typeRow({t, "2", "A"});
        }
        messages.clear();
        QDialog* transform = press(Qt::Key_F4, "ZV070104");
        EXPECT_EQ(transform->findChild<QLabel*>("Label1")->text(), utf8("データ変換"));
        auto* run = transform->findChild<QPushButton*>("cmdRun");
        EXPECT_FALSE(run->isEnabled());
        clickButton(transform,
                    QStringLiteral("cmdTransform%1").arg(c.button).toLatin1().constData());
        // Only parameter-free transforms are refused at the choice. A=0 is refused only when Run
        // is clicked.
        const bool refusedOnChoosing = c.button >= 4 && !c.message.isEmpty();
        if (refusedOnChoosing) {
            EXPECT_EQ(messages.texts(), QStringList{c.message});
            EXPECT_FALSE(run->isEnabled()) << "no transformation stays chosen";
            EXPECT_TRUE(transform->findChild<QLabel*>("lblChosen")->text().isEmpty());
        } else {
            EXPECT_TRUE(run->isEnabled());
            EXPECT_EQ(
                transform->findChild<QLabel*>("lblChosen")->text(),
                transform->findChild<QPushButton*>(QStringLiteral("cmdTransform%1").arg(c.button))
                    ->text());
            // After a parameter transform is chosen, focus goes to A; for the others it goes
            // straight to Run.
            if (c.button <= 3) {
                EXPECT_EQ(QApplication::focusWidget(), transform->findChild<QLineEdit*>("txtA"));
                transform->findChild<QLineEdit*>("txtA")->setText(c.a);
                transform->findChild<QLineEdit*>("txtB")->setText(c.b);
            } else {
                EXPECT_EQ(QApplication::focusWidget(), run);
            }
            clickButton(transform, "cmdRun");
            EXPECT_EQ(messages.texts(),
                      c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        }
        EXPECT_EQ(column(1), c.after);
        EXPECT_EQ(column(2), QStringList(c.after.size(), "2")) << "counts untouched";
        EXPECT_EQ(column(3), QStringList(c.after.size(), "A")) << "marks untouched";
        EXPECT_TRUE(transform->isVisible()) << "the dialog stays open";
    }
}

TEST_F(OperationDialogTest, EnterInTheParameterBoxes) {
    open(DataForm::Complete, 999, weibullTexts(), 1, {{2, 1, "x"}});
    QDialog* transform = press(Qt::Key_F4, "ZV070104");
    auto* a = transform->findChild<QLineEdit*>("txtA");
    auto* b = transform->findChild<QLineEdit*>("txtB");
    EXPECT_FALSE(a->isEnabled());
    clickButton(transform, "cmdTransform2");
    EXPECT_TRUE(a->isEnabled());
    // Enter in A checks the value at once. 0 is refused and focus stays in A; a valid value moves
    // focus to B, and Enter in B moves it to Run.
    typeAndEnter(a, "0");
    EXPECT_EQ(messages.texts(), QStringList{utf8("０は指定できません")});
    EXPECT_EQ(QApplication::focusWidget(), a);
    typeAndEnter(a, "4");
    EXPECT_EQ(QApplication::focusWidget(), b);
    typeAndEnter(b, "1");
    EXPECT_EQ(QApplication::focusWidget(), transform->findChild<QPushButton*>("cmdRun"));
    // Space presses the focused Run button: 2 / 4 + 1 = 1.5.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(cell(1, 1), "1.5");
    // Choosing 4..9 disables A and B again.
    clickButton(transform, "cmdTransform9");
    EXPECT_FALSE(a->isEnabled());
    clickButton(transform, "cmdClose");
    EXPECT_EQ(dialog("ZV070104"), nullptr);
}

// ---- Failure modes ------------------------------------------------------------------------

class FailureModeDialogTest : public OperationDialogTest {
  protected:
    QListWidget* analysed = nullptr;
    QListWidget* censored = nullptr;

    // The list pointers are fetched again on every open, so they always belong to the dialog just
    // raised.
    QDialog* openModes() {
        QDialog* modes = press(Qt::Key_F7, "ZV070107");
        analysed = modes->findChild<QListWidget*>("List1");
        censored = modes->findChild<QListWidget*>("List2");
        return modes;
    }
    static QStringList entries(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            out << list->item(i)->text();
        }
        return out;
    }
    // Selects an entry by clicking its centre, so the list's own selection handling runs; the
    // entry must appear exactly once. Two clicks in one list leave both entries selected.
    static void select(QListWidget* list, const QString& entry) {
        const auto items = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items[0]).center());
    }
};

TEST_F(FailureModeDialogTest, MovingModesBetweenTheListsRewritesTheirMarks) {
    // The analysed list is A then x, in first-seen order. o(B) puts B on the censored list, and
    // the plain o mark is in neither list.
    open(DataForm::CensoredWithCounts, 999, weibullTexts(), 1,
         {{10, 1, "A"}, {20, 1, "x"}, {30, 2, "A"}, {40, 1, "o"}, {50, 1, "o(B)"}});
    QDialog* modes = openModes();
    EXPECT_EQ(modes->findChild<QLabel*>("Label1")->text(), utf8("故障モード選択"));
    EXPECT_EQ(entries(analysed), (QStringList{"A", "x"}));
    EXPECT_EQ(entries(censored), (QStringList{"B"}));

    select(analysed, "A");
    // Both A records become o(A), and A is added to the end of the censored list.
    clickButton(modes, "Command1");  // ＞＞
    EXPECT_EQ(column(3), (QStringList{"o(A)", "x", "o(A)", "o", "o(B)"}));
    EXPECT_EQ(entries(analysed), (QStringList{"x"}));
    EXPECT_EQ(entries(censored), (QStringList{"B", "A"}));

    select(censored, "A");
    select(censored, "B");
    clickButton(modes, "Command2");  // ＜＜
    EXPECT_EQ(column(3), (QStringList{"A", "x", "A", "o", "B"}));
    // Taken from the top of "打切に設定": B, then A.
    EXPECT_EQ(entries(analysed), (QStringList{"x", "B", "A"}));
    EXPECT_TRUE(entries(censored).isEmpty());
    EXPECT_EQ(column(2), (QStringList{"1", "1", "2", "1", "1"})) << "counts untouched";

    select(analysed, "A");
    // A's records become the plain censor mark o, and A leaves the lists.
    clickButton(modes, "Command3");  // 打切「o」に変換
    EXPECT_EQ(column(3), (QStringList{"o", "x", "o", "o", "B"}));
    EXPECT_EQ(entries(analysed), (QStringList{"x", "B"}));
    select(analysed, "B");
    clickButton(modes, "Command4");  // 故障「x」に変換
    EXPECT_EQ(column(3), (QStringList{"o", "x", "o", "o", "x"}));
    EXPECT_EQ(entries(analysed), (QStringList{"x"}));
    // Command7 closes the dialog and puts the cursor on the first empty row: row 6 after five
    // records.
    clickButton(modes, "Command7");
    EXPECT_EQ(current(), (GridPosition{6, 1}));
}

TEST_F(FailureModeDialogTest, TemporaryMemory) {
    open(DataForm::CensoredWithCounts, 999, weibullTexts(), 1,
         {{10, 1, "A"}, {20, 3, "B"}, {30, 1, "A"}});
    QDialog* modes = openModes();
    clickButton(modes, "Command6");  // 仮メモリ読込 before anything was saved: nothing
    EXPECT_EQ(column(3), (QStringList{"A", "B", "A"}));
    EXPECT_FALSE(workbench->memory.saved);

    // Saving keeps a copy of the current data; the move made next is undone later, when the copy
    // is read back.
    clickButton(modes, "Command5");  // 仮メモリ保存
    select(analysed, "A");
    clickButton(modes, "Command1");
    ASSERT_EQ(column(3), (QStringList{"o(A)", "B", "o(A)"}));
    clickButton(modes, "Command7");

    // More data typed after saving.
    typeRow({"40", "", "C"});
    ASSERT_EQ(recordCount(), 4);
    modes = openModes();
    // C, typed after the save, is listed as analysed, while A is hidden as o(A).
    EXPECT_EQ(entries(analysed), (QStringList{"B", "C"}));
    // Reading back restores the three saved records exactly, empties the typed fourth row and
    // rebuilds both lists from the restored marks.
    clickButton(modes, "Command6");
    EXPECT_EQ(recordCount(), 3);
    EXPECT_EQ(column(3), (QStringList{"A", "B", "A"}));
    EXPECT_EQ(row(2), (QStringList{"20", "3", "B"}));
    EXPECT_EQ(row(4), (QStringList{"", "", ""}));
    EXPECT_EQ(entries(analysed), (QStringList{"A", "B"}));
    EXPECT_TRUE(entries(censored).isEmpty());
    clickButton(modes, "Command7");
    // Command7 closes the dialog and puts the cursor on row 4, the first empty row after three
    // records.
    EXPECT_EQ(current(), (GridPosition{4, 1}));
}

// ---- Scale ----------------------------------------------------------------------------------

TEST_F(OperationDialogTest, ScaleDialogBeforeTheDataChart) {
    open();
    std::vector<TimeScale> chosen;
    // F8 goes to the host, whose hook raises the scale dialog with the editor's caption and
    // records each scale chosen.
    host.onKey8 = [&](DataEditorWindow& e) {
        openScaleDialog(&e, e.texts().caption, [&](TimeScale s) { chosen.push_back(s); });
    };
    // The rounds click Command1, then Command2, then close the window; the third result shows that
    // closing chooses the linear scale.
    for (const char* button : {"Command1", "Command2", ""}) {
        key(Qt::Key_F8);
        QDialog* scale = dialog("ZV07010B");
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(scale->windowTitle(), "ZAVI0801");
        EXPECT_EQ(scale->findChild<QLabel*>("Label1")->text(), utf8("Ｘ軸の尺を指定してください"));
        EXPECT_EQ(scale->findChild<QPushButton*>("Command1")->text(), utf8("普通尺"));
        if (*button) {
            clickButton(scale, button);
        } else {
            scale->close();
        }
        // Lets the dialog's closing and its callback finish before the next F8.
        QApplication::processEvents();
    }
    EXPECT_EQ(chosen, (std::vector<TimeScale>{TimeScale::Linear, TimeScale::Logarithmic,
                                              TimeScale::Linear}));
}

}  // namespace
}  // namespace zavi
