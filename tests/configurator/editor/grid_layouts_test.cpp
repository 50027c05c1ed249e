// The grids of the window as laid out at start.
#include <stdexcept>

#include "grids_fixture.h"
#include "support/grid_shapes.h"

namespace grids_test {
namespace grid_layouts_test {

TEST(GridLayouts, WindowGridsHaveTheSizesTheirLayoutsFill)
{
    // Building the window lays out every grid; each must have the rows, columns and fixed rows and
    // columns its shape lists, and an unknown grid name throws.
    GridsWindow g;  // lays out every grid
    for (const support::GridShape& s : support::designedGridShapes()) {
        const ui::Grid& grid = g.grid(s.grid);
        EXPECT_EQ((std::vector<int>{grid.rows(), grid.cols(), grid.fixedRows(), grid.fixedCols()}),
                  (std::vector<int>{s.rows, s.cols, s.fixedRows, s.fixedCols}))
            << s.grid;
    }
    EXPECT_THROW(configurator::editor::layout_grid(g.w, "MSFlexGrid_unknown"), std::out_of_range);
}

// All cells of row r from the left, so a whole heading row compares in one expectation.
std::vector<std::string> rowOf(const ui::Grid& g, int r)
{
    std::vector<std::string> out;
    for (int c = 0; c < g.cols(); ++c)
        out.push_back(g.cell(r, c));
    return out;
}

// All cells of column c from the top.
std::vector<std::string> colOf(const ui::Grid& g, int c)
{
    std::vector<std::string> out;
    for (int r = 0; r < g.rows(); ++r)
        out.push_back(g.cell(r, c));
    return out;
}

using Texts = std::vector<std::string>;

TEST(GridLayouts, HeadingsLeaveUnusedInputsBlank)
{
    GridsWindow g;
    // Inputs 5 to 7 have blank headings, the same blanks that make their columns refuse clicks;
    // the output grid lists only three outputs.
    const Texts inputs = {"1", "2", "3", "4", "", "", "", "8"};
    EXPECT_EQ(rowOf(g.grid("MSFlexGrid_z_o"), 0), inputs);
    EXPECT_EQ(rowOf(g.grid("MSFlexGrid_inputs_to_out"), 0), inputs);
    EXPECT_EQ(colOf(g.grid("MSFlexGrid_zone_number"), 0), inputs);
    EXPECT_EQ(colOf(g.grid("MSFlexGrid_out_number"), 0), (Texts{"1", "2", "3"}));
}

TEST(GridLayouts, RowLabelsAndHeaders)
{
    GridsWindow g;
    EXPECT_EQ(colOf(g.grid("MSFlexGrid_temperature"), 0), (Texts{"Хозяин-->", "SMS T внутр.", "SMS T внешн."}));
    EXPECT_EQ(rowOf(g.grid("MSFlexGrid_temperature"), 0),
              (Texts{"Хозяин-->", "1", "2", "3", "4", "5", "6", "7", "8", "e-mail"}));
    EXPECT_EQ(colOf(g.grid("MSFlexGrid_dtmf_oxr"), 0), (Texts{"Хозяин-->", " Звонок", "   SMS"}));
    EXPECT_EQ(rowOf(g.grid("MSFlexGrid_owner_call"), 0),
              (Texts{"Автопо- днятие", "Конфе- ренция", "вкл/выкл охрану", "вкл/выкл пользов. выхода"}));
    EXPECT_EQ(colOf(g.grid("MSFlexGrid_gprs_label"), 0),
              (Texts{"Точка доступа APN  SIM:", "IP сервера:", "Порт сервера: ", "Серийный номер :",
                     "Пароль на web-сервер:"}));
    EXPECT_EQ(rowOf(g.grid("MSFlexGrid_csd_input"), 0), (Texts{"Имя", "Описание", "Состояние", "Управление"}));
    EXPECT_EQ(g.grid("MSFlexGrid_csd_input").cell(12, 0), "Т внешняя,С");
    EXPECT_EQ(g.grid("MSFlexGrid_csd_input").cell(13, 0), "Охрана");
    EXPECT_EQ(g.grid("MSFlexGrid_inputs_properties").rowHeight(0), 1);
    EXPECT_EQ(g.grid("MSFlexGrid_temperature").colWidth(9), 700);
}

// Laying out the owner grid again reads the owner number fields, so phone(2) shows in row 2 while
// owner 1, left empty, shows nothing.
TEST(GridLayouts, OwnerLabelsShowTheOwnerNumbers)
{
    GridsWindow g;
    g.w.text("phone(2)").setText("+380671234567");
    configurator::editor::layout_grid(g.w, "MSFlexGrid_owners_");
    const ui::Grid& owners = g.grid("MSFlexGrid_owners_");
    EXPECT_EQ(colOf(owners, 0), (Texts{"№", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(owners.cell(0, 1), "Звонок от Хозяина");
    EXPECT_EQ(owners.cell(2, 1), "+380671234567");
    EXPECT_EQ(owners.cell(1, 1), "");
}

// Where row `row` of a grid begins, in 1/1440 inch from the top of its tab.
int rowTop(const ui::Grid& g, int row)
{
    // Adds the heights of the rows above to the grid's top, so row 2 lies at top + height(0) +
    // height(1).
    int y = g.place().top;
    for (int r = 0; r < row; ++r)
        y += g.rowHeight(r);
    return y;
}

TEST(GridLayouts, OwnerRowsLineUpAcrossTheControlsBesideThem)
{
    GridsWindow g;
    struct Case {
        const char* grid;
        int firstRow;     // the grid's row of owner 1
        const char* beside;  // a grid whose owner 1 row stands level with it
        int besideRow;
    };
    const Case cases[] = {
        {"MSFlexGrid_owners", 1, "MSFlexGrid_owner_call", 1},
        {"MSFlexGrid_owners_", 1, "MSFlexGrid_call_to_owner", 1},
        {"MSFlexGrid_owners_", 1, "MSFlexGrid_sms_to_owner", 1},
        {"MSFlexGrid_z_o", 1, "MSFlexGrid_sms_command", 0},
    };
    // For each of the eight owners the row tops must match exactly; sms_command has no header row,
    // so its owner 1 is row 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " beside " + c.beside);
        const ui::Grid& a = g.grid(c.grid);
        const ui::Grid& b = g.grid(c.beside);
        for (int owner = 0; owner < 8; ++owner)
            EXPECT_EQ(rowTop(a, c.firstRow + owner), rowTop(b, c.besideRow + owner)) << "owner " << owner + 1;
    }
    // The owner number fields of the first tab stand in the rows too.
    for (int owner = 1; owner <= 8; ++owner)
        EXPECT_EQ(g.w.text(ui::indexed("phone", owner)).place().top, rowTop(g.grid("MSFlexGrid_z_o"), owner));
}

TEST(GridLayouts, SettingsCellsOfOwnerGridsStartEmpty)
{
    GridsWindow g;
    // A mark put in a settings cell before a new layout must be gone after it, so layout starts
    // every owner grid with no marks.
    for (const char* name : {"MSFlexGrid_sms_command", "MSFlexGrid_active_unch", "MSFlexGrid_z_o"}) {
        g.grid(name).setCell(1, 0, "v");
        configurator::editor::layout_grid(g.w, name);
        EXPECT_EQ(g.marks(name), Cells{}) << name;
    }
}

}  // namespace grid_layouts_test
}  // namespace grids_test
