// The mode lists of the outputs and what each mode enables.
#include "configurator/editor/output_mode_texts.h"
#include "grids_fixture.h"

namespace grids_test {
namespace output_modes_test {

// The three output lists must each hold sixteen entries with entry 0 selected, checked at the
// first, a middle and the last entry. The board-type list holds its two entries but starts with
// nothing selected, so its index is -1.
TEST(OutputModeLists, HoldTheSixteenModesWithModeZeroSelected)
{
    GridsWindow g;
    // Outputs are numbered 1 to 3, so the list names are built as "Combo_out1" to "Combo_out3".
    for (int output = 1; output <= 3; ++output) {
        const ui::List& list = g.w.list("Combo_out" + std::to_string(output));
        ASSERT_EQ(list.count(), 16);
        EXPECT_EQ(list.listIndex(), 0);
        EXPECT_EQ(list.item(0), R"(Сирена, выдает "минус")");
        EXPECT_EQ(list.item(7), R"(выдает сигнал "минус" при нарушении входа ---->)");
        EXPECT_EQ(list.item(15), R"(выдает сигнал "минус" при голосовом соединении)");
    }
    const ui::List& board = g.w.list("Combo_vyr_type");
    EXPECT_EQ(board.items(), (std::vector<std::string>{"плата тип q", "плата тип qn"}));
    EXPECT_EQ(board.listIndex(), -1);
}

// The tooltip depends on the output as well as the mode. Mode 2 gives a slightly different text on
// output 2 than on output 3.
TEST(OutputModeTooltips, FollowTheModeAndTheOutput)
{
    GridsWindow g;
    struct Case {
        int output, mode;
        std::string tip;
    };
    const Case cases[] = {
        {1, 0, R"(Выход работает в режиме "СИРЕНА")"},
        {2, 2, "Выход пользовательский, выдает/снимает активный сигнал - управляется SMS, DTMF-командой, звонком Хозяина"},
        {3, 2, "Выход пользовательский, выдает/снимает активный - управляется SMS, DTMF-командой, звонком Хозяина"},
        {3, 13, "Выход включает свой активный уровень при отсутсвии регистрации в GSM-сети"},
    };
    for (const Case& c : cases) {
        // The mode is set before the tooltip is read because a mode change is what refreshes the
        // tooltip.
        g.setMode(c.output, c.mode);
        EXPECT_EQ(g.w.list("Combo_out" + std::to_string(c.output)).toolTip(), c.tip)
            << "output " << c.output << " mode " << c.mode;
    }
}

// Output 1's mode-12 text has one Latin T where outputs 2 and 3 have the Cyrillic letter, so these
// comparisons are exact byte matches.
TEST(OutputModeTooltips, ThermostatTextsUseLatinTOnlyWhereTheDeviceTextsDo)
{
    GridsWindow g;
    for (int output = 1; output <= 3; ++output)
        g.setMode(output, 12);
    // \u0422 is the Cyrillic capital Т; plain T is the Latin letter.
    EXPECT_EQ(g.w.list("Combo_out1").toolTip(),
              "Выход включает свой активный уровень при внутренней температуре T меньше \u0422min и выключает его при "
              "\u0422 больше \u0422max");
    EXPECT_EQ(g.w.list("Combo_out2").toolTip(),
              "Выход включает свой активный уровень при внутренней температуре \u0422 меньше \u0422min и выключает его "
              "при \u0422 больше \u0422max");
    EXPECT_EQ(g.w.list("Combo_out3").toolTip(), g.w.list("Combo_out2").toolTip());

    // The set point is typed before output 2 switches to mode 14. The expected tip carries "-7" in
    // both places, so the mode-14 text is built from the field's current text.
    g.w.text("Text_Tds").setText("-7");
    g.setMode(2, 14);
    EXPECT_EQ(g.w.list("Combo_out2").toolTip(),
              "Выход включает свой активный уровень при внешней температуре T меньше -7 и выключает его при \u0422 "
              "больше -7");

    // With nothing selected (index -1) the tooltip is empty. Calling output_mode_tooltip directly
    // with mode 16, one past the last mode 15, also gives an empty text.
    g.w.list("Combo_out2").setListIndex(-1);
    EXPECT_EQ(g.w.list("Combo_out2").toolTip(), "");
    EXPECT_EQ(configurator::editor::output_mode_tooltip(16, 1, "22"), "");
}

TEST(OutputModeReaction, PulseFieldOnlyInThePulseModes)
{
    GridsWindow g;
    // Output 3 goes through all sixteen modes in turn, and only these six must enable its
    // pulse-length field.
    const std::set<int> pulseModes = {3, 4, 8, 9, 10, 11};
    for (int mode = 0; mode < 16; ++mode) {
        g.setMode(3, mode);
        EXPECT_EQ(g.w.text("Text_pusle_out3").enabled(), pulseModes.count(mode) == 1) << "mode " << mode;
    }
}

TEST(OutputModeReaction, PowerUpBoxOnlyInTheUserModesAndClearedOtherwise)
{
    GridsWindow g;
    ui::CheckBox& powerUp = g.w.check("Check_state_out2");
    // Modes 1 and 2 keep the power-up box enabled and keep its value. Mode 3 disables it, resets
    // it to 0 and enables the pulse field instead.
    g.setMode(2, 1);
    EXPECT_TRUE(powerUp.enabled());
    powerUp.setValue(1);

    g.setMode(2, 2);
    EXPECT_TRUE(powerUp.enabled());
    EXPECT_EQ(powerUp.value(), 1);

    g.setMode(2, 3);
    EXPECT_FALSE(powerUp.enabled());
    EXPECT_EQ(powerUp.value(), 0);
    EXPECT_TRUE(g.w.text("Text_pusle_out2").enabled());
}

// The set-point field stays enabled while at least one output is in mode 14. Moving output 3 away
// while output 1 is still in 14 leaves it on, and it goes off only when the last one leaves.
TEST(OutputModeReaction, SetPointEnabledWhileAnyOutputIsAnExternalThermostat)
{
    GridsWindow g;
    EXPECT_FALSE(g.w.text("Text_Tds").enabled());
    g.setMode(3, 14);
    EXPECT_TRUE(g.w.text("Text_Tds").enabled());
    g.setMode(1, 14);
    g.setMode(3, 0);
    EXPECT_TRUE(g.w.text("Text_Tds").enabled());
    g.setMode(1, 12);
    EXPECT_FALSE(g.w.text("Text_Tds").enabled());
}

// The owners grid follows the same rule for mode 15. It stays visible until the last output in
// mode 15 leaves.
TEST(OutputModeReaction, VoiceOwnersShownWhileAnyOutputIsInMode15)
{
    GridsWindow g;
    ui::Grid& owners = g.grid("MSFlexGrid_active_unch");
    EXPECT_FALSE(owners.visible());
    g.setMode(1, 15);
    g.setMode(2, 15);
    EXPECT_TRUE(owners.visible());
    g.setMode(1, 0);
    EXPECT_TRUE(owners.visible());
    g.setMode(2, 3);
    EXPECT_FALSE(owners.visible());
}

// Modes 7 and 9 both keep an output's row of input marks. Leaving them for mode 0 clears only
// output 1's row and leaves output 2's marks. Returning to 7 does not bring the cleared marks
// back.
TEST(OutputModeReaction, LeavingTheInputDrivenModesClearsOnlyThatOutputsRow)
{
    GridsWindow g;
    g.setMode(1, 7);
    g.setMode(2, 9);
    g.mark("MSFlexGrid_inputs_to_out", row(1, {0, 3, 7}) + row(2, {1}));

    g.setMode(1, 9);  // still driven by inputs
    EXPECT_EQ(g.marks("MSFlexGrid_inputs_to_out"), row(1, {0, 3, 7}) + row(2, {1}));

    g.setMode(1, 0);
    EXPECT_EQ(g.marks("MSFlexGrid_inputs_to_out"), row(2, {1}));
    g.setMode(1, 7);
    EXPECT_EQ(g.marks("MSFlexGrid_inputs_to_out"), row(2, {1}));
}

}  // namespace output_modes_test
}  // namespace grids_test
