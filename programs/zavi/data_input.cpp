/*
 * Turns a data source named on the command line into the records the editor would hold. loadData
 * chooses the reader by source: "-" reads standard input as clipboard rows pasted into an
 * EditorGrid, a ".csv" ending reads CSV, and anything else reads a DAT file. Both file readers end
 * in fromFile, which checks the file against the editor's form and the capacity, then applies
 * recordsAsShown. Every read is capped at fileLimitFor(capacity) bytes, and failures return ok
 * false with a message.
 */
#include "programs/zavi/data_input.h"

#include <algorithm>
#include <cctype>

#include "plotting/core/plotting_positions.h"
#include "workbench/core/clipboard_text.h"
#include "workbench/core/csv_file.h"
#include "workbench/core/dat_file.h"
#include "workbench/core/data_status.h"
#include "workbench/core/editor_grid.h"
#include "workbench/core/file_io.h"

namespace zavi::cli {

std::size_t fileLimitFor(int capacity) {
    // A negative capacity counts as zero, so the limit never falls below kMaxDatFileBytes; a
    // capacity of 1000 allows max(kMaxDatFileBytes, 128000) bytes.
    return std::max(kMaxDatFileBytes, static_cast<std::size_t>(std::max(capacity, 0)) * 128);
}

namespace {

bool endsWithCsv(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    std::string suffix = path.substr(path.size() - 4);
    // Each byte goes through unsigned char, so bytes above 127 are valid arguments to
    // std::tolower.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".csv";
}

LoadedData fromGridRows(const std::vector<ClipboardRow>& rows, DataForm form, int capacity) {
    LoadedData loaded;
    loaded.form = form;
    // More rows than the capacity are refused before any grid is built.
    if (rows.size() > static_cast<std::size_t>(capacity)) {
        loaded.message = analysisErrorText(AnalysisError::DataSizeExceeded);
        return loaded;
    }
    // The grid gets at least one row even when no rows were read.
    EditorGrid grid(std::max(1, static_cast<int>(rows.size())), form);
    pasteRows(grid, rows);
    GridReadResult read = readGrid(grid);
    if (read.status != GridReadStatus::Ok) {
        // The message names the grid row where reading stopped, followed by the generic
        // invalid-data text.
        loaded.message = "行 " + std::to_string(read.cell.row) + ": " +
                         std::string(analysisErrorText(AnalysisError::InvalidData));
        return loaded;
    }
    loaded.records = std::move(read.records);
    loaded.ok = true;
    return loaded;
}

std::string lineMessage(DataStatus status, int line) {
    std::string message(dataStatusMessage(status));
    if (line > 0) {
        // A line of zero or less adds no position, leaving only the status text.
        message += " (" + std::to_string(line) + "行目)";
    }
    return message;
}

// A file's records as a load in the editor holds them.
LoadedData fromFile(DatFile& file, std::optional<DataForm> form, int capacity) {
    LoadedData loaded;
    // A form given by the caller overrides the form stored in the file's header.
    const DataForm editorForm = form.value_or(file.header.dataForm);
    // The file must fit the editor's form with 16-bit counts before its record count is compared
    // with the capacity.
    if (const DataStatus fits = checkFileForEditor(file, editorForm, CountWidth::Bits16);
        fits != DataStatus::Ok) {
        loaded.message = std::string(dataStatusMessage(fits));
        return loaded;
    }
    if (file.records.size() > static_cast<std::size_t>(capacity)) {
        loaded.message = analysisErrorText(AnalysisError::DataSizeExceeded);
        return loaded;
    }
    std::optional<std::vector<ReliabilityRecord>> shown =
        recordsAsShown(std::move(file.records), editorForm);
    loaded.form = editorForm;
    loaded.title = std::move(file.header.title);
    // A nullopt from recordsAsShown is reported as invalid data; the form and title are set in
    // either case.
    loaded.ok = shown.has_value();
    if (loaded.ok) {
        loaded.records = std::move(*shown);
    } else {
        loaded.message = analysisErrorText(AnalysisError::InvalidData);
    }
    return loaded;
}

LoadedData fromDatFile(const std::string& path, std::optional<DataForm> form, int capacity) {
    DatReadResult read = readDatFile(path, fileLimitFor(capacity));
    if (read.status != DataStatus::Ok) {
        LoadedData failed;
        failed.message = lineMessage(read.status, read.errorLine);
        return failed;
    }
    return fromFile(read.file, form, capacity);
}

// A CSV file is data of form 3 (time, count, mark) without a title.
LoadedData fromCsvFile(const std::string& path, std::optional<DataForm> form, int capacity) {
    CsvReadResult read = readCsvFile(path, fileLimitFor(capacity));
    if (read.status != DataStatus::Ok) {
        LoadedData failed;
        failed.message = lineMessage(read.status, read.errorLine);
        return failed;
    }
    DatFile file;
    // A CSV file carries no form of its own, so form 3 is used unless the caller gives one.
    file.header.dataForm = DataForm::CensoredWithCounts;
    file.records = std::move(read.records);
    return fromFile(file, form.value_or(DataForm::CensoredWithCounts), capacity);
}

}  // namespace

LoadedData loadData(const std::string& source, std::optional<DataForm> form, int capacity,
                    std::istream& standardInput) {
    if (source != "-") {
        return endsWithCsv(source) ? fromCsvFile(source, form, capacity)
                                   : fromDatFile(source, form, capacity);
    }
    const FileBytes text = readStreamBytes(standardInput, fileLimitFor(capacity));
    LoadedData failed;
    if (text.status != DataStatus::Ok) {
        // Standard-input failures report the status text only, with no line number.
        failed.message = dataStatusMessage(text.status);
        return failed;
    }
    const ClipboardReadResult rows =
        readClipboardText(text.bytes, static_cast<std::size_t>(capacity) + 1);
    if (rows.status != DataStatus::Ok) {
        failed.message = dataStatusMessage(rows.status);
        return failed;
    }
    return fromGridRows(rows.rows, form.value_or(DataForm::CensoredWithCounts), capacity);
}

}  // namespace zavi::cli
