// The data file reader on arbitrary bytes: never a crash; a file it accepts holds only values
// the programs can use, saves again and reads back; and the preparation steps run on its
// records in every data form.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "workbench/core/dat_file.h"
#include "workbench/core/data_preparation.h"

namespace {

using namespace zavi;

// Aborting turns any broken property into a crash the fuzzer records.
void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Bytes of UTF-8 multibyte sequences are 0x80 or above as unsigned, so only ASCII controls and DEL
// count.
bool hasControlCharacter(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

// Formats the file, parses it back and compares; a write refused for text without a CP932 form
// ends the check.
void checkSaveAndReload(const DatFile& file) {
    const DatWriteResult first = formatDatFile(file.header, file.records);
    if (first.status == DataStatus::UnsavableText) {
        return;  // a UTF-8 file may hold characters without a CP932 form
    }
    check(first.status == DataStatus::Ok);
    const DatReadResult again = parseDatFile(first.bytes);
    check(again.status == DataStatus::Ok);
    check(again.file.header == file.header);
    check(again.file.records.size() == file.records.size());
    for (std::size_t i = 0; i < file.records.size(); ++i) {
        const ReliabilityRecord& a = file.records[i];
        const ReliabilityRecord& b = again.file.records[i];
        // Only the CensoredWithCounts and Interval forms keep counts; records of the other forms
        // read back with count 1, and Complete records read back with mark "x".
        const bool counted = file.header.dataForm == DataForm::CensoredWithCounts ||
                             file.header.dataForm == DataForm::Interval;
        check(b.count == (counted ? a.count : 1));
        check(b.mark == (file.header.dataForm == DataForm::Complete ? "x" : a.mark));
        // Times are written with 7 significant digits.
        check(std::fabs(b.time - a.time) <= 1e-6 * std::fabs(a.time) + 1e-37);
    }
}

// Runs every data form 1..4 with a mix of settings: form 1 Pessimistic ascending, 2 Optimistic
// ascending, 3 Pessimistic descending, 4 Optimistic descending; forms the editor check refuses are
// skipped.
void checkPreparation(const DatFile& file) {
    for (int form = 1; form <= 4; ++form) {
        ReliabilityDataSet data(7000);
        data.dataForm = static_cast<DataForm>(form);
        data.countWidth = CountWidth::Bits16;
        data.tieRule = form % 2 == 0 ? TieRule::Optimistic : TieRule::Pessimistic;
        data.sortDirection = form > 2 ? SortDirection::Descending : SortDirection::Ascending;
        if (checkFileForEditor(file, data.dataForm, data.countWidth) != DataStatus::Ok) {
            continue;
        }
        for (const ReliabilityRecord& record : file.records) {
            // A false from append stops the copy, so records beyond the set's capacity of 7000 are
            // left out.
            if (!data.append(record)) {
                break;
            }
        }
        normalizeForForm(data);
        // Size taken after normalizing, so a refused count can be shown to leave the set
        // unchanged.
        const int size = data.size();
        const PreparedData prepared = prepareForRanking(data);
        // A successful preparation of counted data must leave the set at its expanded size.
        if (prepared.status == DataStatus::Ok && data.dataForm == DataForm::CensoredWithCounts) {
            check(data.size() == data.totals.expandedSize);
        }
        if (prepared.status == DataStatus::InvalidCount ||
            prepared.status == DataStatus::CountTooLarge) {
            check(data.size() == size);
        }
        // Records are read at indexes 1 to size here; order is only required when the counts were
        // accepted.
        for (int i = 2; i <= data.size(); ++i) {
            const float a = data.record(i - 1).time;
            const float b = data.record(i).time;
            check(prepared.status == DataStatus::InvalidCount ||
                  prepared.status == DataStatus::CountTooLarge ||
                  (data.sortDirection == SortDirection::Ascending ? a <= b : a >= b));
        }
    }
}

}  // namespace

// A refused file must hold no records; an accepted one must have finite times and marks free of
// control characters and '"' before the save and preparation checks run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DatReadResult read = parseDatFile(bytes);
    if (read.status != DataStatus::Ok) {
        check(read.file.records.empty());
        return 0;
    }
    const DatFile& file = read.file;
    check(!hasControlCharacter(file.header.timeHeading) && !hasControlCharacter(file.header.title));
    for (const ReliabilityRecord& record : file.records) {
        check(std::isfinite(record.time));
        check(!hasControlCharacter(record.mark));
        check(record.mark.find('"') == std::string::npos);
    }
    checkSaveAndReload(file);
    checkPreparation(file);
    return 0;
}
