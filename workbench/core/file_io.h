#pragma once
// Whole-file reading and crash-safe replacing of files.

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

#include "workbench/core/data_status.h"

namespace zavi {

struct FileBytes {
    DataStatus status = DataStatus::Ok;  // Ok, FileNotFound, ReadFailed or FileTooLarge
    std::string bytes;
};

// The bytes of a stream up to its end, when there are at most maxBytes of them (FileTooLarge
// otherwise, read no further than one byte beyond; ReadFailed for an error of the stream).
// expectedBytes, when known (a file's size), is read in one piece.
FileBytes readStreamBytes(std::istream& in, std::size_t maxBytes, std::size_t expectedBytes = 0);

// The bytes of a regular file of at most maxBytes bytes.
FileBytes readFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// replaceFile (common/core/file_replace.h) with its failures as WriteFailed: the target is then
// as it was and no temporary file stays.
DataStatus writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zavi
