// Replacing a file whole: the old file survives every failure, and the failure is named.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/core/file_replace.h"

namespace zavi {
namespace {

class FileReplace : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zavi-replace-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "old.txt") << "old";
    }
    void TearDown() override {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    std::string contents(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path folder;
};

TEST_F(FileReplace, ReplacesTheFileWhole) {
    const std::string bytes(100000, 'x');
    ASSERT_EQ(replaceFile(folder / "old.txt", bytes), FileWriteStatus::Ok);
    EXPECT_EQ(contents(folder / "old.txt"), bytes);
    EXPECT_EQ(entries(), std::vector<std::string>{"old.txt"});
}

// Writes 100 kB over old.txt in a child process under a file-size limit of 2000 bytes, with the
// signal of that limit ignored, so that the write fails with EFBIG after a short write.
FileWriteStatus replaceUnderSizeLimit(const std::filesystem::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2000, 2000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(static_cast<int>(replaceFile(path, std::string(100000, 'x'))));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return static_cast<FileWriteStatus>(WEXITSTATUS(status));
}

TEST_F(FileReplace, AFailureLeavesTheOldFileAndNamesTheReason) {
    EXPECT_EQ(replaceUnderSizeLimit(folder / "old.txt"), FileWriteStatus::FileSizeLimit);
    EXPECT_EQ(replaceFile(folder / "missing" / "new.txt", "new"), FileWriteStatus::NoSuchFolder);
    EXPECT_EQ(replaceFile(folder / "old.txt" / "new.txt", "new"), FileWriteStatus::NoSuchFolder);
    std::filesystem::create_directory(folder / "sub");
    EXPECT_EQ(replaceFile(folder / "sub", "new"), FileWriteStatus::IsFolder);
    EXPECT_EQ(contents(folder / "old.txt"), "old");
    EXPECT_EQ(entries(), (std::vector<std::string>{"old.txt", "sub"}));
    EXPECT_EQ(fileWriteStatusText(FileWriteStatus::FileSizeLimit), "file size limit exceeded");
}

// The folder is read-only for the writer: its owner's write permission is taken away, and the
// superuser, who may write anyway, writes as the unprivileged user "nobody" in a child process.
TEST_F(FileReplace, AFolderWithoutWritePermissionIsNamed) {
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                    std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(100);
        }
        ::_exit(static_cast<int>(replaceFile(folder / "old.txt", "new")));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(static_cast<FileWriteStatus>(WEXITSTATUS(status)), FileWriteStatus::PermissionDenied);
    EXPECT_EQ(contents(folder / "old.txt"), "old");
}

}  // namespace
}  // namespace zavi
