// The refresh procedures that bulk writers run after setting cells.
#include "grids_fixture.h"

namespace grids_test {
namespace refresh_test {

// One parameter row gives the marks to place on the properties grid and the enabled states
// expected afterwards. Those states cover the alarm delay pair, the arming delay pair and the
// arming-notices grid.
struct AllCheckCase {
    const char* name;
    Cells props;
    bool alarmPair, armingPair, armingNotices;
};

// With this overload gtest prints only the case name in failure messages, not a dump of the
// struct's bytes.
void PrintTo(const AllCheckCase& c, std::ostream* os) { *os << c.name; }

class AllCheck : public ::testing::TestWithParam<AllCheckCase> {};

TEST_P(AllCheck, EnablingFollowsTheMarks)
{
    const AllCheckCase& c = GetParam();
    // Each case runs with the controls starting disabled and again starting enabled. The expected
    // states must therefore come from all_check itself, not from what was set before.
    for (bool startEnabled : {false, true}) {
        GridsWindow g;
        for (const char* name : {"Text_Len_alarm_delay", "Text_Len_Oxrana_delay"})
            g.w.text(name).setEnabled(startEnabled);
        for (const char* name : {"Combo_del_alarm", "Combo_del_oxrana"})
            g.w.list(name).setEnabled(startEnabled);
        g.grid("MSFlexGrid_input_oxr").setEnabled(startEnabled);
        g.mark("MSFlexGrid_inputs_properties", c.props);
        // This mark on the notices grid is checked again at the end, to show that all_check
        // changes enabled states and never marks.
        g.mark("MSFlexGrid_input_oxr", row(1, {1}));

        configurator::editor::all_check(g.w);

        EXPECT_EQ(g.w.text("Text_Len_alarm_delay").enabled(), c.alarmPair);
        EXPECT_EQ(g.w.list("Combo_del_alarm").enabled(), c.alarmPair);
        EXPECT_EQ(g.w.text("Text_Len_Oxrana_delay").enabled(), c.armingPair);
        EXPECT_EQ(g.w.list("Combo_del_oxrana").enabled(), c.armingPair);
        EXPECT_EQ(g.grid("MSFlexGrid_input_oxr").enabled(), c.armingNotices);
        EXPECT_EQ(g.marks("MSFlexGrid_input_oxr"), row(1, {1}));  // marks are left alone
    }
}

// A mark in column 6 of row 8 alone enables only the alarm pair. Column 10 on row 3 enables the
// notices grid, and adding column 6 on that row also enables the arming pair. In BothKinds, column
// 6 on row 1 supplies the alarm pair.
const AllCheckCase AllCheckCases[] = {
    {"NoMarks", {}, false, false, false},
    {"DelayOnOrdinaryInput", row(8, {6}), true, false, false},
    {"ArmingInputWithoutDelay", row(3, {10}), false, false, true},
    {"ArmingInputWithDelay", row(3, {10, 6}), false, true, true},
    {"BothKinds", row(3, {10, 6}) + row(1, {6}), true, true, true},
};

// The generator turns each case name into the test's suffix, for example
// Marks/AllCheck.EnablingFollowsTheMarks/BothKinds.
INSTANTIATE_TEST_SUITE_P(Marks, AllCheck, ::testing::ValuesIn(AllCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClearUnusedInputs, EmptiesEveryCellOfInputs5To7AndNothingElse)
{
    GridsWindow g;
    // Every non-fixed cell is filled with "v", so any cell found empty afterwards was cleared by
    // the call.
    auto fill = [&](const std::string& name) {
        ui::Grid& grid = g.grid(name);
        for (int r = grid.fixedRows(); r < grid.rows(); ++r)
            for (int c = grid.fixedCols(); c < grid.cols(); ++c)
                grid.setCell(r, c, "v");
    };
    for (const char* name : {"MSFlexGrid_z_o", "MSFlexGrid_inputs_properties", "MSFlexGrid_inputs_to_out",
                             "MSFlexGrid_csd_input"})
        fill(name);

    configurator::editor::clear_unused_inputs(g.w);

    // In these two grids columns 4 to 6 must be cleared in every row, while columns 0 to 3 and 7
    // keep their marks.
    for (const char* name : {"MSFlexGrid_z_o", "MSFlexGrid_inputs_to_out"}) {
        ui::Grid& grid = g.grid(name);
        for (int r = 1; r < grid.rows(); ++r)
            for (int c = 0; c < 8; ++c)
                EXPECT_EQ(grid.marked(r, c), c < 4 || c > 6) << name << " " << r << "," << c;
    }
    // In these two grids whole rows 5 to 7 are cleared and every other row is kept.
    for (const char* name : {"MSFlexGrid_inputs_properties", "MSFlexGrid_csd_input"}) {
        ui::Grid& grid = g.grid(name);
        for (int r = 1; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                EXPECT_EQ(grid.marked(r, c), r < 5 || r > 7) << name << " " << r << "," << c;
    }
}

// Row 0 is the header. Rows 1 to 4 and row 8 pair the names Text_z(0..3) and Text_z(7) with the
// short texts. Rows 5 to 7 and 12 to 13 are left untouched. Rows 9 to 11 pair names N8 to N10 with
// the current mode text of outputs 1 to 3.
TEST(CsdInputGrid, NamesDescriptionsAndCallSwitchedOutputs)
{
    GridsWindow g;
    for (int i = 0; i <= 10; ++i)
        g.w.text(ui::indexed("Text_z", i)).setText("N" + std::to_string(i));
    for (int i = 1; i <= 8; ++i)
        g.w.text("Text_short" + std::to_string(i)).setText("S" + std::to_string(i));
    ui::Grid& status = g.grid("MSFlexGrid_csd_input");
    for (int r : {5, 6, 7, 12, 13})
        for (int c = 0; c < 4; ++c)
            status.setCell(r, c, "keep");
    // A stale value in row 1 shows that the refresh overwrites what the grid held before.
    g.grid("MSFlexGrid_custom_out").setCell(1, 0, "stale");

    // Outputs in modes 4 and 2 get their names into the custom-output grid, while the output in
    // mode 0 leaves its row empty. Switching output 1 to mode 3 then empties its row.
    g.setMode(1, 4);
    g.setMode(2, 0);
    g.setMode(3, 2);  // each mode change refreshes the grid

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Имя", "Описание"}, {"N0", "S1"},  {"N1", "S2"},   {"N2", "S3"},   {"N3", "S4"},
        {"keep", "keep"},     {"keep", "keep"}, {"keep", "keep"}, {"N7", "S8"},
        {"N8", g.w.list("Combo_out1").item(4)}, {"N9", g.w.list("Combo_out1").item(0)},
        {"N10", g.w.list("Combo_out1").item(2)}, {"keep", "keep"}, {"keep", "keep"}};
    for (int r = 0; r < 14; ++r) {
        EXPECT_EQ(status.cell(r, 0), expected[r].first) << "row " << r;
        EXPECT_EQ(status.cell(r, 1), expected[r].second) << "row " << r;
    }

    ui::Grid& customOut = g.grid("MSFlexGrid_custom_out");
    EXPECT_EQ(customOut.cell(0, 0), "Выход");
    EXPECT_EQ(customOut.cell(1, 0), "N8");
    EXPECT_EQ(customOut.cell(2, 0), "");
    EXPECT_EQ(customOut.cell(3, 0), "N10");

    g.setMode(1, 3);
    EXPECT_EQ(customOut.cell(1, 0), "");
    EXPECT_EQ(status.cell(9, 1), g.w.list("Combo_out1").item(3));
}

}  // namespace refresh_test
}  // namespace grids_test
