/*
 * Widget tests for DemoMenuWindow, driven through its number box, its choice labels and its Run
 * menu. The fixture shows the window and marks eight programs under /opt/zavi/bin as existing,
 * leaving out ZAVI0205. The test of choice 5 expects the missing-program warning. Starts are read
 * from the launcher's started list and warnings from the message recorder.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "common/core/settings_store.h"
#include "common/ui/testing/test_context.h"
#include "launchers/ui/demo_menu_window.h"

namespace zavi {
namespace {

struct DemoMenuWindowTest : ::testing::Test {
    testing_support::TestContext test{"ZAVI0200", "/opt/zavi/bin"};
    ScriptedMessages& messages = *test.messages;
    RecordingLauncher& launcher = *test.launcher;
    DemoMenuWindow window{*test};
    QLineEdit* number = window.findChild<QLineEdit*>("Text1");

    DemoMenuWindowTest() {
        window.show();
        for (const char* code : {"ZAVI0201", "ZAVI0202", "ZAVI0203", "ZAVI0204", "ZAVI0206",
                                 "ZAVI0207", "ZAVI0208", "ZAVI0209"}) {
            launcher.existing << QStringLiteral("/opt/zavi/bin/") + code;
        }
    }
    // Types the text and presses Return, the key the number box's filter acts on.
    void type(const QString& text) {
        number->setText(text);
        QTest::keyClick(number, Qt::Key_Return);
    }
};

TEST_F(DemoMenuWindowTest, TypedNumbersChooseTruncatedAndTheBoxIsEmptiedEveryTime) {
    // 3.7 is truncated to 3, and the box is emptied after accepted and rejected numbers alike.
    type("3.7");
    EXPECT_EQ(launcher.started, QStringList{"/opt/zavi/bin/ZAVI0203"});
    EXPECT_TRUE(number->text().isEmpty());
    for (const char* nothing : {"0", "11", "abc"}) {
        type(QString::fromLatin1(nothing));
        EXPECT_TRUE(number->text().isEmpty());
    }
    EXPECT_EQ(launcher.started.size(), 1);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DemoMenuWindowTest, ClickingAChoiceLabelStartsItsProgramEveryTime) {
    auto* weibull = window.findChild<QLabel*>("Label2");
    ASSERT_NE(weibull, nullptr);
    EXPECT_EQ(weibull->text(), QString::fromUtf8("２  ：ワイブル分布"));
    QTest::mouseClick(weibull, Qt::LeftButton);
    QTest::mouseClick(weibull, Qt::LeftButton);
    EXPECT_EQ(launcher.started, (QStringList{"/opt/zavi/bin/ZAVI0202", "/opt/zavi/bin/ZAVI0202"}));
    // The heading and the ZAVI0200 MENU corner are plain labels, not choices, so clicking them
    // starts nothing.
    QTest::mouseClick(window.findChild<QLabel*>("Label0"), Qt::LeftButton);  // the heading
    QTest::mouseClick(window.findChild<QLabel*>("Label12"), Qt::LeftButton);
    EXPECT_EQ(launcher.started.size(), 2);
}

TEST_F(DemoMenuWindowTest, GammaIsAlwaysMissingAndSaysSoWithItsLabel) {
    type("5");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              QString::fromUtf8("「５  ：ガンマ分布」のプログラムがありません"));
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages.shown()[0].caption, "ZAVI0200");
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(DemoMenuWindowTest, MenuEntriesChooseAndTenCloses) {
    auto* poisson = window.findChild<QAction*>("mnuRun9");
    ASSERT_NE(poisson, nullptr);
    EXPECT_EQ(poisson->text(), QString::fromUtf8("ポアソン分布(&9)"));
    poisson->trigger();
    EXPECT_EQ(launcher.started, QStringList{"/opt/zavi/bin/ZAVI0209"});
    // Typing 10 closes the menu instead of launching anything.
    type("10");
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zavi
