// The pair-data file reader on arbitrary bytes: never a crash; a file it accepts holds finite
// numbers, saves again and reads back; and pairs that pass the check before the paper give a
// finite fit or a reported error.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "plotting/core/pair_plot.h"
#include "workbench/core/pair_file.h"

namespace {

using namespace zavi;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool close(float a, float b) {
    // Numbers are written with 7 significant digits.
    return std::fabs(b - a) <= 1e-6 * std::fabs(a) + 1e-37;
}

void checkSaveAndReload(const PairFile& file) {
    const DatWriteResult written = formatPairFile(file.title, file.pairs);
    if (written.status == DataStatus::UnsavableText) {
        return;  // a UTF-8 file may hold characters without a CP932 form
    }
    check(written.status == DataStatus::Ok);
    const PairReadResult again = parsePairFile(written.bytes);
    check(again.status == DataStatus::Ok);
    check(again.file.title == file.title);
    check(again.file.pairs.size() == file.pairs.size());
    for (std::size_t i = 0; i < file.pairs.size(); ++i) {
        const DataPair& a = file.pairs[i];
        const DataPair& b = again.file.pairs[i];
        check(close(a.time, b.time));
        check(a.F.has_value() == b.F.has_value());
        check(!a.F || close(*a.F, *b.F));
    }
}

void checkAnalysis(const PairFile& file) {
    if (!checkPairs(file.pairs).ok()) {
        return;
    }
    ReliabilityDataSet data(7000);
    if (!data.assign(pairRecords(file.pairs))) {
        return;
    }
    AnalysisSettings settings = pairPaper().defaults;
    for (GammaMode mode : {GammaMode::Manual, GammaMode::Automatic}) {
        settings.gammaMode = mode;
        const PaperAnalysis analysis = analyzePairs(data, settings, {});
        if (analysis.error == AnalysisError::None) {
            check(analysis.fitted);
            check(std::isfinite(analysis.parameters.values[0]));
            check(analysis.parameters.values[2] < analysis.ranked.points.front().time);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PairReadResult read = parsePairFile(bytes);
    if (read.status != DataStatus::Ok) {
        check(read.file.pairs.empty());
        return 0;
    }
    for (const DataPair& pair : read.file.pairs) {
        check(std::isfinite(pair.time));
        check(!pair.F || std::isfinite(*pair.F));
    }
    checkSaveAndReload(read.file);
    checkAnalysis(read.file);
    return 0;
}
