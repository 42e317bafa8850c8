#pragma once
// The table model of an editor grid: rows 1..Dsize with their numbers in the vertical header,
// the data columns of the form with their headings. The view asks only for the rows it shows,
// so a grid of 7000 rows opens and scrolls at once.

#include <QAbstractTableModel>

#include "workbench/core/editor_grid.h"

namespace zavi {

class EditorGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The grid must outlive the model.
    explicit EditorGridModel(EditorGrid& grid, QObject* parent = nullptr);

    EditorGrid& grid() { return grid_; }
    const EditorGrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The model index of a grid cell (row and column from 1).
    QModelIndex cellIndex(GridPosition cell) const;

    // After the grid's cells changed: one cell, or every cell and heading.
    void cellChanged(GridPosition cell);
    void cellsChanged();
    // After the grid's rows or columns changed.
    void rebuild();

  private:
    EditorGrid& grid_;
    int rows_ = 0;
    int columns_ = 0;
};

}  // namespace zavi
