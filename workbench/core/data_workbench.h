#pragma once
// What a data-analysis program keeps of its data for its whole run: the data set with the
// settings that belong to the data, the analysis title, the editor grids (one per data group)
// and the temporary memory of the failure-mode dialog. The program's context owns one.

#include <string>
#include <vector>

#include "workbench/core/editor_grid.h"
#include "workbench/core/failure_modes.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

class DataWorkbench {
  public:
    // capacity: "Dsize"; groups: 1, or the number of levels of a multi-group editor (the grids
    // of all groups have the capacity's rows).
    explicit DataWorkbench(int capacity = kDefaultDsize, int groups = 1);

    // The working data set. Every operation rebuilds it from the current grid first.
    ReliabilityDataSet data;
    std::string title;
    std::vector<EditorGrid> grids;
    TemporaryMemory memory;

    int groupCount() const { return static_cast<int>(grids.size()); }
    int currentGroup() const { return currentGroup_; }
    // Limited to the groups there are.
    void setCurrentGroup(int group);
    EditorGrid& grid() { return grids[static_cast<std::size_t>(currentGroup_)]; }
    const EditorGrid& grid() const { return grids[static_cast<std::size_t>(currentGroup_)]; }

  private:
    int currentGroup_ = 0;
};

}  // namespace zavi
