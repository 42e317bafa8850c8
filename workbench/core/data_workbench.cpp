/*
 * Builds the data set and at least one grid, one per group, each with the data set's capacity and
 * current form.
 */
#include "workbench/core/data_workbench.h"

#include <algorithm>

namespace zavi {

DataWorkbench::DataWorkbench(int capacity, int groups)
    : data(capacity),
      grids(static_cast<std::size_t>(std::max(groups, 1)), EditorGrid(capacity, data.dataForm)) {}

void DataWorkbench::setCurrentGroup(int group) {
    currentGroup_ = std::clamp(group, 0, groupCount() - 1);
}

}  // namespace zavi
