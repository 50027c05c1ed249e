/*
 * Checks the declared control handles against the window tables, so that each declared name exists
 * in its window with the declared kind. It covers the configurator's main and help windows, the
 * loader window, and the shared port controls, which must be in both main windows. It also checks
 * that a misspelt name or a wrong kind is reported, and that numbered families refuse numbers
 * outside their range.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "configurator/editor/form1_controls.h"
#include "configurator/editor/layout/form1_layout.h"
#include "configurator/editor/layout/help_layout.h"
#include "link/port_controls.h"
#include "loader/layout.h"
#include "loader/loader_controls.h"
#include "support/control_handles.h"

namespace form1_controls_test {

using support::DeclaredControl;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<DeclaredControl> configuratorControls()
{
    // Single controls expand into the initializer; the family macro follows in statement position,
    // so out must already exist before it adds the family members.
    std::vector<DeclaredControl> out{FORM1_CONTROLS(SUPPORT_DECLARED_CONTROL)};
    FORM1_CONTROL_FAMILIES(SUPPORT_DECLARED_FAMILY)
    return out;
}

std::vector<DeclaredControl> portControls()
{
    std::vector<DeclaredControl> out{PORT_CONTROLS(SUPPORT_DECLARED_CONTROL)};
    PORT_CONTROL_FAMILIES(SUPPORT_DECLARED_FAMILY)
    return out;
}

TEST(ControlHandles, EveryHandleNamesAControlOfItsKindInItsWindow)
{
    const ui::WindowTable configurator = configurator::editor::layout::form1Table();
    const ui::WindowTable loaderWindow = loader::form1Table();
    // mismatches returns one message per declared control that is absent or of another kind, so an
    // empty result means every handle matches.
    EXPECT_THAT(support::mismatches(configurator, configuratorControls()), IsEmpty());
    EXPECT_THAT(support::mismatches(configurator::editor::layout::helpTable(), {FORM_HELP_CONTROLS(SUPPORT_DECLARED_CONTROL)}),
                IsEmpty());
    EXPECT_THAT(support::mismatches(loaderWindow, {LOADER_FORM1_CONTROLS(SUPPORT_DECLARED_CONTROL)}), IsEmpty());
    // The port controls are shared code's: both windows hold them alike.
    EXPECT_THAT(support::mismatches(configurator, portControls()), IsEmpty());
    EXPECT_THAT(support::mismatches(loaderWindow, portControls()), IsEmpty());
}

TEST(ControlHandles, AMisspeltNameOrAnotherKindIsCaught)
{
    // A misspelt name, the right name with the wrong kind, and a correct entry; only the first two
    // may be reported, each with its own message.
    const std::vector<DeclaredControl> declared{{"Command_sendd", &ui::reachedAs<ui::Button>, "Button"},
                                                {"Command_send", &ui::reachedAs<ui::Label>, "Label"},
                                                {"Command_send", &ui::reachedAs<ui::Button>, "Button"}};
    EXPECT_THAT(support::mismatches(configurator::editor::layout::form1Table(), declared),
                ElementsAre("Command_sendd: not in Form1", "Command_send: not a Label in Form1"));
}

TEST(ControlHandles, AFamilyNamesItsMembersAndRefusesANumberOutsideIt)
{
    // Family members are named by number, plain for Combo_out and in parentheses for phone; 4 and
    // -1 lie outside their families and throw.
    EXPECT_EQ(form1::Combo_outN(2).name, "Combo_out2");
    EXPECT_EQ(form1::phoneN(9).name, "phone(9)");
    EXPECT_THROW(form1::Combo_outN(4), std::out_of_range);
    EXPECT_THROW(form1::phoneN(-1), std::out_of_range);
}

}  // namespace form1_controls_test
