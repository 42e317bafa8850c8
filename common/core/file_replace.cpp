/*
 * Saves a file by writing the bytes to a fresh hidden file in the target's folder, syncing and
 * closing it, then renaming it over the target. Readers therefore see either the old file or the
 * complete new one. System errors are mapped to FileWriteStatus by statusOfErrno, and any failure
 * after the temporary file exists removes it. fileWriteStatusText turns a status into a short
 * message.
 */
#include "common/core/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace zavi {

namespace {

// Several errno values share one status, and any value not listed becomes Failed.
FileWriteStatus statusOfErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileWriteStatus::NoSuchFolder;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileWriteStatus::PermissionDenied;
        case ENOSPC:
        case EDQUOT:
            return FileWriteStatus::DiskFull;
        case EFBIG:
            return FileWriteStatus::FileSizeLimit;
        case EISDIR:
            return FileWriteStatus::IsFolder;
        default:
            return FileWriteStatus::Failed;
    }
}

// Every byte, or the errno of the write that failed (a short write is retried, so that the
// error that stopped it is the one reported).
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered; the loop continues with the remainder, and
        // EINTR is simply retried.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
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

FileWriteStatus replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::path target = path;
    // Only a symbolic link is resolved. If weakly_canonical fails, the link's own path is kept and
    // the rename replaces the link itself.
    if (std::filesystem::is_symlink(path, error)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) {
            target = resolved;
        }
    }
    // A path ending in a separator, such as "out/", has an empty filename and is reported as a
    // folder.
    if (target.filename().empty() || std::filesystem::is_directory(target, error)) {
        return FileWriteStatus::IsFolder;
    }
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        // A bare file name is written in the current directory.
        folder = ".";
    }
    // A hidden name beside the target, unique among programs and attempts.
    std::filesystem::path temporary;
    int fd = -1;
    // O_EXCL makes open fail with EEXIST when the name is taken, and the next attempt number is
    // tried. Any other error, such as a missing folder, returns at once. After 100 taken names the
    // result is Failed.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) +
                              "-" + std::to_string(attempt) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return statusOfErrno(errno);
        }
    }
    if (fd < 0) {
        return FileWriteStatus::Failed;
    }
    struct stat existing {};
    // Only an existing regular file's permission bits are copied. Otherwise the new file keeps
    // 0666 minus the umask.
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
    int failure = writeAll(fd, bytes);
    // fsync is tried only after a complete write, so the first error is the one reported.
    if (failure == 0 && ::fsync(fd) != 0) {
        failure = errno;
    }
    // The descriptor is always closed; a close error counts only when nothing failed before it.
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    // The temporary file sits in the target's folder, so the rename stays within one file system.
    if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
        return statusOfErrno(failure);
    }
    // Runs only after a successful rename.
    syncFolder(folder);
    return FileWriteStatus::Ok;
}

std::string_view fileWriteStatusText(FileWriteStatus status) {
    switch (status) {
        case FileWriteStatus::Ok:
            return {};
        case FileWriteStatus::NoSuchFolder:
            return "no such folder";
        case FileWriteStatus::PermissionDenied:
            return "permission denied";
        case FileWriteStatus::DiskFull:
            return "disk full";
        case FileWriteStatus::FileSizeLimit:
            return "file size limit exceeded";
        case FileWriteStatus::IsFolder:
            return "is a folder";
        case FileWriteStatus::Failed:
            return "write error";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

}  // namespace zavi
