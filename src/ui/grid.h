#pragma once
#include <set>
#include <utility>
#include <vector>

#include "ui/control.h"
#include "ui/event.h"

namespace ui {

// A grid of text cells. Cells set by a program run no reaction; a user's
// click on a cell outside the fixed rows and columns runs onCellClick.
class Grid : public Control {
public:
    explicit Grid(const ControlRow& design);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void resize(int rows, int cols);

    // Refuse cells outside the grid (platform::Error 381).
    const std::string& cell(int row, int col) const;
    void setCell(int row, int col, const std::string& text);
    bool marked(int row, int col) const { return cell(row, col) == "v"; }
    void setMarked(int row, int col, bool on) { setCell(row, col, on ? "v" : ""); }

    // Cells shown distinctly as changed (see Control::changeMarked), by row and column.
    using Cells = std::set<std::pair<int, int>>;
    bool cellChangeMarked(int row, int col) const { return changeMarkedCells_.count({row, col}) > 0; }
    const Cells& changeMarkedCells() const { return changeMarkedCells_; }
    void setChangeMarkedCells(Cells cells);

    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);

    // A user's click on a cell; ignored while disabled and on fixed cells.
    void userClick(int row, int col);
    Event<int, int> onCellClick;

private:
    std::size_t at(int row, int col) const;

    int rows_, cols_, fixedRows_, fixedCols_;
    std::vector<std::string> cells_;
    std::vector<int> colWidths_, rowHeights_;
    Cells changeMarkedCells_;
};

}  // namespace ui
