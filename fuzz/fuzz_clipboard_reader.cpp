// The clipboard reader on arbitrary text: never a crash, never more rows than asked for, no
// separator inside a cell, and the rows written back as clipboard text read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "workbench/core/clipboard_text.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses the rows left in the grid.
    const std::size_t maxRows = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const zavi::ClipboardReadResult read = zavi::readClipboardText(text, maxRows);
    if (read.status != zavi::DataStatus::Ok) {
        check(read.rows.empty());
        return 0;
    }
    check(read.rows.size() <= maxRows);
    check(read.truncated || !read.rows.empty());
    for (const zavi::ClipboardRow& row : read.rows) {
        for (const auto& cell : row) {
            check(cell.find_first_of("\t\r\n") == std::string::npos);
        }
    }
    const std::string written = zavi::formatClipboardText(read.rows, 3);
    const zavi::ClipboardReadResult again = zavi::readClipboardText(written, maxRows);
    check(again.status == zavi::DataStatus::Ok);
    if (!read.rows.empty()) {
        check(again.rows == read.rows);
    }
    return 0;
}
