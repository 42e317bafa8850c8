/*
 * Reads whole files into memory under a size limit and maps file replacement onto DataStatus.
 * readFileBytes classifies the path, opens it in binary and hands the stream and the file's
 * reported size to readStreamBytes. readStreamBytes grows its buffer piece by piece and stops once
 * the stream ends or the buffer holds more than maxBytes. writeFileAtomically only translates the
 * result of replaceFile.
 */
#include "workbench/core/file_io.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "common/core/file_replace.h"

namespace zavi {

FileBytes readStreamBytes(std::istream& in, std::size_t maxBytes, std::size_t expectedBytes) {
    FileBytes result;
    // Read in pieces up to one byte beyond the limit: the size may change while reading. The
    // first piece asks for one byte more than expected, so an expected size ends in one read.
    constexpr std::size_t kPiece = 1 << 16;
    // With 1000 expected bytes and a 4096 limit the first piece is 1001, so one read reaches the
    // end. An expected size above the limit makes the first piece maxBytes + 1, which already
    // shows the file is too large.
    std::size_t piece = std::min(expectedBytes, maxBytes) + 1;
    while (in && result.bytes.size() <= maxBytes) {
        const std::size_t old = result.bytes.size();
        result.bytes.resize(old + piece);
        in.read(result.bytes.data() + old, static_cast<std::streamsize>(piece));
        // Shrinks to what was actually read, so a short last read leaves no padding bytes.
        result.bytes.resize(old + static_cast<std::size_t>(in.gcount()));
        piece = kPiece;
    }
    // End of data sets eof and fail; only bad() marks a real stream error.
    if (in.bad()) {
        result.bytes.clear();
        result.status = DataStatus::ReadFailed;
    } else if (result.bytes.size() > maxBytes) {
        result.bytes.clear();
        result.status = DataStatus::FileTooLarge;
    }
    return result;
}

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
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // When file_size fails, 0 is passed as the expected size, so the first piece is a single byte.
    return readStreamBytes(in, maxBytes, error ? 0 : static_cast<std::size_t>(size));
}

DataStatus writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return replaceFile(path, bytes) == FileWriteStatus::Ok ? DataStatus::Ok
                                                           : DataStatus::WriteFailed;
}

}  // namespace zavi
