/*
 * Drives the settings window of the Weibull plot program through Qt. It checks the defaults shown
 * on opening and how Enter moves the focus from control to control, showing each control's help.
 * It also checks the rules applied when a box loses the focus, the messages for refused values,
 * and that confirming stores the settings, hands the data settings to the data set and opens the
 * editor. Each test begins with the fixture's startProgram. helpLines and expectedHelp compare the
 * text recorded on the help surface with settingsHelpLines, line by line.
 */
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>

#include "common/core/number_text.h"
#include "plotting/tests/program_window_fixture.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

using namespace testing_support;

using SettingsWindowTest = testing_support::ProgramWindowTest;

// The help panel's lines as drawn, top to bottom.
QStringList helpLines(const SettingsWindow& window) {
    QStringList lines;
    // Text operations come back in the order they were recorded, so the list follows the order in
    // which the panel drew its lines.
    for (const SurfaceOp& op : testing::opsOfKind(window.helpSurface(), SurfaceOp::Kind::Text)) {
        lines << QString::fromStdString(op.text);
    }
    return lines;
}

// Turns the help lines of a control into the same QStringList form as helpLines, so a whole panel
// compares with one EXPECT_EQ.
QStringList expectedHelp(SettingsControl control) {
    QStringList lines;
    for (std::string_view line : settingsHelpLines(control)) {
        lines << toQString(line);
    }
    return lines;
}

// Every default the screen shows before anything is typed, plus the help of Text1, which holds the
// focus on opening.
TEST_F(SettingsWindowTest, OpensWithTheDefaultsAndTheTitleHelp) {
    startProgram();
    SettingsWindow* w = settingsWindow();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "ZAVI0801");
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), utf8("【ワイブル確率プロット　パラメータ一覧】"));

    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), utf8("ＺＡＶＩ．０８０１"));
    EXPECT_EQ(child<QLineEdit>(w, "Text8")->text(), "3");
    EXPECT_EQ(child<QLabel>(w, "Label15")->text(), utf8("打切り（件数付き）データ形式"));
    EXPECT_EQ(child<QLineEdit>(w, "Text3")->text(), ".1");
    EXPECT_EQ(child<QLineEdit>(w, "Text2")->text(), "500");
    EXPECT_EQ(child<QLineEdit>(w, "Text4")->text(), "hr");
    // The fourth row of List1 is the preselected ordinate range, so a change to the list's order
    // shows up here.
    EXPECT_EQ(child<QListWidget>(w, "List1")->currentRow(), 3);
    EXPECT_EQ(child<QListWidget>(w, "List1")->item(3)->text(), "0.1%  -- 99.9%");
    EXPECT_EQ(child<QListWidget>(w, "List2")->currentItem()->text(), utf8("左上に表示"));
    EXPECT_TRUE(child<QRadioButton>(w, "Option3_1")->isChecked());
    EXPECT_TRUE(child<QLineEdit>(w, "Text5")->isEnabled());
    // Text5 is enabled because Option3_1, the typed gamma, is checked. With Option3_0 it is
    // disabled, as the next test shows.
    EXPECT_EQ(child<QLineEdit>(w, "Text5")->text(), "0");
    EXPECT_TRUE(child<QRadioButton>(w, "Option1_0")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w, "Option2_0")->isChecked());
    EXPECT_EQ(child<QLineEdit>(w, "Text6")->text(), "80");
    EXPECT_EQ(child<QLineEdit>(w, "Text7")->text(), "o");

    // The help panel: light yellow, the title's three lines one under the other.
    const auto clears = testing::opsOfKind(w->helpSurface(), SurfaceOp::Kind::Clear);
    // A single Clear means the panel was filled with the yellow once, before its lines were drawn.
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].color, (Rgb{255, 255, 128}));
    EXPECT_EQ(helpLines(*w), expectedHelp(SettingsControl::Text1));
    const auto texts = testing::opsOfKind(w->helpSurface(), SurfaceOp::Kind::Text);
    // The lines start at the left edge, and the second has the larger y, so it lies below the
    // first.
    EXPECT_EQ(texts[0].x1, 0.0);
    EXPECT_GT(texts[1].y1, texts[0].y1);
    EXPECT_EQ(texts[1].x1, 0.0);
}

