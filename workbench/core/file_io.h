#pragma once
// Whole-file reading and crash-safe replacing of files.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "workbench/core/data_status.h"

namespace zavi {

struct FileBytes {
    DataStatus status = DataStatus::Ok;  // Ok, FileNotFound, ReadFailed or FileTooLarge
    std::string bytes;
};

// The bytes of a regular file of at most maxBytes bytes.
FileBytes readFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// Writes the bytes to a new file beside the target, flushes it to the disk and renames it over
// the target (through a symbolic link, its destination is replaced). An existing target keeps
// its permissions. On failure (WriteFailed) the target is as it was and no temporary file stays.
DataStatus writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zavi
