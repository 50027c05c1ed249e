/*
 * Tests the settings catalogue and the way its entries are read from and written to the window.
 * The catalogue lists the file's 198 lines in order and then the settings the file lacks. Lookup
 * by key is exact and returns the catalogue entry itself. Mask settings map each bit to a grid
 * cell by rules that differ per grid. Values of every kind read back as the text the file holds.
 */
#include <set>

#include "editor_fixture.h"

namespace catalogue_test {

using configurator::editor::catalogue;
using configurator::editor::Setting;
using configurator::editor::ValueKind;

TEST(Catalogue, FileLinesComeFirstInOrderThenTheSettingsTheFileLacks)
{
    const auto& all = catalogue();
    // Asserted, not expected, so the loop below cannot index past the end when the catalogue is
    // short.
    ASSERT_GE(all.size(), 198u);
    for (std::size_t i = 0; i < 198; ++i)
        EXPECT_EQ(all[i].fileLine, static_cast<int>(i + 1)) << all[i].key;
    for (std::size_t i = 198; i < all.size(); ++i)
        EXPECT_EQ(all[i].fileLine, 0) << all[i].key;
    EXPECT_NE(configurator::editor::findSetting("Form1.Text_Tds.Text"), nullptr);
    EXPECT_EQ(configurator::editor::findSetting("Form1.Text_Tds.Text")->fileLine, 0);
}

// A failed insert names a key listed twice; findSetting must return the address of this very
// entry, not of an equal copy.
TEST(Catalogue, KeysAreUniqueAndFoundExactly)
{
    std::set<std::string> keys;
    for (const Setting& s : catalogue()) {
        EXPECT_TRUE(keys.insert(s.key).second) << "twice: " << s.key;
        EXPECT_EQ(configurator::editor::findSetting(s.key), &s);
    }
    EXPECT_EQ(configurator::editor::findSetting("form1.Text_pin.Text"), nullptr);           // case matters
    EXPECT_EQ(configurator::editor::findSetting("Form1.MSFlexGrid_z_o.Row=1"), nullptr);    // blanks around "=" belong to it
    EXPECT_EQ(configurator::editor::findSetting("Form1.Check_sms_gsm.Value"), nullptr);     // names no control
}

// Fixed points of the file order: the entry at index line − 1 must carry this key.
TEST(Catalogue, LinesThatAnchorTheFileOrder)
{
    struct Case {
        int line;
        const char* key;
    };
    const Case cases[] = {
        {1, "Form1.Text_DS_Tmin.Text"},
        {9, "Form1.phone(9).Text"},
        {19, "Form1.MSFlexGrid_inputs_properties.Col = monitor_total_col"},
        {32, "Form1.MSFlexGrid_inputs_properties.Col = silent_zones_col"},
        {33, "Form1.MSFlexGrid_input_oxr.Enabled"},
        {49, "Form1.Text_z(10).Text"},
        {91, "Form1.phone(0).Text"},
        {108, "Form1.MSFlexGrid_sms_command"},
        {109, "Form1.MSFlexGrid_active_unch"},
        {177, "Form1.Text_lev_low_batt.Text"},
        {187, "SMS_q_Tgsm"},
        {188, "SMS_q_Tds"},
        {190, "Form1.Label8.BackColor"},
        {198, "Form1.Combo_auto_oxrana_on.ListIndex"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalogue()[static_cast<std::size_t>(c.line - 1)].key, c.key) << "line " << c.line;
}

// Which cell is bit k differs per grid; one case per kind of rule.
TEST(Catalogue, MaskBitsLieInTheCellsOfTheirGrid)
{
    struct Case {
        const char* key;
        int bit;
        int row, col;
    };
    const Case cases[] = {
        {"Form1.MSFlexGrid_sms_command", 0, 0, 0},                           // one column, row r is bit r
        {"Form1.MSFlexGrid_active_unch", 7, 7, 0},
        {"Form1.MSFlexGrid_z_o.Row = 3", 0, 3, 0},                           // owner rows, column c is bit c
        {"Form1.MSFlexGrid_z_o.Row = 3", 7, 3, 7},
        {"Form1.MSFlexGrid_inputs_to_out.Row = 2", 5, 2, 5},
        {"Form1.MSFlexGrid_call_to_owner.Row = 8", 7, 8, 7},
        {"Form1.MSFlexGrid_sms_to_owner.Row = 1", 0, 1, 0},
        {"Form1.MSFlexGrid_input_oxr.Row = 1", 0, 1, 1},                     // owner columns 1 to 8
        {"Form1.MSFlexGrid_dtmf_oxr.Row = 2", 7, 2, 8},
        {"Form1.MSFlexGrid_sms_oxr.Row = 1", 3, 1, 4},
        {"Form1.MSFlexGrid_temperature.Row = 2", 7, 2, 8},
        {"Form1.MSFlexGrid_inputs_properties.Col = monitor_total_col", 0, 1, 0},  // rows 1 to 8
        {"Form1.MSFlexGrid_inputs_properties.Col = time_out_col", 7, 8, 6},
        {"Form1.MSFlexGrid_inputs_properties.Col = silent_zones_col", 2, 3, 13},
        {"Form1.MSFlexGrid_owner_call.Col = 0", 0, 1, 0},
        {"Form1.MSFlexGrid_owner_call.Col = 3", 7, 8, 3},
    };
    // Each key must be a mark mask, and maskCell must place the bit where its grid's rule says:
    // for example bit 3 of sms_oxr row 1 lands at column 4, because owner columns start at 1,
    // while bit 2 of silent_zones_col lands at row 3, column 13, because input rows start at 1.
    for (const Case& c : cases) {
        const Setting* s = configurator::editor::findSetting(c.key);
        ASSERT_NE(s, nullptr) << c.key;
        EXPECT_EQ(s->kind, ValueKind::MarkMask) << c.key;
        EXPECT_EQ(configurator::editor::maskCell(*s, c.bit), std::make_pair(c.row, c.col)) << c.key << " bit " << c.bit;
    }
}

// These two settings are single text cells in column 9 of the temperature grid, rows 1 and 2, not
// masks of a whole row.
TEST(Catalogue, SingleCellsAndTheTemperatureRowsStayApart)
{
    const Setting* tgsm = configurator::editor::findSetting("SMS_q_Tgsm");
    const Setting* tds = configurator::editor::findSetting("SMS_q_Tds");
    ASSERT_TRUE(tgsm && tds);
    EXPECT_EQ(tgsm->kind, ValueKind::CellText);
    EXPECT_EQ(std::make_pair(tgsm->row, tgsm->col), std::make_pair(1, 9));
    EXPECT_EQ(std::make_pair(tds->row, tds->col), std::make_pair(2, 9));
}

// Each mask written to row 2 must read back unchanged and report as its decimal text, so 0xA5
// reads as "165"; the row label in column 0 and row 1 must be left untouched.
TEST(Masks, WriteThenReadGivesTheSameMaskAndOnlyTheRowsCells)
{
    support::Program e;
    configurator::editor::layout_grid(e.w, "MSFlexGrid_dtmf_oxr");
    const Setting& row2 = *configurator::editor::findSetting("Form1.MSFlexGrid_dtmf_oxr.Row = 2");
    ui::Grid& grid = e.w.grid("MSFlexGrid_dtmf_oxr");
    for (int mask : {0, 1, 128, 0xA5, 255}) {
        configurator::editor::writeMask(e.w, row2, mask);
        EXPECT_EQ(configurator::editor::readMask(e.w, row2), mask);
        EXPECT_EQ(e.value("Form1.MSFlexGrid_dtmf_oxr.Row = 2"), std::to_string(mask));
    }
    EXPECT_EQ(grid.cell(2, 0), "   SMS") << "the row label is not a bit";
    EXPECT_EQ(configurator::editor::readMask(e.w, *configurator::editor::findSetting("Form1.MSFlexGrid_dtmf_oxr.Row = 1")), 0);
}

// Rows 1 to 8 hold bits 0 to 7 of this column; only rows 1 and 7 hold exactly "v", so the mask is
// bits 0 and 6, 1 | 64 = 65.
TEST(Masks, OnlyAnExactLowerCaseVCountsAsAMark)
{
    support::Program e;
    const Setting& column = *configurator::editor::findSetting("Form1.MSFlexGrid_owner_call.Col = 2");
    ui::Grid& grid = e.w.grid("MSFlexGrid_owner_call");
    const char* texts[] = {"v", "V", " v", "x", "v ", "", "v"};
    for (int r = 1; r <= 7; ++r)
        grid.setCell(r, 2, texts[r - 1]);
    grid.setCell(8, 2, "");
    EXPECT_EQ(configurator::editor::readMask(e.w, column), 1 | 64);
}

// Each value kind is read as text: an empty list gives index -1, a colour gives its signed number,
// enabled flags give 1 or 0, and a cell gives its text verbatim.
TEST(Values, EachKindReadsAsTheFileWritesIt)
{
    support::Program e;
    e.w.list("Combo_mic").clear();
    EXPECT_EQ(e.value("Form1.Combo_mic.ListIndex"), "-1");
    e.w.label("Label8").setBackColor(ui::color::Highlight);
    EXPECT_EQ(e.value("Form1.Label8.BackColor"), "-2147483635");
    e.w.text("Text_pusle_out2").setEnabled(true);
    EXPECT_EQ(e.value("Form1.Text_pusle_out2.Enabled"), "1");
    e.w.grid("MSFlexGrid_input_oxr").setEnabled(false);
    EXPECT_EQ(e.value("Form1.MSFlexGrid_input_oxr.Enabled"), "0");
    e.w.check("Check_csd_in").setValue(1);
    EXPECT_EQ(e.value("Form1.Check_csd_in.Value"), "1");
    e.w.grid("MSFlexGrid_temperature").setCell(2, 9, "v");
    EXPECT_EQ(e.value("SMS_q_Tds"), "v");
}

}  // namespace catalogue_test
