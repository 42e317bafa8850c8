/*
 * Reads and writes the data file. parseDatFile splits the bytes into lines, checks the four header
 * fields, and then passes each record line to a callback that builds the records. Any refusal
 * returns an empty result holding only a status and a line. formatDatFile builds the whole text
 * with CR LF line ends and encodes it to CP932 before anything is written; writeDatFile hands
 * those bytes to an atomic write. checkFileForEditor tests a file that has already been read
 * against an editor's form and count width.
 */
#include "workbench/core/dat_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/core/number_text.h"
#include "common/core/process_memory.h"
#include "common/core/text_codec.h"
#include "workbench/core/data_text.h"
#include "workbench/core/file_io.h"

namespace zavi {

namespace {

// Every refusal goes through here, so a refused result never carries any part of the records.
DatReadResult failure(DataStatus status, int line) {
    DatReadResult result;
    result.status = status;
    result.errorLine = line;
    return result;
}

// Texts are written between quotation marks with no escape, so a quotation mark inside a text
// would end the field early when the file is read back.
bool isSavableText(std::string_view text) {
    return text.find('"') == std::string_view::npos &&
           std::none_of(text.begin(), text.end(), isControl);
}

}  // namespace

DatReadResult parseDatFile(std::string_view bytes, std::size_t maxBytes) {
    // CP932 as written, or UTF-8 after a byte-order mark; a final ^Z is dropped.
    const DataFileLines file(bytes, maxBytes, kMaxDatLineBytes, false);
    if (!file.ok()) {
        return failure(file.status, file.errorLine);
    }
    const std::vector<std::string_view>& lines = file.lines;
    // Header: heading, title, N, data form. Form 5 is recognised before anything else is
    // checked: its records have another layout.
    const DataFileHeader header = dataFileHeader(lines, 4);
    if (header.refusal.status != DataStatus::Ok) {
        return failure(header.refusal.status, header.refusal.line);
    }
    // Form 5 is tested before N is validated, so a pair-data file is reported as PairDataFile even
    // when its N field would be refused.
    const std::optional<std::int32_t> formNumber = wholeNumberText(header.fields[3].text);
    if (formNumber == 5) {
        return failure(DataStatus::PairDataFile, 1);
    }
    const std::optional<DataForm> form =
        formNumber ? dataFormFromNumber(*formNumber) : std::nullopt;
    const std::optional<std::int32_t> declared = wholeNumberText(header.fields[2].text);
    if (!form || !declared || *declared < 0) {
        return failure(DataStatus::BadHeader, 1);
    }

    DatReadResult result;
    result.file.header.timeHeading = std::string(header.fields[0].text);
    result.file.header.title = std::string(header.fields[1].text);
    result.file.header.dataForm = *form;
    const auto n = static_cast<std::size_t>(*declared);
    // The reservation is capped by the number of lines, so a small file that declares a huge N
    // cannot force a huge allocation.
    result.file.records.reserve(std::min(n, lines.size()));
    adviseLargePages(result.file.records);
    const DataLineStatus read =
        readRecordLines(lines, n, 3, [&](const std::vector<DataField>& fields) {
            const std::optional<double> time = readStrictNumber(fields[0].text);
            // The time has to fit in a 32-bit float, which is the type the records store.
            const std::optional<float> time32 = time ? toFloat32(*time) : std::nullopt;
            const std::optional<std::int32_t> recordCount = wholeNumberText(fields[1].text);
            // Returning false refuses this line; readRecordLines then reports it through its
            // status and line.
            if (!time32 || !recordCount) {
                return false;
            }
            result.file.records.push_back(
                ReliabilityRecord{*time32, *recordCount, std::string(fields[2].text)});
            return true;
        });
    if (read.status != DataStatus::Ok) {
        return failure(read.status, read.line);
    }
    return result;
}

DatReadResult readDatFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileBytes file = readFileBytes(path, maxBytes);
    if (file.status != DataStatus::Ok) {
        return failure(file.status, 0);
    }
    return parseDatFile(file.bytes, maxBytes);
}

