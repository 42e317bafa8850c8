/*
 * Keeps per-user settings in one INI file that every call reads whole. read parses the file into a
 * map of section, key and text, then looks up one entry. write takes an exclusive lock on a
 * ".lock" file beside the settings and rereads and parses the file. It then changes one entry,
 * serialises the whole map and swaps the result in through a ".tmp" file. Because write rereads
 * under the lock, two writers changing different keys each keep their change.
 */
#include "common/core/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <system_error>

#include "common/core/number_text.h"

namespace zavi {

namespace {

// The INI file: "[application/section]" headers and "key=value" lines. Values escape
// backslash, carriage return and line feed so that any text survives.
using Entries = std::map<std::string, std::map<std::string, std::string>>;

// For example, kSuiteApplication and kSettingsSection give "ZAVI0000/Settings" as the header text.
std::string sectionName(std::string_view application, std::string_view section) {
    return std::string(application) + "/" + std::string(section);
}

std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// A backslash takes the next character: 'n' and 'r' give line feed and carriage return, and any
// other character stands for itself, so "\\\\" gives one backslash. A lone backslash at the very
// end is kept.
std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Lines before the first header and lines without '=' are dropped. The key is everything before
// the first '=', so a value may hold '=' but a key cannot. A repeated key keeps its last value.
Entries parse(const std::string& content) {
    Entries entries;
    std::istringstream in(content);
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
        } else if (const auto eq = line.find('='); eq != std::string::npos && !current.empty()) {
            entries[current][line.substr(0, eq)] = unescape(std::string_view(line).substr(eq + 1));
        }
    }
    return entries;
}

// The map order writes sections and keys sorted, each section followed by a blank line. Only
// values are escaped.
std::string serialise(const Entries& entries) {
    std::string out;
    for (const auto& [section, keys] : entries) {
        out += "[" + section + "]\n";
        for (const auto& [key, value] : keys) {
            out += key + "=" + escape(value) + "\n";
        }
        out += "\n";
    }
    return out;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Holds an exclusive lock on a file beside the settings while an entry is rewritten, so two
// programs writing different keys at once both keep their entry.
class WriteLock {
public:
    // When open fails, fd_ stays negative and the rewrite goes ahead without any lock.
    explicit WriteLock(const std::filesystem::path& lockFile)
        : fd_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_EX);
        }
    }
    ~WriteLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int fd_;
};

// The inner scope closes the stream before the rename. A failure at any step leaves the previous
// file untouched and removes the ".tmp" file.
bool writeReplacing(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

// XDG_CONFIG_HOME counts only when it starts with '/'. An empty or relative value falls back to
// HOME, and with neither set, the temporary directory is used.
SettingsStore SettingsStore::forCurrentUser() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return SettingsStore(base / "zavi" / "settings.ini");
}

std::string SettingsStore::read(std::string_view application, std::string_view section,
                                std::string_view key, std::string_view defaultText) const {
    // A missing or unreadable file reads as empty, so every lookup then returns the default.
    const Entries entries = parse(readAll(file_));
    const auto found = entries.find(sectionName(application, section));
    if (found != entries.end()) {
        if (const auto value = found->second.find(std::string(key)); value != found->second.end()) {
            return value->second;
        }
    }
    return std::string(defaultText);
}

bool SettingsStore::write(std::string_view application, std::string_view section,
                          std::string_view key, std::string_view text) const {
    std::error_code error;
    // The error is ignored here. If the directory cannot be made, writing the ".tmp" file fails
    // and write returns false.
    std::filesystem::create_directories(file_.parent_path(), error);
    std::filesystem::path lockFile = file_;
    lockFile += ".lock";
    WriteLock lock(lockFile);
    Entries entries = parse(readAll(file_));
    entries[sectionName(application, section)][std::string(key)] = std::string(text);
    return writeReplacing(file_, serialise(entries));
}

// A stored 8000 with an upperLimit of 7000 is out of range and returns kDefaultDsize. A missing
// entry reads as the default text and so also gives kDefaultDsize.
int readDsize(const SettingsStore& store, int upperLimit) {
    const std::string text =
        store.read(kSuiteApplication, kSettingsSection, kDsizeKey, std::to_string(kDefaultDsize));
    const auto value = toInt16(readLeadingNumber(text));
    if (!value || *value < kMinimumDsize || *value > upperLimit) {
        return kDefaultDsize;
    }
    return *value;
}

}  // namespace zavi
