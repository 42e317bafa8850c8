#pragma once
// Pair data: times that carry their cumulative failure probability F(t), kept in a pair grid of
// the editor and in pair-data files ("zv2" files, extension ".zv2"). A pair-data file has the
// layout of the data file with data form 5 in its header and two fields per record line:
//
//   "t(i) ","ＺＡＶＩ．０８０６",3,5      heading of the time column, title, N, 5
//   120,.12                              N record lines: time, F
//   250,
//
// An F left open in the grid is written as an empty field and reads back as open. Reading
// accepts what the data file reader accepts (a UTF-8 file with a byte-order mark, any line
// end, blanks around fields, quoted numbers, empty lines after the records, a final ^Z) and
// checks the whole file before anything is returned.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/core/dat_file.h"
#include "workbench/core/data_status.h"
#include "workbench/core/editor_grid.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

struct DataPair {
    float time = 0;
    std::optional<float> F;  // open: the pair is not plotted

    friend bool operator==(const DataPair&, const DataPair&) = default;
};

inline constexpr int kPairDataForm = 5;
inline constexpr std::string_view kPairFileExtension = ".zv2";

struct PairFile {
    std::string timeHeading{EditorGrid::defaultTimeHeading};
    std::string title;
    std::vector<DataPair> pairs;
};

struct PairReadResult {
    DataStatus status = DataStatus::Ok;
    PairFile file;      // empty unless status is Ok
    int errorLine = 0;  // line of the file (from 1) where reading failed; 0 when not tied to one
};

// The contents of a pair-data file. A header of another data form (a data file) gives
// FormMismatch; a record line needs a time and an F field (numbers that fit a 32-bit float; F
// may be empty), else BadRecord.
PairReadResult parsePairFile(std::string_view bytes);
// FileNotFound, ReadFailed or FileTooLarge, or the result of parsePairFile.
PairReadResult readPairFile(const std::filesystem::path& path);

// The file of these pairs with the heading "t(i) " and the title. A title that would not read
// back gives UnsavableText; a time or F that is not finite UnsavableNumber.
DatWriteResult formatPairFile(std::string_view title, std::span<const DataPair> pairs);
// Written through a temporary file, as writeDatFile.
DataStatus writePairFile(const std::filesystem::path& path, std::string_view title,
                         std::span<const DataPair> pairs);

// The path a save uses: ".zv2" appended when the path has no period anywhere.
std::string pairSavePath(std::string_view fullPath);

// ---- Pairs and the pair grid --------------------------------------------------------------

// Rows 1..N of a pair grid, read leniently: the leading number of each time and of each F that
// is not empty (a number beyond a 32-bit float becomes infinite).
std::vector<DataPair> pairsOfGrid(const EditorGrid& grid);

// The cell text of an F: the general numeric text, or empty when open.
std::string fractionCellText(const std::optional<float>& F);

// Writes pairs into rows first, first + 1, ... (within the grid) without touching N; returns
// the number written.
int writePairs(EditorGrid& grid, int first, std::span<const DataPair> pairs);

// The pairs as the records a pair grid reads as: count 1 and the F text as the mark.
std::vector<ReliabilityRecord> pairRecords(std::span<const DataPair> pairs);

}  // namespace zavi
