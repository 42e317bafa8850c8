/*
 * Gives the pair paper program its own editor keys on top of the probability-plot program. F9
 * checks the pair grid, reads it and then opens the paper. F1 sorts the read pairs by time and
 * writes them back to the grid. F5 and F6 share the pair file dialog, and F7 is swallowed.
 */
#include "plotting/ui/pair_plot_program.h"

#include "common/ui/widget_helpers.h"
#include "plotting/core/pair_plot.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/pair_file_dialog.h"

namespace zavi {

PairPlotProgram::PairPlotProgram(ProgramContext& context, QObject* parent)
    : ProbabilityPlotProgram(context, pairPaper(), parent) {}

void PairPlotProgram::functionKey9(DataEditorWindow& editor) {
    const PairGridCheck check = checkPairGrid(editor.grid());
    if (!check.result.ok()) {
        messages().show(&editor, toQString(pairCheckText(check.result.status)));
        // Only invalid data points the cursor at a cell; any other refusal leaves the cursor where
        // it was.
        if (check.result.status == PairCheck::InvalidData) {
            editor.setCurrentCell(check.cell);
        }
        return;
    }
    if (!editor.readGridIntoDataSet()) {
        return;
    }
    // Unlike the base F9, no record count is checked here; the paper opens at the chart state's
    // current data scale.
    openChart(ChartKind::ProbabilityPaper, chartState().dataScale);
}

bool PairPlotProgram::functionKey(DataEditorWindow& editor, int key) {
    switch (key) {
        case 1: {
            // The pairs sorted by time, F moving with its time (it is the records' mark).
            if (editor.readGridIntoDataSet()) {
                ReliabilityDataSet& data = workbench().data;
                // The whole data set is sorted, since the count passed is its full size.
                sortByTime(data, data.size());
                showRecords(editor.grid(), data.records());
                editor.gridChanged();
                editor.setCurrentCell({1, 1});
            }
            return true;
        }
        case 5:
        case 6:
            editor.openDialog(new PairFileDialog(editor), [&editor] { editor.keepCurrentCell(); });
            return true;
        case 7:
            // Returning true marks F7 as handled, so nothing else acts on it.
            return true;
        default:
            return false;
    }
}

}  // namespace zavi
