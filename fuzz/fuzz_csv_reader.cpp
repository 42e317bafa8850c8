// The CSV reader on arbitrary bytes: never a crash; a refused file yields no record and names a
// line within the file; an accepted one holds finite times, counts from 1 and marks without
// control characters.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "workbench/core/csv_file.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zavi;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CsvReadResult read = parseCsvFile(bytes);
    if (read.status != DataStatus::Ok) {
        check(read.records.empty());
        check(read.errorLine >= 0 &&
              static_cast<std::size_t>(read.errorLine) <=
                  static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                           std::count(bytes.begin(), bytes.end(), '\r') + 1));
        return 0;
    }
    check(!read.records.empty());
    for (const ReliabilityRecord& record : read.records) {
        check(std::isfinite(record.time));
        check(record.count >= 1);
        check(!record.mark.empty());
        check(std::none_of(record.mark.begin(), record.mark.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        }));
    }
    return 0;
}
