// Geometry, headings and start texts of the window's grids.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "configurator/editor/procedures.h"

namespace configurator::editor {
namespace {

// Gives every column of the grid, from column 0 to its last, the same width.
void allColWidths(ui::Grid& g, int width)
{
    for (int c = 0; c < g.cols(); ++c)
        g.setColWidth(c, width);
}

// Rows before firstRow keep their height. Every call in this file passes 0; the only grid whose
// heading row differs resets it afterwards.
void rowHeights(ui::Grid& g, int firstRow, int height)
{
    for (int r = firstRow; r < g.rows(); ++r)
        g.setRowHeight(r, height);
}

// Writes texts into consecutive cells of one row, from column `firstCol`.
void rowTexts(ui::Grid& g, int row, int firstCol, const std::vector<std::string>& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        g.setCell(row, firstCol + static_cast<int>(i), texts[i]);
}

// Writes texts into consecutive cells of one column, starting at row firstRow. For example,
// ownerLabels fills rows 0 to 8 of column 0 with "№" and then 1 to 8.
void colTexts(ui::Grid& g, int col, int firstRow, const std::vector<std::string>& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        g.setCell(firstRow + static_cast<int>(i), col, texts[i]);
}

// Blanks every column of each row from firstRow to the last. MSFlexGrid_z_o passes 1, so row 0 is
// left for inputHeadings.
void emptyCells(ui::Grid& g, int firstRow)
{
    for (int r = firstRow; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            g.setCell(r, c, "");
}

// Numbers of columns [firstCol, lastCol] in `row`, counting from `first`.
void numberColumns(ui::Grid& g, int row, int firstCol, int lastCol, int first)
{
    // Cell text is first plus the offset from firstCol. With firstCol 1, lastCol 8 and first 1,
    // columns 1 to 8 get "1" to "8". With firstCol 0 and lastCol 7, column 0 gets "1" and column 7
    // gets "8".
    for (int c = firstCol; c <= lastCol; ++c)
        g.setCell(row, c, std::to_string(first + c - firstCol));
}

// Header row of the input grids: the input number over each input's column;
// inputs 5 to 7 are not offered and stay blank.
void inputHeadings(ui::Grid& g)
{
    // Only columns 0 to 7 are written, whatever the grid's width. Column c shows c+1, so c=3 gives
    // "4", c=4 to 6 stay blank and c=7 gives "8".
    for (int c = 0; c < 8; ++c)
        g.setCell(0, c, c >= 4 && c <= 6 ? std::string() : std::to_string(c + 1));
}

// The owner labels beside a grid of owner rows; the heading row is as high
// as that grid's heading row ends lower, so that the owners' rows line up.
void ownerLabels(MainWindow& w, ui::Grid& g, int headingHeight)
{
    // Column 0 holds the owner numbers and column 1 the owner's label and phone.
    g.setColWidth(0, 290);
    g.setColWidth(1, 1700);
    g.setRowHeight(0, headingHeight);
    colTexts(g, 0, 0, {"№", "1", "2", "3", "4", "5", "6", "7", "8"});
    g.setCell(0, 1, "Звонок от Хозяина");
    // For owners 1 to 8, the owner's row gets the text of the indexed phone control when form1 has
    // one. Otherwise the cell keeps whatever it already held.
    for (int owner = 1; owner <= 8; ++owner) {
        const std::string phone = ui::indexed("phone", owner);
        if (w.form1.has(phone))
            g.setCell(owner, 1, w.text(phone).text());
    }
}

// Column 0 is left to the caller for row labels. Columns 1 to 8 are the owners, numbered 1 to 8 in
// row 0.
void ownerColumns(ui::Grid& g, int width)
{
    for (int c = 1; c <= 8; ++c)
        g.setColWidth(c, width);
    numberColumns(g, 0, 1, 8, 1);
}

// Sets only column 0's width. Every row, heading included, becomes 360 high and every cell is
// emptied.
void oneColumnOfOwners(ui::Grid& g)
{
    g.setColWidth(0, 260);
    rowHeights(g, 0, 360);
    emptyCells(g, 0);
}

// Column 0 labels the three rows: the owner heading, then call and SMS notices. tab_arming creates
// these grids 3 by 9, so columns 1 to 8 are owners.
void armingNotices(ui::Grid& g)
{
    g.setColWidth(0, 850);
    colTexts(g, 0, 0, {"Хозяин-->", " Звонок", "   SMS"});
    ownerColumns(g, 260);
}

// These grids are created 9 by 8 in tab_arming and have no label column, so numbering starts at
// column 0: columns 0 to 7 show owners 1 to 8.
void callbackOwners(ui::Grid& g)
{
    allColWidths(g, 210);
    numberColumns(g, 0, 0, 7, 1);
}

using Layout = std::function<void(MainWindow&, ui::Grid&)>;

// Maps each grid control's name to the code that lays it out. The table is built once, on the
// first call, as a function-local static. Only the owner label grids and MSFlexGrid_pins use the
// window argument.
const std::map<std::string, Layout>& layouts()
{
    static const std::map<std::string, Layout> table = {
        {"MSFlexGrid_inputs_properties",
         [](MainWindow&, ui::Grid& g) {
             allColWidths(g, 360);
             rowHeights(g, 0, 360);
             g.setRowHeight(0, 1);  // the column headings are labels above the grid
         }},
        {"MSFlexGrid_zone_number",
         [](MainWindow&, ui::Grid& g) {
             // Row r shows r+1, except rows 4 to 6, which stay blank. The grid is created with 8
             // rows, so it reads 1, 2, 3, 4, blank, blank, blank, 8.
             g.setColWidth(0, 180);
             rowHeights(g, 0, 355);
             for (int r = 0; r < g.rows(); ++r)
                 g.setCell(r, 0, r >= 4 && r <= 6 ? std::string() : std::to_string(r + 1));
         }},
        {"MSFlexGrid_inputs_to_out",
         [](MainWindow&, ui::Grid& g) {
             allColWidths(g, 360);
             rowHeights(g, 0, 360);
             inputHeadings(g);
         }},
        {"MSFlexGrid_out_number",
         [](MainWindow&, ui::Grid& g) {
             g.setColWidth(0, 180);
             rowHeights(g, 0, 355);
             colTexts(g, 0, 0, {"1", "2", "3"});
         }},
        {"MSFlexGrid_sms_command", [](MainWindow&, ui::Grid& g) { oneColumnOfOwners(g); }},
        {"MSFlexGrid_active_unch", [](MainWindow&, ui::Grid& g) { oneColumnOfOwners(g); }},
        {"MSFlexGrid_z_o",
         [](MainWindow&, ui::Grid& g) {
             allColWidths(g, 260);
             rowHeights(g, 0, 360);  // rows 1 to 8 line up with the owner rows beside them
             emptyCells(g, 1);
             inputHeadings(g);
         }},
        {"MSFlexGrid_temperature",
         [](MainWindow&, ui::Grid& g) {
             // Column 0 is wide enough for the two SMS labels, columns 1 to 8 are owners, and
             // column 9 is headed "e-mail" with its own width.
             g.setColWidth(0, 1150);
             colTexts(g, 0, 0, {"Хозяин-->", "SMS T внутр.", "SMS T внешн."});
             ownerColumns(g, 260);
             g.setColWidth(9, 700);
             g.setCell(0, 9, "e-mail");
         }},
        {"MSFlexGrid_owner_call",
         [](MainWindow&, ui::Grid& g) {
             // Row 0 is set 760 high, more than twice the usual row height, for the four action
             // headings.
             allColWidths(g, 1200);
             g.setRowHeight(0, 760);
             rowTexts(g, 0, 0, {"Автопо- днятие", "Конфе- ренция", "вкл/выкл охрану", "вкл/выкл пользов. выхода"});
         }},
        // Beside the owners' call actions, whose rows start 520 lower (tab 2),
        // and beside the arming notices by call, 480 lower (tab 3).
        {"MSFlexGrid_owners", [](MainWindow& w, ui::Grid& g) { ownerLabels(w, g, 520); }},
        {"MSFlexGrid_owners_", [](MainWindow& w, ui::Grid& g) { ownerLabels(w, g, 480); }},
        {"MSFlexGrid_call_to_owner", [](MainWindow&, ui::Grid& g) { callbackOwners(g); }},
        {"MSFlexGrid_sms_to_owner", [](MainWindow&, ui::Grid& g) { callbackOwners(g); }},
        {"MSFlexGrid_input_oxr", [](MainWindow&, ui::Grid& g) { armingNotices(g); }},
        {"MSFlexGrid_dtmf_oxr", [](MainWindow&, ui::Grid& g) { armingNotices(g); }},
        {"MSFlexGrid_sms_oxr", [](MainWindow&, ui::Grid& g) { armingNotices(g); }},
        {"MSFlexGrid_custom_out", [](MainWindow&, ui::Grid& g) { g.setCell(0, 0, "Выход"); }},
        {"MSFlexGrid_gprs_label",
         [](MainWindow&, ui::Grid& g) {
             g.setColWidth(0, 2250);
             rowHeights(g, 0, 330);
             colTexts(g, 0, 0,
                      {"Точка доступа APN  SIM:", "IP сервера:", "Порт сервера: ", "Серийный номер :",
                       "Пароль на web-сервер:"});
         }},
        {"MSFlexGrid_csd_input",
         [](MainWindow&, ui::Grid& g) {
             // Each pair gives a column its heading and its width. The grid is created 14 by 4 in
             // tab_csd, so rows 12 and 13 named below are its last two rows.
             const std::vector<std::pair<std::string, int>> columns = {
                 {"Имя", 1200}, {"Описание", 3500}, {"Состояние", 1400}, {"Управление", 1200}};
             for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
                 g.setCell(0, c, columns[c].first);
                 g.setColWidth(c, columns[c].second);
             }
             g.setCell(12, 0, "Т внешняя,С");
             g.setCell(13, 0, "Охрана");
         }},
        {"MSFlexGrid_pins", [](MainWindow& w, ui::Grid&) { board_layout(w, 0); }},
    };
    return table;
}

}  // namespace

// Looks the name up in the table and runs its layout on the window's grid of that name. An unknown
// name throws std::out_of_range before any grid is touched.
void layout_grid(MainWindow& w, const std::string& gridName)
{
    auto it = layouts().find(gridName);
    if (it == layouts().end())
        throw std::out_of_range("no layout for grid " + gridName);
    it->second(w, w.grid(gridName));
}

}  // namespace configurator::editor
