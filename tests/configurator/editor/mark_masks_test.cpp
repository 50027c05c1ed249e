// Mark masks address the settings cells of the laid-out grids.
#include "configurator/editor/catalogue.h"
#include "grids_fixture.h"

namespace grids_test {
namespace mark_masks_test {

TEST(MarkMasks, EveryBitIsASettingsCellOfItsGrid)
{
    GridsWindow g;
    // Counts the MarkMask settings; the lower bound at the end makes the test fail if the loop
    // finds few or none rather than passing empty.
    int masks = 0;
    for (const configurator::editor::Setting& s : configurator::editor::catalogue()) {
        if (s.kind != configurator::editor::ValueKind::MarkMask)
            continue;
        ++masks;
        const ui::Grid& grid = g.grid(s.control);
        // Every one of a mask's 8 bits must land inside its grid and past the fixed rows and
        // columns.
        for (int bit = 0; bit < 8; ++bit) {
            auto [r, c] = configurator::editor::maskCell(s, bit);
            EXPECT_TRUE(r >= grid.fixedRows() && r < grid.rows() && c >= grid.fixedCols() && c < grid.cols())
                << s.key << " bit " << bit << " -> " << r << "," << c;
        }
    }
    EXPECT_GT(masks, 40);
}

TEST(MarkMasks, BitZeroIsTheFirstOwnerInputOrOutputOfEachGridShape)
{
    struct Case {
        const char* key;
        Cell bit0, bit7;
    };
    // Bit 0 and bit 7 are the two ends of a mask, which runs either down a column, as
    // inputs_properties rows 1 to 8 at column 6, or along a row, as temperature columns 1 to 8 in
    // row 2; bit 0 at index 0 therefore means that grid has no fixed part on that axis.
    const Case cases[] = {
        {"Form1.MSFlexGrid_sms_command", {0, 0}, {7, 0}},
        {"Form1.MSFlexGrid_z_o.Row = 3", {3, 0}, {3, 7}},
        {"Form1.MSFlexGrid_inputs_properties.Col = time_out_col", {1, 6}, {8, 6}},
        {"Form1.MSFlexGrid_owner_call.Col = 2", {1, 2}, {8, 2}},
        {"Form1.MSFlexGrid_temperature.Row = 2", {2, 1}, {2, 8}},
        {"Form1.MSFlexGrid_input_oxr.Row = 1", {1, 1}, {1, 8}},
        {"Form1.MSFlexGrid_call_to_owner.Row = 8", {8, 0}, {8, 7}},
        {"Form1.MSFlexGrid_inputs_to_out.Row = 3", {3, 0}, {3, 7}},
    };
    for (const Case& c : cases) {
        // Keys are looked up exactly as the catalogue stores them, including the assignment text
        // after the grid name.
        const configurator::editor::Setting* s = configurator::editor::findSetting(c.key);
        ASSERT_NE(s, nullptr) << c.key;
        EXPECT_EQ(configurator::editor::maskCell(*s, 0), c.bit0) << c.key;
        EXPECT_EQ(configurator::editor::maskCell(*s, 7), c.bit7) << c.key;
    }
}

}  // namespace mark_masks_test
}  // namespace grids_test
