#include "programs/zavi/data_input.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "common/core/number_text.h"
#include "plotting/core/plotting_positions.h"
#include "workbench/core/clipboard_text.h"
#include "workbench/core/dat_file.h"
#include "workbench/core/data_status.h"
#include "workbench/core/editor_grid.h"
#include "workbench/core/file_io.h"

namespace zavi::cli {

namespace {

constexpr std::size_t kMaxInputBytes = 8 * 1024 * 1024;

bool endsWithCsv(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    std::string suffix = path.substr(path.size() - 4);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".csv";
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\"");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\"");
    return std::string(text.substr(first, last - first + 1));
}

// CSV rows become the editor's three cells: time, count and mark. A first line whose first
// field is no number is a heading.
std::vector<ClipboardRow> csvRows(std::string_view text) {
    std::vector<ClipboardRow> rows;
    bool firstLine = true;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        ClipboardRow row;
        std::string_view rest = line;
        for (std::size_t cell = 0; cell < row.size(); ++cell) {
            const auto comma = rest.find(',');
            row[cell] = trimmed(rest.substr(0, comma));
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
        if (firstLine && !hasLeadingNumber(row[0])) {
            firstLine = false;
            continue;
        }
        firstLine = false;
        rows.push_back(row);
    }
    return rows;
}

// Rows in the editor's cells for a form: a CSV row is always time, count, mark.
std::vector<ClipboardRow> csvCellsForForm(const std::vector<ClipboardRow>& rows, DataForm form) {
    std::vector<ClipboardRow> out;
    for (const ClipboardRow& row : rows) {
        const std::string count = row[1].empty() ? "1" : row[1];
        const std::string mark =
            row[2].empty() ? std::string(ReliabilityDataSet::failureMark) : row[2];
        switch (dataColumnCount(form)) {
            case 1:
                out.push_back({row[0], "", ""});
                break;
            case 2:
                out.push_back({row[0], mark, ""});
                break;
            default:
                out.push_back({row[0], count, mark});
                break;
        }
    }
    return out;
}

LoadedData fromGridRows(const std::vector<ClipboardRow>& rows, DataForm form, int capacity) {
    LoadedData loaded;
    loaded.form = form;
    if (rows.size() > static_cast<std::size_t>(capacity)) {
        loaded.message = analysisErrorText(AnalysisError::DataSizeExceeded);
        return loaded;
    }
    EditorGrid grid(std::max(1, static_cast<int>(rows.size())), form);
    pasteRows(grid, rows);
    GridReadResult read = readGrid(grid);
    if (read.status != GridReadStatus::Ok) {
        loaded.message = "行 " + std::to_string(read.cell.row) + ": " +
                         std::string(analysisErrorText(AnalysisError::InvalidData));
        return loaded;
    }
    loaded.records = std::move(read.records);
    loaded.ok = true;
    return loaded;
}

LoadedData fromDatFile(const std::string& path, std::optional<DataForm> form, int capacity) {
    LoadedData loaded;
    const DatReadResult read = readDatFile(path);
    if (read.status != DataStatus::Ok) {
        loaded.message = std::string(dataStatusMessage(read.status));
        if (read.errorLine > 0) {
            loaded.message += " (" + std::to_string(read.errorLine) + "行目)";
        }
        return loaded;
    }
    const DataForm editorForm = form.value_or(read.file.header.dataForm);
    if (const DataStatus fits = checkFileForEditor(read.file, editorForm, CountWidth::Bits16);
        fits != DataStatus::Ok) {
        loaded.message = std::string(dataStatusMessage(fits));
        return loaded;
    }
    if (read.file.records.size() > static_cast<std::size_t>(capacity)) {
        loaded.message = analysisErrorText(AnalysisError::DataSizeExceeded);
        return loaded;
    }
    // Through the editor grid of the form, as a load in the editor does.
    EditorGrid grid(std::max(1, static_cast<int>(read.file.records.size())), editorForm);
    showRecords(grid, read.file.records);
    GridReadResult rows = readGrid(grid);
    loaded.form = editorForm;
    loaded.title = read.file.header.title;
    loaded.records = std::move(rows.records);
    loaded.ok = rows.status == GridReadStatus::Ok;
    if (!loaded.ok) {
        loaded.message = analysisErrorText(AnalysisError::InvalidData);
    }
    return loaded;
}

}  // namespace

LoadedData loadData(const std::string& source, std::optional<DataForm> form, int capacity,
                    std::istream& standardInput) {
    if (source != "-" && !endsWithCsv(source)) {
        return fromDatFile(source, form, capacity);
    }
    std::string text;
    if (source == "-") {
        // As a file: at most kMaxInputBytes, read in pieces up to one byte beyond.
        constexpr std::size_t kPiece = 1 << 16;
        while (standardInput && text.size() <= kMaxInputBytes) {
            const std::size_t old = text.size();
            text.resize(old + kPiece);
            standardInput.read(text.data() + old, static_cast<std::streamsize>(kPiece));
            text.resize(old + static_cast<std::size_t>(standardInput.gcount()));
        }
        if (text.size() > kMaxInputBytes) {
            LoadedData failed;
            failed.message = dataStatusMessage(DataStatus::FileTooLarge);
            return failed;
        }
    } else {
        const auto bytes = readFileBytes(source, kMaxInputBytes);
        if (bytes.status != DataStatus::Ok) {
            LoadedData failed;
            failed.message = dataStatusMessage(bytes.status);
            return failed;
        }
        text = bytes.bytes;
    }
    const DataForm editorForm = form.value_or(DataForm::CensoredWithCounts);
    if (source == "-") {
        const ClipboardReadResult rows =
            readClipboardText(text, static_cast<std::size_t>(capacity) + 1);
        if (rows.status != DataStatus::Ok) {
            LoadedData failed;
            failed.message = dataStatusMessage(rows.status);
            return failed;
        }
        return fromGridRows(rows.rows, editorForm, capacity);
    }
    return fromGridRows(csvCellsForForm(csvRows(text), editorForm), editorForm, capacity);
}

}  // namespace zavi::cli
