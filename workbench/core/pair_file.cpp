/*
 * Reads, writes and converts pair-data files and moves pairs between them and the pair grid.
 * parsePairFile splits the bytes into lines, checks the four-field header, then reads N record
 * lines through a callback that builds each DataPair. Any refusal returns through failure with the
 * failing line. formatPairFile builds CRLF-ended text and encodes it to CP932, and writePairFile
 * hands the result to writeFormattedFile. pairsOfGrid, writePairs and pairRecords convert between
 * pairs, grid rows and reliability records.
 */
#include "workbench/core/pair_file.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"
#include "common/core/text_codec.h"
#include "workbench/core/data_text.h"
#include "workbench/core/file_io.h"

namespace zavi {

namespace {

// Builds a result whose file stays default, so a failed read never returns partial pairs.
PairReadResult failure(DataStatus status, int line) {
    PairReadResult result;
    result.status = status;
    result.errorLine = line;
    return result;
}

// Narrows a strictly parsed number to a 32-bit float; nullopt when the text is not a number or the
// value does not fit.
std::optional<float> float32Field(std::string_view text) {
    const std::optional<double> value = readStrictNumber(text);
    return value ? toFloat32(*value) : std::nullopt;
}

// A double quote would end the quoted title field early, and control characters are refused too,
// so such a title could not read back unchanged.
bool isSavableText(std::string_view text) {
    return text.find('"') == std::string_view::npos &&
           std::none_of(text.begin(), text.end(), isControl);
}

// A number beyond a 32-bit float becomes infinite (which no save writes).
float lenientFloat(std::string_view text) {
    const double value = readLeadingNumber(text);
    if (const std::optional<float> f = toFloat32(value)) {
        return *f;
    }
    // For example, "-1e39" reads as -1e39, which toFloat32 rejects, so the result is negative
    // infinity.
    return std::signbit(value) ? -HUGE_VALF : HUGE_VALF;
}

}  // namespace

PairReadResult parsePairFile(std::string_view bytes) {
    const DataFileLines file(bytes, kMaxDatFileBytes, kMaxDatLineBytes, false);
    if (!file.ok()) {
        return failure(file.status, file.errorLine);
    }
    const std::vector<std::string_view>& lines = file.lines;
    const DataFileHeader header = dataFileHeader(lines, 4);
    if (header.refusal.status != DataStatus::Ok) {
        return failure(header.refusal.status, header.refusal.line);
    }
    const std::optional<std::int32_t> form = wholeNumberText(header.fields[3].text);
    const std::optional<std::int32_t> declared = wholeNumberText(header.fields[2].text);
    if (!form || !declared || *declared < 0) {
        return failure(DataStatus::BadHeader, 1);
    }
    // A well-formed header of another data form is reported as FormMismatch rather than BadHeader.
    if (*form != kPairDataForm) {
        return failure(DataStatus::FormMismatch, 1);
    }

    PairReadResult result;
    result.file.timeHeading = std::string(header.fields[0].text);
    result.file.title = std::string(header.fields[1].text);
    const auto n = static_cast<std::size_t>(*declared);
    // Capped by the line count so that a huge declared N cannot force a huge allocation: N =
    // 2000000000 in a five-line file reserves 5.
    result.file.pairs.reserve(std::min(n, lines.size()));
    const DataLineStatus read =
        readRecordLines(lines, n, 2, [&](const std::vector<DataField>& fields) {
            DataPair pair;
            const std::optional<float> time = float32Field(fields[0].text);
            if (!time) {
                return false;
            }
            pair.time = *time;
            // An empty F field, as in "250,", leaves F open instead of failing.
            if (!fields[1].text.empty()) {
                pair.F = float32Field(fields[1].text);
                if (!pair.F) {
                    return false;
                }
            }
            result.file.pairs.push_back(pair);
            return true;
        });
    if (read.status != DataStatus::Ok) {
        return failure(read.status, read.line);
    }
    return result;
}

PairReadResult readPairFile(const std::filesystem::path& path) {
    FileBytes file = readFileBytes(path, kMaxDatFileBytes);
    if (file.status != DataStatus::Ok) {
        // File-level failures are not tied to a line, so errorLine is 0.
        return failure(file.status, 0);
    }
    return parsePairFile(file.bytes);
}

DatWriteResult formatPairFile(std::string_view title, std::span<const DataPair> pairs) {
    DatWriteResult result;
    if (!isSavableText(title)) {
        result.status = DataStatus::UnsavableText;
        return result;
    }
    std::string text;
    text.reserve(64 + pairs.size() * 20);
    text += '"';
    text += EditorGrid::defaultTimeHeading;
    text += "\",\"";
    text += title;
    text += "\",";
    // N is taken from the same span the loop writes, so the header count always matches the record
    // lines.
    text += std::to_string(pairs.size());
    text += ',';
    text += std::to_string(kPairDataForm);
    text += "\r\n";
    for (const DataPair& pair : pairs) {
        // Returns before encoding, so an infinite or NaN value produces no bytes at all.
        if (!std::isfinite(pair.time) || (pair.F && !std::isfinite(*pair.F))) {
            result.status = DataStatus::UnsavableNumber;
            return result;
        }
        text += shortestNumber(pair.time);
        text += ',';
        if (pair.F) {
            text += shortestNumber(*pair.F);
        }
        text += "\r\n";
    }
    // Encoding can still fail for characters CP932 lacks, which isSavableText does not check.
    EncodeResult encoded = encodeCp932(text);
    if (!encoded.ok) {
        result.status = DataStatus::UnsavableText;
        return result;
    }
    result.bytes = std::move(encoded.bytes);
    return result;
}

DataStatus writePairFile(const std::filesystem::path& path, std::string_view title,
                         std::span<const DataPair> pairs) {
    return writeFormattedFile(path, formatPairFile(title, pairs));
}

std::string pairSavePath(std::string_view fullPath) {
    return savePathWithExtension(fullPath, kPairFileExtension);
}

std::vector<DataPair> pairsOfGrid(const EditorGrid& grid) {
    std::vector<DataPair> pairs;
    pairs.reserve(static_cast<std::size_t>(grid.recordCount()));
    for (int row = 1; row <= grid.recordCount(); ++row) {
        DataPair pair;
        // Column 1 holds the time and column 2 the F text.
        pair.time = lenientFloat(grid.cell(row, 1));
        const std::string& F = grid.cell(row, 2);
        if (!F.empty()) {
            pair.F = lenientFloat(F);
        }
        pairs.push_back(pair);
    }
    return pairs;
}

std::string fractionCellText(const std::optional<float>& F) {
    return F ? timeCellText(*F) : std::string();
}

int writePairs(EditorGrid& grid, int first, std::span<const DataPair> pairs) {
    int written = 0;
    for (const DataPair& pair : pairs) {
        const int row = first + written;
        // Stops at the first row outside 1..rows(): with 10 rows, first = 9 and five pairs, two
        // are written and 2 is returned.
        if (row < 1 || row > grid.rows()) {
            break;
        }
        grid.setCell(row, 1, timeCellText(pair.time));
        grid.setCell(row, 2, fractionCellText(pair.F));
        ++written;
    }
    return written;
}

std::vector<ReliabilityRecord> pairRecords(std::span<const DataPair> pairs) {
    std::vector<ReliabilityRecord> records;
    records.reserve(pairs.size());
    for (const DataPair& pair : pairs) {
        // Each pair becomes one record with count 1 and its F text, empty when open, as the mark.
        records.push_back({pair.time, 1, fractionCellText(pair.F)});
    }
    return records;
}

}  // namespace zavi