TEST_F(SettingsWindowTest, EnterWalksTheControlsInOrderEachWithItsHelp) {
    startProgram();
    SettingsWindow* w = settingsWindow();
    struct Stop {
        const char* name;
        SettingsControl help;
    };
    // The focus order after Text1. "Command1" expects Text7's help because the button does not
    // change the panel.
    const Stop manual[] = {
        {"Text8", SettingsControl::Text8},       {"Text3", SettingsControl::Text3},
        {"Text2", SettingsControl::Text2},       {"Text4", SettingsControl::Text4},
        {"List1", SettingsControl::List1},       {"List2", SettingsControl::List2},
        {"Text5", SettingsControl::Text5},       {"Option1_0", SettingsControl::Option1},
        {"Option2_0", SettingsControl::Option2}, {"Text6", SettingsControl::Text6},
        {"Text7", SettingsControl::Text7},       {"Command1", SettingsControl::Text7},
    };
    // The walk only works from Text1. Each Return goes to whatever holds the focus, so one missed
    // stop shifts every name after it.
    ASSERT_EQ(QApplication::focusWidget(), child<QWidget>(w, "Text1"));
    for (const Stop& stop : manual) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), stop.name);
        // "設定完了" leaves the help of the last text box.
        EXPECT_EQ(helpLines(*w), expectedHelp(stop.help)) << stop.name;
        // A box reached by Enter has its whole text selected, so typing replaces the value instead
        // of adding to it.
        if (auto* box = qobject_cast<QLineEdit*>(focus)) {
            EXPECT_EQ(box->selectedText(), box->text()) << stop.name;
        }
    }
    EXPECT_TRUE(w->isVisible());  // Enter only moved the focus

    // With automatic gamma Text5 is disabled and skipped.
    QTest::mouseClick(child<QRadioButton>(w, "Option3_0"), Qt::LeftButton);
    EXPECT_EQ(helpLines(*w), expectedHelp(SettingsControl::Option3));
    EXPECT_FALSE(child<QLineEdit>(w, "Text5")->isEnabled());
    child<QListWidget>(w, "List2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Option1_0");
}

// Text8 picks the data form. The caption follows it as it is typed: 2 gives the censored caption
// padded with spaces, and 5 gives an empty caption (5 is refused only on confirm).
TEST_F(SettingsWindowTest, DataFormCaptionAndTheRulesOfLeavingGammaAndLevel) {
    startProgram();
    SettingsWindow* w = settingsWindow();
    auto* text8 = child<QLineEdit>(w, "Text8");
    auto* label15 = child<QLabel>(w, "Label15");
    typeText(text8, "2");
    EXPECT_EQ(label15->text(), utf8("打切りデータ形式            "));
    typeText(text8, "5");
    EXPECT_TRUE(label15->text().isEmpty());

    auto* text5 = child<QLineEdit>(w, "Text5");
    // A gamma that is not a number, once Text5 loses the focus, switches to automatic gamma. The
    // box is then disabled and shows 自動計算.
    typeText(text5, "A");
    child<QLineEdit>(w, "Text6")->setFocus();  // Text5 loses the focus
    EXPECT_TRUE(child<QRadioButton>(w, "Option3_0")->isChecked());
    EXPECT_FALSE(text5->isEnabled());
    EXPECT_EQ(text5->text(), utf8("自動計算"));
    // Going back to the typed gamma puts "0" in the box, not the text it had before.
    QTest::mouseClick(child<QRadioButton>(w, "Option3_1"), Qt::LeftButton);
    EXPECT_TRUE(text5->isEnabled());
    EXPECT_EQ(text5->text(), "0");
    typeText(text5, "12.5");
    child<QLineEdit>(w, "Text6")->setFocus();
    EXPECT_TRUE(child<QRadioButton>(w, "Option3_1")->isChecked());
    EXPECT_EQ(text5->text(), "12.5");

    auto* text6 = child<QLineEdit>(w, "Text6");
    // A level of 0 in Text6 is shown as 表示なし once the box is left.
    typeText(text6, "0");
    child<QLineEdit>(w, "Text7")->setFocus();
    EXPECT_EQ(text6->text(), utf8("表示なし"));
}

