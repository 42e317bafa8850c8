/*
 * Tests AboutBox, built from the program entry that findProgram returns, together with a
 * RecordingLauncher and a ScriptedMessages object whose started paths and shown messages the tests
 * read back. They check the box's object names, titles, texts, sizes and geometry for several
 * programs, the two outcomes of the system-information button, and closing by OK or by Escape.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ui/about_box.h"
#include "common/ui/testing/recording_launcher.h"
#include "common/ui/testing/scripted_messages.h"

namespace zavi {
namespace {

// Gives "<missing>" when no child label has the name, so a missing label fails the comparison with
// a readable value instead of dereferencing null.
QString labelText(const QWidget& box, const char* name) {
    const auto* label = box.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
}

TEST(AboutBox, ShowsIdentityAtItsPlaces) {
    RecordingLauncher launcher;
    ScriptedMessages messages;
    AboutBox box(*findProgram("ZAVI0000"), launcher, messages, nullptr);
    EXPECT_EQ(box.objectName(), "frmAbout");
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報 ZAVI0000"));
    EXPECT_EQ(box.size(), QSize(391, 242));
    EXPECT_EQ(labelText(box, "lblTitle"), "ZAVI0000");
    EXPECT_EQ(labelText(box, "lblVersion"), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ 1.33.1"));
    EXPECT_TRUE(labelText(box, "lblDescription").startsWith(QString::fromUtf8("ＺＡＶＩメニュープログラム (")));
    // The label is dereferenced without a check, so a missing lblVersion crashes the test rather
    // than failing it.
    EXPECT_EQ(box.findChild<QLabel*>("lblVersion")->geometry(), QRect(70, 52, 273, 15));
    auto* ok = box.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(283, 175, 98, 23));
    // Being the default button means Enter activates OK.
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(box.findChild<QPushButton*>("cmdSysInfo")->text(), QString::fromUtf8("ｼｽﾃﾑ情報(&S)..."));
}

TEST(AboutBox, PairPlotUsesVerAndAnEmptyDescriptionStartsWithTheBracket) {
    RecordingLauncher launcher;
    ScriptedMessages messages;
    // ZAVI0806 expects the "Ver." form in its title and version label instead of the katakana text
    // that ZAVI0000 uses.
    AboutBox pair(*findProgram("ZAVI0806"), launcher, messages, nullptr);
    EXPECT_EQ(pair.windowTitle(), "Ver. Zavi0806");
    EXPECT_EQ(labelText(pair, "lblVersion"), "Ver. 1.33.1");
    AboutBox mle(*findProgram("ZAVI1001"), launcher, messages, nullptr);
    // ZAVI1001 is expected to have an empty description, so the label begins directly with " (".
    EXPECT_TRUE(labelText(mle, "lblDescription").startsWith(" ("));
}

TEST(AboutBox, SystemInformationStartsAToolOrSaysItIsUnavailable) {
    RecordingLauncher launcher;
    ScriptedMessages messages(QStringLiteral("ZAVI0000"));
    AboutBox box(*findProgram("ZAVI0000"), launcher, messages, nullptr);
    auto* sysInfo = box.findChild<QPushButton*>("cmdSysInfo");

    // No tool has been set on the launcher, so this click must show exactly one message and start
    // nothing.
    QTest::mouseClick(sysInfo, Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("現時点ではｼｽﾃﾑ情報を使用できません"));
    EXPECT_EQ(messages.shown()[0].caption, "ZAVI0000");
    EXPECT_TRUE(launcher.started.isEmpty());

    // Clearing the messages lets the later empty check see only what the second click produces.
    messages.clear();
    // The tool is both found on the path and recorded as existing; the click is then expected to
    // start that found path and to show no message.
    launcher.onPath["kinfocenter"] = "/usr/bin/kinfocenter";
    launcher.existing << "/usr/bin/kinfocenter";
    QTest::mouseClick(sysInfo, Qt::LeftButton);
    EXPECT_EQ(launcher.started, QStringList{"/usr/bin/kinfocenter"});
    EXPECT_TRUE(messages.shown().empty());
}

TEST(AboutBox, OkAndEscapeCloseTheBox) {
    RecordingLauncher launcher;
    ScriptedMessages messages;
    for (const bool useEscape : {false, true}) {
        // A new box is built on each pass, so the Escape case does not begin with the box that OK
        // already closed.
        AboutBox box(*findProgram("ZAVI0801"), launcher, messages, nullptr);
        // The box is shown first because a box that was never shown would pass the not-visible
        // check anyway.
        box.show();
        ASSERT_TRUE(box.isVisible());
        if (useEscape) {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else {
            QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        }
        EXPECT_FALSE(box.isVisible());
    }
}

}  // namespace
}  // namespace zavi
