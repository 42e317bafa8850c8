#include "common/ui/program_context.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "common/ui/program_launcher.h"

#include "common/ui/application.h"
#include "common/ui/testing/test_context.h"

namespace zavi {
namespace {

TEST(ProgramContextTest, EndsOnceAndKeepsTheEndFlag) {
    testing_support::TestContext test("ZAVI0801");
    ProgramContext& context = *test;
    QSignalSpy ended(&context, &ProgramContext::ended);
    EXPECT_FALSE(context.endFlag());
    context.setEndFlag();
    context.setEndFlag(false);
    EXPECT_FALSE(context.hasEnded());
    context.end();
    context.end();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(context.endFlag());
    EXPECT_TRUE(context.hasEnded());
}

// Qt's own dialogs speak Japanese once a program is set up: the print dialog's button and the
// standard Cancel button come from Qt's Japanese translation.
TEST(ProgramContextTest, QtsOwnDialogsAreInJapanese) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm")) {
        GTEST_SKIP() << "Qt's Japanese translation is not installed (qt6-translations-l10n)";
    }
    setUpApplication(*findProgram("ZAVI0801"));
    setUpApplication(*findProgram("ZAVI0801"));  // a second program context loads nothing more
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator*>();
    EXPECT_EQ(translators.size(), 1);
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QString::fromUtf8("印刷"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QString::fromUtf8("キャンセル"));
    qDeleteAll(translators);  // the other tests read Qt's English texts
}

TEST(ProgramContextTest, ServicesIdentityAndSeed) {
    testing_support::TestContext test("ZAVI0801", "/opt/zavi/bin", 77);
    ProgramContext& context = *test;
    EXPECT_EQ(context.code(), "ZAVI0801");
    EXPECT_EQ(context.title(), "Zavi0801");
    EXPECT_EQ(context.folder(), "/opt/zavi/bin");
    EXPECT_EQ(context.random().seed(), 77u);
    EXPECT_EQ(&context.messages(), test.messages);
    EXPECT_EQ(context.settings().file(), test.settingsFile());

    // Without a seed the source is seeded from the clock.
    auto clock = std::make_unique<FixedClock>(Clock::TimePoint(std::chrono::seconds(3)));
    ProgramContext seeded(
        context.identity(),
        ProgramContext::Services{
            nullptr, nullptr, SettingsStore("unused.ini"), std::move(clock), {}, std::nullopt});
    EXPECT_EQ(seeded.random().seed(), 3000000000u);
    // The current surface stands for the chart device.
    EXPECT_EQ(context.surface().deviceWidth(), kChartDeviceWidth);
    EXPECT_EQ(context.surface().deviceHeight(), kChartDeviceHeight);
}

// An installed suite's folder is not the user's: a started program must save its data files
// where its caller works, never beside the programs.
TEST(ProcessLauncherTest, StartedProgramWorksInTheCallersFolder) {
    QTemporaryDir programs;
    QTemporaryDir work;
    ASSERT_TRUE(programs.isValid() && work.isValid());
    const QString record = QDir(work.path()).filePath(QStringLiteral("where"));
    const QString program = QDir(programs.path()).filePath(QStringLiteral("ZAVI0801"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\npwd -P > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(record)
                         .toUtf8());
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
    }
    ProcessLauncher launcher;
    ASSERT_TRUE(launcher.exists(program));
    const QString caller = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    const bool started = launcher.start(program);
    QDir::setCurrent(caller);
    ASSERT_TRUE(started);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 20000);
    QFile where(record);
    ASSERT_TRUE(where.open(QIODevice::ReadOnly));
    EXPECT_EQ(where.readAll().trimmed().toStdString(),
              QDir(work.path()).canonicalPath().toStdString());
}

}  // namespace
}  // namespace zavi
