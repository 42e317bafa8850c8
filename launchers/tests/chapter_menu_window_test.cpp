/*
 * Widget tests for ChapterMenuWindow and DsizeDialog, driven with simulated keys and clicks. The
 * fixture's TestContext supplies the title ZAVI0000, the folder /opt/zavi/bin and a
 * ScriptedMessages that records every message box shown. It also supplies a RecordingLauncher: its
 * existing list decides which paths exist, and its started list records each start. Widgets are
 * found by their object names, so renaming one in the window breaks these tests. The Dsize tests
 * use a real SettingsStore on a temporary ini file and read the stored key back to see whether
 * anything was saved.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/core/settings_store.h"
#include "common/ui/testing/test_context.h"
#include "launchers/ui/chapter_menu_window.h"

namespace zavi {
namespace {

// Members are built in declaration order, so the window is made after the context and the list is
// looked up in the finished window.
struct ChapterMenuWindowTest : ::testing::Test {
    testing_support::TestContext test{"ZAVI0000", "/opt/zavi/bin"};
    ScriptedMessages& messages = *test.messages;
    RecordingLauncher& launcher = *test.launcher;
    ChapterMenuWindow window{*test};
    QListWidget* list = window.findChild<QListWidget*>("SENTAKU");

    // Showing the window gives the list visible item rectangles for the simulated clicks to hit.
    ChapterMenuWindowTest() { window.show(); }

    QStringList lines() const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            out << list->item(i)->text();
        }
        return out;
    }
    // Return goes to the list itself, where the window's event filter turns it into a choice.
    void pressEnterOn(int row) {
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Return);
    }
    // A single click comes before the double click, as in a real double click; both land on the
    // centre of the row's rectangle.
    void doubleClick(int row) {
        list->setCurrentRow(row);
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(ChapterMenuWindowTest, ShowsTheChaptersOnBlueWithTheFirstLineSelected) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(window.windowTitle(), "ZAVI0000");
    EXPECT_EQ(list->count(), 12);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(7)->text(),
              QString::fromUtf8("[ 8章] 信頼性データのグラフィック解析（１）完全データの場合"));
    EXPECT_EQ(window.findChild<QLabel*>("Label1_0")->text(),
              QString::fromUtf8("【プログラム選択】　マウスで選択し、[RETURN]キーまたは"));
    EXPECT_EQ(window.pos(), QPoint(0, 0));
}

TEST_F(ChapterMenuWindowTest, EnterAndDoubleClickBothChooseTheSelectedLine) {
    pressEnterOn(7);  // chapter 8
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(
        list->item(0)->text(),
        QString::fromUtf8("【Ⅰ】ワイブル確率プロット　　　　　　　　　　　　　　　(ZAVI0801)"));
    doubleClick(6);  // the return line
    EXPECT_EQ(list->count(), 12);
    doubleClick(7);
    EXPECT_EQ(list->count(), 7);
    // Other keys do nothing.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(list->count(), 7);
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(ChapterMenuWindowTest, ExistingProgramIsStartedAndTheMenuStays) {
    launcher.existing << "/opt/zavi/bin/ZAVI0801";
    // Row 8 is chapter 9, whose first topic starts ZAVI0801, the one path marked as existing.
    pressEnterOn(8);  // chapter 9 starts the programs of chapter 8
    pressEnterOn(0);
    pressEnterOn(0);  // the same program may be started again
    EXPECT_EQ(launcher.started, (QStringList{"/opt/zavi/bin/ZAVI0801", "/opt/zavi/bin/ZAVI0801"}));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(window.menu().state(), 9);
    EXPECT_EQ(list->count(), 7);
}

TEST_F(ChapterMenuWindowTest, MissingProgramIsReportedWithAnErrorIcon) {
    pressEnterOn(3);  // chapter 4
    // ZAVI0402 is not in the launcher's existing list, so the window must show the error box
    // instead of starting it. The list stays on chapter 4's five lines.
    pressEnterOn(1);  // ZAVI0402, which the suite does not deliver
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("プログラムがありません"));
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.shown()[0].caption, "ZAVI0000");
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(list->count(), 5);
}

TEST_F(ChapterMenuWindowTest, ChapterOneAndChapterSevenBehaveAsListed) {
    // Chapter 1 does nothing, and chapter 7 shows just its return line, which leads back to the
    // twelve chapters.
    pressEnterOn(0);
    EXPECT_EQ(list->count(), 12);
    pressEnterOn(6);
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().endsWith("(  MENU  )"));
    pressEnterOn(0);
    EXPECT_EQ(list->count(), 12);
}

TEST_F(ChapterMenuWindowTest, MenusHaveTheSuiteEntries) {
    QStringList titles;
    for (QAction* a : window.menuBar()->actions()) {
        titles << a->text();
    }
    EXPECT_EQ(titles,
              (QStringList{QString::fromUtf8("ファイル(&F)"), QString::fromUtf8("ﾍﾙﾌﾟ(&H)")}));
    // The about action must open frmAbout as a window-modal box without blocking, so the test can
    // inspect it and then close it.
    auto* about = window.findChild<QAction*>("mnuAbout");
    ASSERT_NE(about, nullptr);
    about->trigger();
    QWidget* box = window.findChild<QWidget*>("frmAbout");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    box->close();
}

struct DsizeDialogTest : ::testing::Test {
    QTemporaryDir dir;
    ScriptedMessages messages{"ZAVI0000"};
    SettingsStore settings{dir.filePath("settings.ini").toStdString()};

    // Reads back the key the dialog writes; (none) means nothing was saved yet.
    std::string storedDsize() const {
        return settings.read("ZAVI0000", "Settings", "Dsize", "(none)");
    }
};

TEST_F(DsizeDialogTest, ShowsTheStoredValueOrTheDefault) {
    // With nothing stored, the box shows the default 999.
    DsizeDialog fresh(messages, settings, nullptr);
    EXPECT_EQ(fresh.findChild<QLineEdit*>("Text1")->text(), "999");
    settings.write("ZAVI0000", "Settings", "Dsize", "4500");
    DsizeDialog stored(messages, settings, nullptr);
    EXPECT_EQ(stored.findChild<QLineEdit*>("Text1")->text(), "4500");
    EXPECT_EQ(stored.windowTitle(), "ZAVI0000");
    EXPECT_EQ(stored.size(), QSize(312, 166));
}

TEST_F(DsizeDialogTest, EnterChecksAndMovesToOkWithoutSaving) {
    DsizeDialog dialog(messages, settings, nullptr);
    dialog.show();
    // The dialog is made the active window so that setFocus takes effect and focusWidget can be
    // compared.
    QApplication::setActiveWindow(&dialog);
    auto* text = dialog.findChild<QLineEdit*>("Text1");
    text->setFocus();
    text->setText("999.5");
    // Enter accepts 999.5 as 1000 and moves focus to OK without saving; only the click on OK
    // writes the rounded value.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QPushButton*>("Command1"));
    EXPECT_EQ(storedDsize(), "(none)");
    QTest::mouseClick(dialog.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(storedDsize(), "1000");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DsizeDialogTest, RejectedValuesAreExplainedEmptiedAndNotSaved) {
    // Each of these fails Dsize_Check; the shared recorder is cleared per value, so exactly one
    // message is expected each time.
    for (const char* typed : {"998", "7001", "abc", "", "998.5", "1e20"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        DsizeDialog dialog(messages, settings, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* text = dialog.findChild<QLineEdit*>("Text1");
        text->setText(QString::fromUtf8(typed));
        QTest::mouseClick(dialog.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        ASSERT_EQ(messages.texts(),
                  QStringList{QString::fromUtf8("指定できるのは999～7000の値です")});
        EXPECT_TRUE(text->text().isEmpty());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), text);
        EXPECT_EQ(storedDsize(), "(none)");
    }
}

TEST_F(DsizeDialogTest, CancelClosesWithoutSaving) {
    DsizeDialog dialog(messages, settings, nullptr);
    dialog.show();
    dialog.findChild<QLineEdit*>("Text1")->setText("5000");
    // Cancel rejects the dialog even with a valid value typed, so nothing reaches the settings
    // file.
    QTest::mouseClick(dialog.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(storedDsize(), "(none)");
}

}  // namespace
}  // namespace zavi