DataStatus checkFileForEditor(const DatFile& file, DataForm editorForm, CountWidth countWidth) {
    const int fileForm = static_cast<int>(file.header.dataForm);
    const int form = static_cast<int>(editorForm);
    // Form numbers are compared as integers. For example, a form 3 file loaded into a form 2
    // editor passes only if every count is 1; marks other than the failure mark are refused only
    // for a form 1 editor.
    if ((form == 1 && fileForm > 1) || (form == 2 && fileForm > 2)) {
        for (const ReliabilityRecord& record : file.records) {
            if (record.count > 1 || (record.mark != ReliabilityDataSet::failureMark &&
                                     editorForm != DataForm::Censored)) {
                return DataStatus::FormMismatch;
            }
        }
    }
    // Only forms 3 and 4 keep counts, so only they can overflow the count width.
    if (editorForm == DataForm::CensoredWithCounts || editorForm == DataForm::Interval) {
        const std::int32_t limit = maxCount(countWidth);
        for (const ReliabilityRecord& record : file.records) {
            if (record.count > limit) {
                return DataStatus::CountTooLarge;
            }
        }
    }
    return DataStatus::Ok;
}

DatWriteResult formatDatFile(const DatHeader& header, std::span<const ReliabilityRecord> records) {
    DatWriteResult result;
    if (!isSavableText(header.timeHeading) || !isSavableText(header.title)) {
        result.status = DataStatus::UnsavableText;
        return result;
    }
    std::string text;
    // The reservation is an estimate only: 64 bytes for the header and 24 per record line.
    text.reserve(64 + records.size() * 24);
    text += '"';
    text += header.timeHeading;
    text += "\",\"";
    text += header.title;
    text += "\",";
    text += std::to_string(records.size());
    text += ',';
    text += std::to_string(static_cast<int>(header.dataForm));
    text += "\r\n";
    for (const ReliabilityRecord& record : records) {
        const bool complete = header.dataForm == DataForm::Complete;
        const bool counted = header.dataForm == DataForm::CensoredWithCounts ||
                             header.dataForm == DataForm::Interval;
        // Form 1 always writes the failure mark, whatever the record holds.
        const std::string_view mark =
            complete ? ReliabilityDataSet::failureMark : std::string_view(record.mark);
        if (!isSavableText(mark)) {
            result.status = DataStatus::UnsavableText;
            return result;
        }
        // An infinite or NaN time would not read back as a number, so it fails the whole save.
        if (!std::isfinite(record.time)) {
            result.status = DataStatus::UnsavableNumber;
            return result;
        }
        text += shortestNumber(record.time);
        text += ',';
        text += counted ? std::to_string(record.count) : "1";
        text += ",\"";
        text += mark;
        text += "\"\r\n";
    }
    // Encoding runs after the whole text is built, so a character that CP932 lacks stops the save
    // before any byte reaches the disk.
    EncodeResult encoded = encodeCp932(text);
    if (!encoded.ok) {
        result.status = DataStatus::UnsavableText;
        return result;
    }
    result.bytes = std::move(encoded.bytes);
    return result;
}

DataStatus writeFormattedFile(const std::filesystem::path& path, const DatWriteResult& formatted) {
    // When formatting has failed, its status is returned and no file is touched.
    if (formatted.status != DataStatus::Ok) {
        return formatted.status;
    }
    return writeFileAtomically(path, formatted.bytes);
}

DataStatus writeDatFile(const std::filesystem::path& path, const DatHeader& header,
                        std::span<const ReliabilityRecord> records) {
    return writeFormattedFile(path, formatDatFile(header, records));
}

std::string savePathWithExtension(std::string_view fullPath, std::string_view extension) {
    std::string path(fullPath);
    // The test looks for a period anywhere in the path: "C:/out/run" becomes "C:/out/run.DAT",
    // while "C:/v1.2/run" is left unchanged.
    if (path.find('.') == std::string::npos) {
        path += extension;
    }
    return path;
}

std::string datSavePath(std::string_view fullPath) {
    return savePathWithExtension(fullPath, ".DAT");
}

}  // namespace zavi
