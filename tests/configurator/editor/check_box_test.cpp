/*
 * Tests how check boxes of the started editor change other controls. The GPRS box enables or
 * disables nine reporting controls and no others. Each call box enables its length list without
 * losing the selection, the busy and full-cycle boxes rewrite each other's tooltips, and the
 * password box toggles masking of the password field.
 */
#include "editor_fixture.h"

namespace check_box_test {

using editor_test::StartedEditor;

// The nine controls that follow the GPRS box; the factory-state test expects the same ones
// disabled.
const char* const kGprsControls[] = {"Label_gprs_period", "Text_gprs_period", "Check_alarm_gprs",
                                     "Check_gprs_balance", "Check_gprs_clock", "Text_apn_sim1",
                                     "Text_port",         "Text_ip",          "Check_oxrana_gprs"};

TEST_F(StartedEditor, TheGprsSwitchEnablesExactlyTheReportingControls)
{
    // Controls near the GPRS ones whose enabled state the box must leave as it was before.
    const char* untouched[] = {"MSFlexGrid_gprs_label", "Label_ID_vyr_", "Label_password_"};
    std::vector<bool> before;
    for (const char* name : untouched)
        before.push_back(w.form1.find(name)->enabled());

    // Going 1, 0, 1 checks enabling, disabling and enabling again after a change back.
    for (int value : {1, 0, 1}) {
        w.check("Check_gprs").setValue(value);
        for (const char* name : kGprsControls)
            EXPECT_EQ(w.form1.find(name)->enabled(), value == 1) << name << " with the box at " << value;
        for (std::size_t i = 0; i < std::size(untouched); ++i)
            EXPECT_EQ(w.form1.find(untouched[i])->enabled(), before[i]) << untouched[i];
    }
}

TEST_F(StartedEditor, AUserClickOnTheGprsSwitchWorksLikeAnAssignment)
{
    // From the cleared factory state a click ticks the box and runs the same reaction as setting
    // its value.
    w.check("Check_gprs").userClick();
    EXPECT_EQ(w.check("Check_gprs").value(), 1);
    EXPECT_TRUE(w.text("Text_ip").enabled());
    w.check("Check_gprs").userClick();
    EXPECT_FALSE(w.text("Text_ip").enabled());
}

TEST_F(StartedEditor, CallSwitchesEnableTheirLengthListsAndKeepTheSelection)
{
    struct C {
        const char* box;
        const char* list;
    };
    // For each box the list follows the box's state, and the index chosen while enabled stays 1
    // through the disable and a later click.
    for (const C& c : {C{"Check_oxr_on_call", "Combo_oxr_on_long"}, C{"Check_oxr_of_call", "Combo_oxr_of_long"}}) {
        SCOPED_TRACE(c.box);
        w.check(c.box).setValue(1);
        EXPECT_TRUE(w.list(c.list).enabled());
        w.list(c.list).userSelect(1);
        w.check(c.box).setValue(0);
        EXPECT_FALSE(w.list(c.list).enabled());
        EXPECT_EQ(w.list(c.list).listIndex(), 1);
        w.check(c.box).userClick();
        EXPECT_TRUE(w.list(c.list).enabled());
    }
}

TEST_F(StartedEditor, TheBusyAndFullCycleBoxesRetitleEachOther)
{
    const std::string notReacting =
        "на \"отбой\" не реагируем, поскольку включен полный цикл тревожного оповещения";
    // The factory configuration ticks the full cycle, so the busy box starts with the tooltip
    // saying hang-ups are ignored.
    ASSERT_EQ(w.check("Check_full_circle").value(), 1);
    EXPECT_EQ(w.check("Check_busy_on").toolTip(), notReacting);

    w.check("Check_full_circle").userClick();
    EXPECT_NE(w.check("Check_busy_on").toolTip(), notReacting);
    w.check("Check_full_circle").userClick();
    EXPECT_EQ(w.check("Check_busy_on").toolTip(), notReacting);

    const std::string pause = "с последующей минутной паузой";
    // Ticking the busy box rewrites the full-cycle tooltip to end with the minute-pause phrase.
    w.check("Check_busy_on").setValue(1);
    const std::string& tip = w.check("Check_full_circle").toolTip();
    ASSERT_GE(tip.size(), pause.size());
    EXPECT_EQ(tip.substr(tip.size() - pause.size()), pause);
}

}  // namespace check_box_test

namespace check_box_test {

TEST_F(StartedEditor, TheWebPasswordIsMaskedUntilItsBoxRevealsIt)
{
    ui::TextField& password = w.text("Label_password_");
    password.setText("pw1Jz6Ro0Dl4We5Oh4");
    EXPECT_TRUE(password.masked());
    EXPECT_EQ(w.check("Check_show_password").value(), 0);
    EXPECT_EQ(w.check("Check_show_password").design().tab, password.design().tab);
    // Each click flips masking, starting from masked, while the password text stays as set.
    for (bool masked : {false, true, false}) {
        w.check("Check_show_password").userClick();
        EXPECT_EQ(password.masked(), masked);
        EXPECT_EQ(password.text(), "pw1Jz6Ro0Dl4We5Oh4") << "the text itself stays";
    }
}

}  // namespace check_box_test
