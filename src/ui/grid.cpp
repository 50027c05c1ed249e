/*
 * Stores grid cells row by row in one flat vector, with one width per column and one height per
 * row. Every accessor checks its range and throws platform::Error SubscriptOutOfRange. Setters
 * notify observers; onCellClick is reached only through userClick.
 */
#include "ui/grid.h"

#include <utility>

#include "platform/error.h"

namespace ui {
namespace {
constexpr int DefaultColWidth = 960;
constexpr int DefaultRowHeight = 240;
[[noreturn]] void outOfRange() { throw platform::Error(platform::errc::SubscriptOutOfRange); }
}  // namespace

Grid::Grid(const ControlRow& design)
    : Control(design), rows_(0), cols_(0), fixedRows_(design.fixedRows), fixedCols_(design.fixedCols)
{
    // Starting from 0x0 means resize copies nothing and simply builds the design size.
    resize(design.rows, design.cols);
}

void Grid::resize(int rows, int cols)
{
    std::vector<std::string> cells(static_cast<std::size_t>(rows * cols));
    // Keeps the overlapping top-left block: shrinking 3x4 to 2x2 keeps cells (0,0) to (1,1). at()
    // still indexes with the old cols_, so this copy must run before rows_ and cols_ change.
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] = cells_[at(r, c)];
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    // Existing widths and heights are kept; only new columns and rows get the defaults 960 and
    // 240.
    colWidths_.resize(static_cast<std::size_t>(cols), DefaultColWidth);
    rowHeights_.resize(static_cast<std::size_t>(rows), DefaultRowHeight);
    notify();
}

std::size_t Grid::at(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        outOfRange();
    // In a 5-column grid, cell (2,3) sits at 2*5+3 = 13.
    return static_cast<std::size_t>(row * cols_ + col);
}

const std::string& Grid::cell(int row, int col) const { return cells_[at(row, col)]; }

void Grid::setCell(int row, int col, const std::string& text)
{
    std::string& cell = cells_[at(row, col)];
    if (cell == text)
        return;
    cell = text;
    notify();
}

void Grid::setChangeMarkedCells(Cells cells)
{
    if (cells == changeMarkedCells_)
        return;
    changeMarkedCells_ = std::move(cells);
    notify();
}

int Grid::colWidth(int col) const
{
    if (col < 0 || col >= cols_)
        outOfRange();
    return colWidths_[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, int width)
{
    if (col < 0 || col >= cols_)
        outOfRange();
    colWidths_[static_cast<std::size_t>(col)] = width;
    notify();
}

int Grid::rowHeight(int row) const
{
    if (row < 0 || row >= rows_)
        outOfRange();
    return rowHeights_[static_cast<std::size_t>(row)];
}

void Grid::setRowHeight(int row, int height)
{
    if (row < 0 || row >= rows_)
        outOfRange();
    rowHeights_[static_cast<std::size_t>(row)] = height;
    notify();
}

void Grid::userClick(int row, int col)
{
    // Clicks on fixed or out-of-range cells are ignored silently, unlike setCell, which throws.
    if (!enabled() || row < fixedRows_ || col < fixedCols_ || row >= rows_ || col >= cols_)
        return;
    onCellClick(row, col);
}

}  // namespace ui
