// The K-S table program driven through its real windows, with scripted messages.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "estimation/ui/ks_windows.h"

namespace zavi {
namespace {

using namespace testing_support;

// Each test starts a fresh program with scripted messages. The three accessors return the current
// settings, parameter and table windows, and the tests compare them with nullptr to tell which
// screens are open after each step.
class KsProgramTest : public ::testing::Test {
  protected:
    TestContext test{"ZAVI1103"};
    ScriptedMessages& messages = *test.messages;
    std::unique_ptr<KsTableProgram> program;

    void SetUp() override {
        program = std::make_unique<KsTableProgram>(*test);
        program->start();
        // Activating the settings window first makes the typed lower bound and the later key
        // presses go to that screen.
        activate(settings());
    }
    void TearDown() override { program.reset(); }

    KsSettingsWindow* settings() const { return program->settingsWindow(); }
    KsParameterWindow* parameters() const { return program->parameterWindow(); }
    KsTableWindow* table() const { return program->tableWindow(); }

    // Lower bound, then the count button of this many levels.
    void chooseCount(const char* lowerBound, int levels) {
        typeText(settings()->lowerBoundBox(), utf8(lowerBound));
        // The count button's name is zero-based, Command_ plus levels minus one: one level presses
        // Command_0 and three press Command_2.
        clickButton(settings(), QString("Command_%1").arg(levels - 1).toLatin1().constData());
        // A refused lower bound opens no parameter window, so it is activated only when one
        // exists. The refusal test relies on this to check for nullptr afterwards.
        if (parameters()) {
            activate(parameters());
        }
    }
    // Fills the level boxes in order from box 0 and presses Command2. Boxes beyond the texts given
    // keep their contents. processEvents lets the table window appear before the caller checks it.
    void enterLevels(std::initializer_list<const char*> levels) {
        int i = 0;
        for (const char* level : levels) {
            typeText(parameters()->levelBox(i++), utf8(level));
        }
        clickButton(parameters(), "Command2");
        QApplication::processEvents();
    }
    QString cell(int row, int column) const {
        // A cell with no item reads as an empty string, so comparing against an expected text
        // fails cleanly instead of dereferencing null.
        const QTableWidgetItem* item = table()->grid()->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(KsProgramTest, FillsTheTableForTheChosenBoundAndLevels) {
    // Enter in the lower bound box only moves the focus to Command_0. The count is still chosen by
    // the button in chooseCount.
    typeAndEnter(settings()->lowerBoundBox(), utf8("8"));
    EXPECT_TRUE(child<QPushButton>(settings(), "Command_0")->hasFocus());
    chooseCount("8", 3);
    ASSERT_NE(parameters(), nullptr);
    EXPECT_FALSE(settings()->isVisible());
    for (int i = 0; i < kKsMostLevels; ++i) {
        EXPECT_EQ(parameters()->levelBox(i)->isVisibleTo(parameters()), i < 3) << i;
    }
    typeAndEnter(parameters()->levelBox(2), utf8("2.5"));
    EXPECT_TRUE(child<QPushButton>(parameters(), "Command2")->hasFocus())
        << "Enter in the last field moves on to 入力完了";
    enterLevels({"10", "5", "2.5"});
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->isVisible());
    EXPECT_FALSE(parameters()->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty());

    // 84 - 8 rows, 1 + 3 columns; the worked values for n = 10 in row 10 - 8 + 2.
    EXPECT_EQ(table()->grid()->rowCount(), 76);
    EXPECT_EQ(table()->grid()->columnCount(), 4);
    EXPECT_EQ(cell(0, 0), utf8("α（両側）"));
    EXPECT_EQ(cell(1, 0), utf8("α（片側）"));
    // Row 0 holds the two-sided level, twice the typed one-sided 10 % (0.200). Row 1 holds the
    // one-sided levels.
    EXPECT_EQ(cell(0, 1), "0.200");
    EXPECT_EQ(cell(1, 3), "0.025");
    EXPECT_EQ(cell(2, 0), "8");
    EXPECT_EQ(cell(75, 0), "81");
    EXPECT_EQ(cell(4, 0), "10");
    EXPECT_EQ(cell(4, 1), "0.32260");
    EXPECT_EQ(cell(4, 2), "0.36867");
    EXPECT_EQ(cell(4, 3), "0.40927");
}

TEST_F(KsProgramTest, RefusesABadLowerBoundAndBadLevels) {
    // The messages are cleared on each pass, so exactly one warning is expected per refused text,
    // together with an emptied box.
    for (const char* text : {"0", "82", "", "abc", "0.5"}) {
        messages.clear();
        chooseCount(text, 1);
        EXPECT_EQ(parameters(), nullptr) << text;
        ASSERT_EQ(messages.shown().size(), 1U) << text;
        EXPECT_EQ(messages.shown()[0].text, utf8("指定できるのは1～81です。"));
        EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(settings()->lowerBoundBox()->text().isEmpty());
    }
    // 81.4 is accepted as 81, the largest size, which is why the final table has a single data
    // row.
    chooseCount("81.4", 2);
    ASSERT_NE(parameters(), nullptr);
    messages.clear();
    // The first invalid field stops the check: cleared, focused, the second not looked at.
    enterLevels({"100", ""});
    EXPECT_EQ(table(), nullptr);
    ASSERT_EQ(messages.shown().size(), 1U);
    EXPECT_EQ(messages.shown()[0].text, utf8("0以下または100以上は指定できません。"));
    EXPECT_TRUE(parameters()->levelBox(0)->text().isEmpty());
    EXPECT_TRUE(parameters()->levelBox(0)->hasFocus());
    // 99.9 passes and -1 is refused, adding the second warning.
    enterLevels({"99.9", "-1"});
    EXPECT_EQ(table(), nullptr);
    EXPECT_EQ(messages.shown().size(), 2U);
    enterLevels({"99.9", "0.5"});
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->grid()->rowCount(), 3) << "n0 = 81: two heading rows and n = 81";
}

TEST_F(KsProgramTest, RetryAndTheCloseBoxReturnToTheSettingsScreen) {
    struct Way {
        const char* name;
        std::function<void(KsTableWindow*)> leave;
    };
    const Way ways[] = {
        {"再試行", [](KsTableWindow* w) { clickButton(w, "Command2"); }},
        {"再試行(&S)", [](KsTableWindow* w) { w->findChild<QAction*>("mnuRetry")->trigger(); }},
        {"close box", [](KsTableWindow* w) { w->close(); }},
    };
    // Each round starts again from the settings screen, so the loop also shows that the program
    // can be run repeatedly after returning.
    for (const Way& way : ways) {
        chooseCount("40", 1);
        enterLevels({"5"});
        ASSERT_NE(table(), nullptr) << way.name;
        way.leave(table());
        QApplication::processEvents();
        EXPECT_EQ(table(), nullptr) << way.name;
        EXPECT_EQ(parameters(), nullptr) << way.name;
        EXPECT_TRUE(settings()->isVisible()) << way.name;
        EXPECT_EQ(settings()->lowerBoundBox()->text(), "40") << way.name;
        EXPECT_FALSE((*test).hasEnded()) << way.name;
    }
    // The parameter screen is made anew: its fields start empty.
    chooseCount("40", 1);
    EXPECT_TRUE(parameters()->levelBox(0)->text().isEmpty());
    // "前画面へ" goes back too.
    clickButton(parameters(), "Command1");
    QApplication::processEvents();
    EXPECT_EQ(parameters(), nullptr);
    EXPECT_TRUE(settings()->isVisible());
}

TEST_F(KsProgramTest, EndClosesEveryScreenAndPrintOnlySaysItCannot) {
    chooseCount("70", 1);
    enterLevels({"5"});
    ASSERT_NE(table(), nullptr);
    table()->findChild<QAction*>("Print")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{utf8("現在のバージョンでは印字ができません")});
    EXPECT_FALSE(table()->findChild<QAction*>("mnuPrint")->isEnabled());
    EXPECT_TRUE(table()->isVisible());

    // Above 4000 twips the grid is the window's height less 2020 twips (15 twips a pixel).
    table()->resize(620, 400);
    QApplication::processEvents();
    EXPECT_EQ(table()->grid()->height(), 400 - 2020 / 15);

    table()->findChild<QAction*>("End")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE((*test).hasEnded());
    EXPECT_EQ(table(), nullptr);
    EXPECT_EQ(parameters(), nullptr);
    EXPECT_FALSE(settings()->isVisible());
}

TEST_F(KsProgramTest, TheSettingsScreensEndEndsTheProgram) {
    // Command1 on the settings screen ends the program directly, with no table having been made.
    clickButton(settings(), "Command1");
    EXPECT_TRUE((*test).hasEnded());
    EXPECT_FALSE(settings()->isVisible());
}

}  // namespace
}  // namespace zavi
