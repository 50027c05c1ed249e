/*
 * Checks the exact bytes of the commands sent to the panel and how takeOutputState turns the
 * outputs grid into one output byte. The OutputState fixture builds a 14-row, 4-column grid whose
 * column 2 shows each output's state and whose column 3 takes the user's ticks. The tests fill
 * those cells through show() and setCell(), call takeOutputState, and then check both the returned
 * byte and the tick cells it leaves behind.
 */
#include <gtest/gtest.h>

#include "link/commands.h"
#include "support/hex_bytes.h"
#include "ui/control_row.h"

namespace commands_test {

using support::hex;

TEST(Commands, FixedCommandsHaveTheirExactBytes)
{
    EXPECT_EQ(hex(devlink::pollCommand()), "01 01 04 08 0A 0C ");
    EXPECT_EQ(hex(devlink::readCommand()), "01 01 01 09 0B 0D ");
    // The output byte given to setOutputsCommand is appended unchanged after six fixed bytes, so
    // 0x85 comes out as the last byte.
    EXPECT_EQ(hex(devlink::setOutputsCommand(0x85)), "01 01 01 01 02 08 85 ");
}

TEST(Commands, SetClockCommandCarriesTheLocalTimeInTwoDigitFields)
{
    struct Case {
        platform::LocalDateTime t;
        std::string text;
    } cases[] = {
        {{2010, 12, 9, 14, 5, 33}, "AT+CCLK=\"10/12/09,14:05:33+00\""},
        {{2003, 1, 2, 0, 0, 0}, "AT+CCLK=\"03/01/02,00:00:00+00\""},
        {{2099, 11, 30, 23, 59, 59}, "AT+CCLK=\"99/11/30,23:59:59+00\""},
    };
    for (const Case& c : cases) {
        std::string command = devlink::setClockCommand(c.t);
        // The 38 bytes are six fixed head bytes, 30 characters of AT text and two tail bytes. Only
        // the last two digits of the year are sent, so 2010 and 2099 both fit the field and become
        // "10" and "99".
        ASSERT_EQ(command.size(), 38u);
        EXPECT_EQ(hex(command.substr(0, 6)), "01 01 03 08 0B 0C ");
        EXPECT_EQ(command.substr(6, 30), c.text);
        EXPECT_EQ(hex(command.substr(36)), "0D 00 ");
    }
}

class OutputState : public ::testing::Test {
protected:
    // One fixed row, as in the form, so rows 9 to 13 are data rows; the row numbers used by show()
    // depend on this layout.
    ui::Grid grid{[] {
        ui::ControlRow s;
        s.kind = ui::Kind::Grid;
        s.name = "MSFlexGrid_csd_input";
        s.rows = 14;
        s.cols = 4;
        s.fixedRows = 1;
        return s;
    }()};
    // States of outputs 1 to 3 and the guard (rows 9, 10, 11, 13).
    void show(const char* o1, const char* o2, const char* o3, const char* guard)
    {
        grid.setCell(9, 2, o1);
        grid.setCell(10, 2, o2);
        grid.setCell(11, 2, o3);
        grid.setCell(13, 2, guard);
    }
};

// The cases imply that output 1 is bit 0, output 2 is bit 1, output 3 is bit 2 and the guard is
// bit 7. For example, ВКЛ/выкл/ВКЛ/ВКЛ gives 0x85; ticking row 10 flips output 2 to give 0x87;
// ticking rows 9 and 13 clears bits 0 and 7 to give 0x04.
TEST_F(OutputState, IsTheCurrentStateInvertedWhereTickedAndEmptiesTheTicks)
{
    struct Case {
        const char* states[4];
        std::vector<int> tickedRows;
        int expected;
    } cases[] = {
        {{"ВКЛ", "выкл", "ВКЛ", "ВКЛ"}, {}, 0x85},
        {{"ВКЛ", "выкл", "ВКЛ", "ВКЛ"}, {10}, 0x87},
        {{"ВКЛ", "выкл", "ВКЛ", "ВКЛ"}, {9, 13}, 0x04},
        {{"", "", "", ""}, {}, 0x00},  // nothing shown yet: all off
        {{"", "", "", ""}, {9, 10, 11, 13}, 0x87},
    };
    for (const Case& c : cases) {
        show(c.states[0], c.states[1], c.states[2], c.states[3]);
        for (int row : c.tickedRows)
            grid.setCell(row, 3, "v");
        EXPECT_EQ(devlink::takeOutputState(grid), c.expected);
        // Every tick must be emptied by the call, so the next case, and the next command, starts
        // with no ticks left over.
        for (int row : {9, 10, 11, 13})
            EXPECT_EQ(grid.cell(row, 3), "") << "row " << row;
    }
}

// A control cell holding text other than a tick is not emptied by the call, unlike a tick.
TEST_F(OutputState, AControlCellWithOtherTextIsNeitherTickNorEmpty)
{
    show("ВКЛ", "выкл", "выкл", "выкл");
    grid.setCell(9, 3, "x");
    grid.setCell(10, 3, "x");
    EXPECT_EQ(devlink::takeOutputState(grid), 0x00);
    EXPECT_EQ(grid.cell(9, 3), "x");
}

}  // namespace commands_test