TEST_F(SettingsWindowTest, RefusedValuesKeepTheScreenWithTheirMessage) {
    struct Row {
        const char* box;
        const char* typed;
        const char* message;
    };
    // Each row is refused by "設定完了" with exactly one message. The focus returns to the box that
    // caused it.
    const Row rows[] = {
        {"Text8", "5", "データ形式エラー"},
        {"Text6", "101", "０～１００までの値を指定してください"},
        {"Text6", "-1", "０～１００までの値を指定してください"},
        {"Text3", "0", "Ｘ軸の最小値には正の数を指定してください"},
        {"Text2", ".05", "Ｘ軸の最大値には最小値より大きい数を指定してください"},
    };
    for (const Row& row : rows) {
        // A fresh start for each row, so that one refused value cannot hide another.
        startProgram();
        SettingsWindow* w = settingsWindow();
        typeText(child<QLineEdit>(w, row.box), utf8(row.typed));
        // Cleared just before the click, so only the messages of the confirmation are compared.
        messages.clear();
        clickButton(w, "Command1");
        EXPECT_EQ(messages.texts(), QStringList{utf8(row.message)}) << row.box << row.typed;
        EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w, row.box)) << row.box;
        EXPECT_TRUE(w->isVisible()) << row.box;
        // A refusal leaves the editor unbuilt, and the end flag stays as it was while the settings
        // screen is up.
        EXPECT_EQ(editor(), nullptr) << row.box;  // built when first opened
        EXPECT_TRUE(program->endFlag()) << row.box;
    }
}

TEST_F(SettingsWindowTest, ConfirmStoresTheSettingsAndOpensTheEditor) {
    startProgram();
    SettingsWindow* w = settingsWindow();
    typeText(child<QLineEdit>(w, "Text1"), utf8("寿命試験Ａ"));
    typeText(child<QLineEdit>(w, "Text8"), "2");
    typeText(child<QLineEdit>(w, "Text3"), "1");
    // "1e4" is accepted as 10000 and is shown back as "10000" after the return.
    typeText(child<QLineEdit>(w, "Text2"), "1e4");
    // Row 0 of List1 is stored as yRange 1, and row 2 of List2 as LabelPosition::BottomRight.
    child<QListWidget>(w, "List1")->setCurrentRow(0);
    child<QListWidget>(w, "List2")->setCurrentRow(2);
    QTest::mouseClick(child<QRadioButton>(w, "Option1_1"), Qt::LeftButton);
    QTest::mouseClick(child<QRadioButton>(w, "Option2_1"), Qt::LeftButton);
    typeText(child<QLineEdit>(w, "Text7"), "c");
    confirmSettings();
    EXPECT_TRUE(messages.texts().isEmpty());

    const AnalysisSettings& s = program->settings();
    EXPECT_EQ(s.title, "寿命試験Ａ");
    EXPECT_EQ(s.dataForm, DataForm::Censored);
    EXPECT_EQ(s.xMin, 1.0F);
    EXPECT_EQ(s.xMax, 10000.0F);
    EXPECT_EQ(s.yRange, 1);
    EXPECT_EQ(s.labelPosition, LabelPosition::BottomRight);
    EXPECT_EQ(s.tieRule, TieRule::Optimistic);
    EXPECT_EQ(s.weighting, Weighting::Weighted);
    // The settings that belong to the data reach the data set.
    const ReliabilityDataSet& data = program->workbench().data;
    EXPECT_EQ(data.dataForm, DataForm::Censored);
    EXPECT_EQ(data.censorMark, "c");
    EXPECT_EQ(data.tieRule, TieRule::Optimistic);

    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(program->endFlag());
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->windowTitle(), "ZAVI0801");
    EXPECT_EQ(child<QLabel>(editor(), "Label1")->text(), utf8("表題：寿命試験Ａ"));
    EXPECT_EQ(child<QLabel>(editor(), "Label2")->text(), utf8("◇◇◇ ワイブル確率プロット ◇◇◇"));
    EXPECT_EQ(child<QLabel>(editor(), "Label_8")->text(),
              utf8("*【F. 9】 --- ワイブル確率プロット"));
    // The censored form (Text8 = 2) gives the editor two grid columns. The complete form below
    // gives one.
    EXPECT_EQ(editor()->grid().columns(), 2);

    // "設定画面へ戻る" shows the screen again with what was stored.
    editor()->returnToSettings();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(program->endFlag());
    EXPECT_EQ(child<QLineEdit>(w, "Text2")->text(), "10000");
    EXPECT_EQ(child<QListWidget>(w, "List2")->currentRow(), 2);
    EXPECT_TRUE(child<QRadioButton>(w, "Option1_1")->isChecked());
}

