/*
 * Shows an EditorGrid in a QTableView by mapping the view's 0-based rows and columns to the grid's
 * 1-based cells. The row and column counts are cached, so the view's idea of the size changes only
 * in rebuild, inside a model reset. cellsChanged chooses between that reset and a repaint of every
 * cell and heading. cellChanged repaints one cell after an edit through the input line.
 */
#include "workbench/ui/editor_grid_model.h"

#include "common/ui/widget_helpers.h"

namespace zavi {

EditorGridModel::EditorGridModel(EditorGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.rows()), columns_(grid.columns()) {}

int EditorGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : rows_;
}

int EditorGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant EditorGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    // Model row 0 is grid row 1, so view cell (0, 0) shows grid cell (1, 1).
    return toQString(grid_.cell(index.row() + 1, index.column() + 1));
}

QVariant EditorGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Section 0 is labelled 1, matching the grid's own row numbers.
        return section + 1;
    }
    return toQString(grid_.heading(section + 1));
}

Qt::ItemFlags EditorGridModel::flags(const QModelIndex& index) const {
    // Cells are edited through the input line above the grid, never in place.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QModelIndex EditorGridModel::cellIndex(GridPosition cell) const {
    return index(cell.row - 1, cell.column - 1);
}

void EditorGridModel::cellChanged(GridPosition cell) {
    const QModelIndex i = cellIndex(cell);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void EditorGridModel::cellsChanged() {
    // When the grid's size no longer matches the cached counts, a dataChanged over the old range
    // would describe cells that no longer exist, so the model is reset instead.
    if (rows_ != grid_.rows() || columns_ != grid_.columns()) {
        rebuild();
        return;
    }
    // With zero rows or columns, index(rows_ - 1, ...) would be invalid, so no data signal is
    // sent.
    if (rows_ > 0 && columns_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
    }
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void EditorGridModel::rebuild() {
    beginResetModel();
    // The counts change only between beginResetModel and endResetModel, so the view never sees new
    // counts without a reset.
    rows_ = grid_.rows();
    columns_ = grid_.columns();
    endResetModel();
}

}  // namespace zavi
