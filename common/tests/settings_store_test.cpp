/*
 * Tests a settings file whose entries are addressed by application, section and key, and the table
 * of program identities with its version-box texts. Each fixture test gets its own folder under
 * the temporary directory, named by process id and test name, and removes it before and after the
 * test. The cases cover defaults for missing entries, replacement, concurrent writers, a failed
 * write keeping the old file, and the range and rounding rules of the Dsize reading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "common/core/program_identity.h"
#include "common/core/settings_store.h"

namespace zavi {
namespace {

namespace fs = std::filesystem;

struct SettingsStoreTest : ::testing::Test {
    // The process id and test name keep parallel runs and different tests from sharing one file.
    fs::path folder = fs::temp_directory_path() /
                      ("zavi-settings-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // This must stay below folder: members are initialised in declaration order, so store would
    // otherwise be built from an empty path.
    SettingsStore store{folder / "settings.ini"};
    // Clears what a crashed earlier run may have left, so each test starts with no file.
    SettingsStoreTest() { fs::remove_all(folder); }
    ~SettingsStoreTest() override { fs::remove_all(folder); }
    void writeDsize(const std::string& text) {
        ASSERT_TRUE(store.write(kSuiteApplication, kSettingsSection, kDsizeKey, text));
    }
};

TEST_F(SettingsStoreTest, MissingEntryGivesTheDefaultWithoutCreatingIt) {
    EXPECT_EQ(store.read("ZAVI0000", "Settings", "Dsize", "999"), "999");
    EXPECT_FALSE(fs::exists(store.file()));
}

TEST_F(SettingsStoreTest, EntriesAreAddressedByApplicationSectionAndKey) {
    // The value holds non-ASCII text, a backslash, '=' and a newline, all of which must come back
    // unchanged through the ini file.
    ASSERT_TRUE(store.write("ZAVI0000", "Settings", "Path", "/home/user/データ\\a=b\nc"));
    ASSERT_TRUE(store.write("ZAVI0000", "Settings", "Drive", "/"));
    ASSERT_TRUE(store.write("Other", "Settings", "Path", "elsewhere"));
    ASSERT_TRUE(store.write("ZAVI0000", "Settings", "Drive", "/mnt"));  // replaces
    EXPECT_EQ(store.read("ZAVI0000", "Settings", "Path", ""), "/home/user/データ\\a=b\nc");
    EXPECT_EQ(store.read("ZAVI0000", "Settings", "Drive", ""), "/mnt");
    EXPECT_EQ(store.read("Other", "Settings", "Path", ""), "elsewhere");
    EXPECT_EQ(store.read("ZAVI0000", "Other", "Path", "none"), "none");
    // Another program opening the same file sees the same entries.
    EXPECT_EQ(SettingsStore(store.file()).read("ZAVI0000", "Settings", "Drive", ""), "/mnt");
}

TEST_F(SettingsStoreTest, ConcurrentWritersOfDifferentKeysKeepEveryEntry) {
    std::vector<std::thread> writers;
    for (int i = 0; i < 8; ++i) {
        // Eight threads each write their own key twenty times; every key must end at "19", the
        // last round, so no writer may drop another's entry.
        writers.emplace_back([this, i] {
            for (int round = 0; round < 20; ++round) {
                store.write("ZAVI0000", "Settings", "key" + std::to_string(i),
                            std::to_string(round));
            }
        });
    }
    for (auto& t : writers) {
        t.join();
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(store.read("ZAVI0000", "Settings", "key" + std::to_string(i), ""), "19");
    }
}

TEST_F(SettingsStoreTest, WriteIntoAnUnwritableFolderFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(store.write("ZAVI0000", "Settings", "Dsize", "5000"));
    // The path runs through settings.ini, which is a file, so no folder can be made there.
    SettingsStore blocked(folder / "settings.ini" / "not-a-folder.ini");
    EXPECT_FALSE(blocked.write("ZAVI0000", "Settings", "Dsize", "1"));
    EXPECT_EQ(store.read("ZAVI0000", "Settings", "Dsize", ""), "5000");
}

TEST_F(SettingsStoreTest, DsizeIsReadWithEachProgramsUpperLimit) {
    struct Case {
        const char* stored;  // nullptr: no entry
        int upperLimit;
        int expected;
    };
    // A stored value gives 999 when it is missing, unparsable, below 999 or above the limit;
    // halves round to even, so 1500.5 gives 1500 and 2999.5 gives 3000, which a limit of 3000
    // still accepts.
    const Case cases[] = {
        {nullptr, 7000, 999},  {"5000", 7000, 5000}, {"5000", 3000, 999},
        {"5000", 32767, 5000}, {"7000", 7000, 7000}, {"7001", 7000, 999},
        {"998", 7000, 999},    {"70000", 32767, 999},  // beyond 16 bits: not wrapped
        {"abc", 7000, 999},    {"-5", 7000, 999},    {" 1500.5", 7000, 1500},  // half to even
        {"2999.5", 3000, 3000}, {"1e20", 7000, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Starting each case from no file keeps an earlier case's entry out of the cases without
        // one.
        fs::remove_all(folder);
        if (c.stored != nullptr) {
            writeDsize(c.stored);
        }
        EXPECT_EQ(readDsize(store, c.upperLimit), c.expected);
    }
}

TEST(ProgramIdentity, TableHoldsAllThirtySixProgramsWithTheirVersionBoxes) {
    EXPECT_EQ(allPrograms().size(), 36u);
    int withBox = 0;
    for (const ProgramIdentity& p : allPrograms()) {
        withBox += p.hasVersionBox ? 1 : 0;
        EXPECT_EQ(p.code.size(), 8u);
    }
    // 36 programs less these nine without a box leave the 27 counted above.
    EXPECT_EQ(withBox, 27);
    for (const char* code : {"ZAVI0200", "ZAVI0301", "ZAVI0302", "ZAVI0404", "ZAVI0601",
                             "ZAVI0602", "ZAVI1103", "ZAVI1203", "ZAVI1205"}) {
        EXPECT_FALSE(findProgram(code)->hasVersionBox) << code;
    }
    // Codes missing from the table find nothing.
    EXPECT_FALSE(findProgram("ZAVI0402"));
    EXPECT_FALSE(findProgram("ZAVI0205"));
}

TEST(ProgramIdentity, VersionBoxTexts) {
    const auto menu = *findProgram("ZAVI0000");
    EXPECT_EQ(versionBoxCaption(menu), "ﾊﾞｰｼﾞｮﾝ情報 ZAVI0000");
    EXPECT_EQ(versionBoxVersionLine(menu), "ﾊﾞｰｼﾞｮﾝ 1.33.1");
    const auto pairPlot = *findProgram("ZAVI0806");
    EXPECT_EQ(versionBoxCaption(pairPlot), "Ver. Zavi0806");
    EXPECT_EQ(versionBoxVersionLine(pairPlot), "Ver. 1.33.1");
    const auto mle = *findProgram("ZAVI1001");
    EXPECT_EQ(versionBoxDescription(mle).substr(0, 2), " (");
    EXPECT_EQ(versionBoxVersionLine(*findProgram("ZAVI1202")), "ﾊﾞｰｼﾞｮﾝ 1.3.0");
    EXPECT_EQ(findProgram("ZAVI1204")->title, "Zavi1204");
}

}  // namespace
}  // namespace zavi
