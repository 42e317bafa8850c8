#include "workbench/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace zavi {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes a rename in the folder durable; a folder that cannot be synced is no failure of the save.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileBytes readFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    FileBytes result;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        result.status = DataStatus::FileNotFound;
        return result;
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        result.status = DataStatus::ReadFailed;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.status = DataStatus::ReadFailed;
        return result;
    }
    // Read in pieces up to one byte beyond the limit: the size may change while reading.
    constexpr std::size_t kPiece = 1 << 16;
    while (in && result.bytes.size() <= maxBytes) {
        const std::size_t old = result.bytes.size();
        result.bytes.resize(old + kPiece);
        in.read(result.bytes.data() + old, static_cast<std::streamsize>(kPiece));
        result.bytes.resize(old + static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        result.bytes.clear();
        result.status = DataStatus::ReadFailed;
    } else if (result.bytes.size() > maxBytes) {
        result.bytes.clear();
        result.status = DataStatus::FileTooLarge;
    }
    return result;
}

DataStatus writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::path target = path;
    if (std::filesystem::is_symlink(path, error)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) {
            target = resolved;
        }
    }
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    // A hidden name beside the target, unique among programs and attempts.
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) +
                              "-" + std::to_string(attempt) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return DataStatus::WriteFailed;
        }
    }
    if (fd < 0) {
        return DataStatus::WriteFailed;
    }
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return DataStatus::WriteFailed;
    }
    syncFolder(folder);
    return DataStatus::Ok;
}

}  // namespace zavi