// Confirming again with form 1 (complete) rewrites the typed records. Each count becomes 1 and
// each mark "x", so {"120", "2", "o"} becomes {120, 1, "x"} and {"35", "3", "x"} becomes {35, 1,
// "x"}.
TEST_F(SettingsWindowTest, ASecondConfirmationAdaptsTheDataToANewForm) {
    startProgram();
    confirmSettings();
    typeRecords({{"120", "2", "o"}, {"35", "3", "x"}});
    editor()->returnToSettings();
    ASSERT_TRUE(settingsWindow()->isVisible());
    typeText(child<QLineEdit>(settingsWindow(), "Text8"), "1");
    confirmSettings();
    // Complete data: one item per record, every record a failure; the grid has the times only.
    const auto records = program->workbench().data.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (ReliabilityRecord{120.0F, 1, "x"}));
    EXPECT_EQ(records[1], (ReliabilityRecord{35.0F, 1, "x"}));
    EXPECT_EQ(editor()->grid().columns(), 1);
    EXPECT_EQ(editor()->grid().recordCount(), 2);
    // Cell (1, 1) holds the first record's time.
    EXPECT_EQ(editor()->grid().cell(1, 1), "120");
}

TEST_F(SettingsWindowTest, ClosingTheScreenEndsTheProgram) {
    startProgram();
    // The spy is attached before the close, so it counts the single ended signal that closing
    // emits.
    QSignalSpy ended(test.context.get(), &ProgramContext::ended);
    settingsWindow()->close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(program->hasEnded());
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(SettingsWindowTest, EndingTheEditorEndsTheProgram) {
    startProgram();
    QSignalSpy endedFromEditor(test.context.get(), &ProgramContext::ended);
    confirmSettings();
    // Function key 10 in the editor ends the program and hides both windows.
    editor()->pressFunctionKey(10);
    EXPECT_EQ(endedFromEditor.count(), 1);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_FALSE(settingsWindow()->isVisible());
}

// Stored values from 999 to 7000 are used as the capacity. 7001, 70000 and text fall back to 999.
// The editor's grid has one row per record the data can hold, and the counts are always 16 bits
// wide.
TEST_F(SettingsWindowTest, CapacityFromDsizeAndSixteenBitCounts) {
    struct Row {
        const char* stored;
        int capacity;
    };
    // Accepted from 999 to the chapter menu's 7000; anything else is 999.
    for (const Row row : {Row{"5000", 5000}, Row{"7000", 7000}, Row{"7001", 999}, Row{"70000", 999},
                          Row{"abc", 999}}) {
        // Written before startProgram, because the capacity is read when the program starts.
        ASSERT_TRUE(store.write(kSuiteApplication, kSettingsSection, kDsizeKey, row.stored));
        startProgram();
        EXPECT_EQ(program->workbench().data.capacity(), row.capacity) << row.stored;
        confirmSettings();
        EXPECT_EQ(editor()->grid().rows(), row.capacity) << row.stored;
        EXPECT_EQ(program->workbench().data.countWidth, CountWidth::Bits16);
    }
}

}  // namespace
}  // namespace zavi
