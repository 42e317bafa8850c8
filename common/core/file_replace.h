#pragma once
// Replacing a file whole: the bytes go to a new file beside the target, which is flushed to the
// disk and renamed over the target only when every write succeeded. A failed write (a full disk,
// a file-size limit) leaves the target as it was and no temporary file behind.

#include <filesystem>
#include <string_view>

namespace zavi {

enum class FileWriteStatus {
    Ok,
    NoSuchFolder,      // the target's folder does not exist (or a part of its path is no folder)
    PermissionDenied,  // the folder may not be written to, or the file system is read-only
    DiskFull,          // no space left on the device, or the user's quota is used up
    FileSizeLimit,     // the process may not write a file of this size
    IsFolder,          // a folder stands where the file would go
    Failed,            // any other error of the system
};

// Writes the bytes as the file at path (through a symbolic link, its destination is replaced).
// An existing target keeps its permissions.
FileWriteStatus replaceFile(const std::filesystem::path& path, std::string_view bytes);

// A short English description of a failure ("disk full"); empty for Ok.
std::string_view fileWriteStatusText(FileWriteStatus status);

}  // namespace zavi
