#pragma once
// The per-user settings shared by every program of the suite: a few texts addressed by
// application, section and key, kept in one INI file. Each read and write handles a whole
// entry; programs may run at the same time and the last writer wins.

#include <filesystem>
#include <string>
#include <string_view>

namespace zavi {

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);

    // $XDG_CONFIG_HOME/zavi/settings.ini, or ~/.config/zavi/settings.ini.
    static SettingsStore forCurrentUser();

    // The stored text, or the default when the entry does not exist. Never creates an entry.
    std::string read(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view defaultText) const;
    // Creates or replaces the entry. False when the file cannot be written; the previous file
    // is then left as it was.
    bool write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view text) const;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

// The suite's entries.
inline constexpr std::string_view kSuiteApplication = "ZAVI0000";
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kDsizeKey = "Dsize";
inline constexpr std::string_view kDriveKey = "Drive";
inline constexpr std::string_view kPathKey = "Path";

// Record capacity of the data-analysis programs.
inline constexpr int kDefaultDsize = 999;
inline constexpr int kMinimumDsize = 999;
inline constexpr int kChapterMenuMaximumDsize = 7000;

// The "Dsize" a data-analysis program works with: the stored text read leniently as a 16-bit
// integer; a value outside kMinimumDsize..upperLimit, or no number at all, gives 999.
int readDsize(const SettingsStore& store, int upperLimit);

}  // namespace zavi
