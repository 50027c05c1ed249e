// The wiring diagram: slot pictures and tooltips, and the board layouts.
#include "grids_fixture.h"

namespace grids_test {
namespace wiring_diagram_test {

// Fixture around one GridsWindow with the default separator; each test gets a fresh one.
class WiringDiagram : public ::testing::Test {
protected:
    // drawingOf and shown read the same property. The two names only tell source pictures, whose
    // drawing gets copied, from the slots on the board.
    std::string drawingOf(const std::string& source) { return g.w.picture(source).picture(); }
    std::string shown(const std::string& slot) { return g.w.picture(slot).picture(); }
    std::string tip(const std::string& slot) { return g.w.picture(slot).toolTip(); }

    GridsWindow g;
};

TEST_F(WiringDiagram, InputSlotsShowTheContactOfInputsInUse)
{
    // row(n, {0}) marks column 0 of row n, which puts input n in use: inputs 1, 3 and 4 here, with
    // input 2 left out.
    g.mark("MSFlexGrid_inputs_properties", row(1, {0}) + row(3, {0}) + row(4, {0}));
    g.w.list("Check_zero1").setListIndex(0);
    // Input 2 gets a type but stays out of use, so its slot must still show the empty picture.
    g.w.list("Check_zero2").setListIndex(1);  // not in use: its type does not matter
    g.w.list("Check_zero3").setListIndex(1);
    // Index -1 means no item is selected.
    g.w.list("Check_zero4").setListIndex(-1);  // no type chosen counts as "closes"

    const std::string opens = R"(Вход нарушен при размыкании контактов - "обрыв" нуля)";
    const std::string closes = R"(Вход нарушен при замыкании контактов - "появление" нуля)";
    EXPECT_EQ(shown("Picture_z1"), drawingOf("Picture1_obr_gnd"));
    EXPECT_EQ(tip("Picture_z1"), opens);
    EXPECT_EQ(shown("Picture_z2"), drawingOf("Picture_empty"));
    EXPECT_EQ(tip("Picture_z2"), "Мониторинг входа выключен");
    EXPECT_EQ(shown("Picture_z3"), drawingOf("Picture1_poyav_gnd"));
    EXPECT_EQ(tip("Picture_z3"), closes);
    EXPECT_EQ(shown("Picture_z4"), drawingOf("Picture1_poyav_gnd"));

    // Changing the type redraws the slot without another call.
    g.w.list("Check_zero3").setListIndex(0);  // a type change redraws
    EXPECT_EQ(shown("Picture_z3"), drawingOf("Picture1_obr_gnd"));
    EXPECT_EQ(tip("Picture_z3"), opens);
}

TEST_F(WiringDiagram, OutputSlotsShowLedInMode5AndRelayOtherwise)
{
    // setMode(output, mode). Outputs 1 and 2 in mode 5 get the LED drawing; output 3 in mode 6
    // gets the relay drawing.
    g.setMode(1, 5);
    g.setMode(2, 5);
    g.setMode(3, 6);
    const std::string led =
        R"(Активный уровень выхода "минус", резистор для светодиода от 500 Ом и выше, +V  - выше +3В)";
    const std::string relay = R"(Активный уровень выхода "минус", +V  - зависит от реле, ток до 0.3А)";
    EXPECT_EQ(shown("Picture_out1"), drawingOf("Picture_diod_plus"));
    EXPECT_EQ(tip("Picture_out1"), led);
    EXPECT_EQ(shown("Picture_out2"), drawingOf("Picture_diod_plus"));
    EXPECT_EQ(shown("Picture_out3"), drawingOf("Picture_rele_plus"));
    EXPECT_EQ(tip("Picture_out3"), relay);
}

TEST_F(WiringDiagram, GroundSlotsKeepTheirPicturesAndGetTheirTooltips)
{
    // Snapshot taken before sxema runs, to show that the call only sets the ground tooltips and
    // keeps these drawings.
    const std::string supply = shown("Picture_12v"), ground1 = shown("Picture_gnd1");
    configurator::editor::sxema(g.w);
    EXPECT_EQ(shown("Picture_12v"), supply);
    EXPECT_EQ(shown("Picture_gnd1"), ground1);
    EXPECT_EQ(tip("Picture_gnd1"), "Корпус, к минусу внешенего источника питания");
    EXPECT_EQ(tip("Picture_gnd2"), "Корпус, используется для шлейфов");
}

TEST(WiringDiagramSupply, TooltipCarriesTheThresholdWithTheRegionalSeparator)
{
    struct Case {
        const char* separator;
        bool inUse;
        int type;
        const char* threshold;
        std::string tip;
    };
    // The thresholds are in tenths of a volt: "130" shows as +13.0V, and "106" with a comma
    // separator as +10,6V. Type 0 gives the "повышении" wording and type 1 the "понижении"
    // wording, the latter with two blanks before the quote. An input out of use ignores both type
    // and threshold.
    const Case cases[] = {
        {".", true, 0, "130", R"(Внешнее питание +12В, вход нарушен при "повышении" питания выше +13.0V)"},
        {",", true, 1, "106", R"(Внешнее питание +12В, вход нарушен при  "понижении" питания ниже +10,6V)"},
        {",", true, 0, "5", R"(Внешнее питание +12В, вход нарушен при "повышении" питания выше +0,5V)"},
        {".", false, 1, "130", "Внешнее питание +12В, мониторинг этого входа выключен"},
    };
    for (const Case& c : cases) {
        // A fresh window per case, since the separator is given at construction.
        GridsWindow g(c.separator);
        g.w.text("Text_lev_12v").setText(c.threshold);
        if (c.inUse)
            g.mark("MSFlexGrid_inputs_properties", row(8, {0}));
        // The list selection comes last because it triggers the redraw; the threshold and the
        // in-use mark must already be set by then.
        g.w.list("Check_zero8").setListIndex(c.type);  // redraws
        EXPECT_EQ(g.w.picture("Picture_12v").toolTip(), c.tip);
    }
}

// Everything the board type moves or fills.
struct BoardView {
    // Every cell of the pins grid in row-major order, then the row heights, column widths, slot
    // places and board-drawing visibilities.
    std::vector<std::string> pinCells;
    std::vector<int> colWidths, rowHeights;
    std::vector<ui::Rect> places;
    std::vector<bool> visible;
    // The defaulted comparison checks every member, so one EXPECT_EQ compares the whole layout.
    bool operator==(const BoardView&) const = default;
};

// The eleven slot pictures whose position depends on the board type.
const char* const MovedPictures[] = {"Picture_12v", "Picture_gnd1", "Picture_z1",   "Picture_z2",
                                     "Picture_z3",  "Picture_z4",   "Picture_gnd2", "Picture_out1",
                                     "Picture_out2", "Picture_out3", "Picture_dallas"};

BoardView viewOf(GridsWindow& g)
{
    BoardView v;
    ui::Grid& pins = g.grid("MSFlexGrid_pins");
    for (int r = 0; r < pins.rows(); ++r) {
        v.rowHeights.push_back(pins.rowHeight(r));
        for (int c = 0; c < pins.cols(); ++c)
            v.pinCells.push_back(pins.cell(r, c));
    }
    for (int c = 0; c < pins.cols(); ++c)
        v.colWidths.push_back(pins.colWidth(c));
    for (const char* name : MovedPictures)
        v.places.push_back(g.w.picture(name).place());
    // Visibility of the three board drawings, always in this order, so two views can be compared
    // element by element.
    for (const char* name : {"Picture_vyr_q", "Picture_vyr_qn", "Picture_vyr_qn_termo"})
        v.visible.push_back(g.w.picture(name).visible());
    return v;
}

TEST(BoardLayout, BoardQMatchesTheWindowDesignAndCountsPinsFromTheBottom)
{
    GridsWindow g;
    ui::Grid& pins = g.grid("MSFlexGrid_pins");
    // Pins count from the bottom: row 11 is pin 1 and row 2 is pin 10.
    EXPECT_EQ(pins.cell(2, 0), "10");
    EXPECT_EQ(pins.cell(11, 0), "1");
    EXPECT_EQ(pins.cell(11, 1), " питание +12В (вход8)");
    EXPECT_EQ(pins.cell(2, 1), "  выход3");
    // Row 1 is 1 unit high and row 2 is 480, as the window design sets them.
    EXPECT_EQ(pins.rowHeight(1), 1);
    EXPECT_EQ(pins.rowHeight(2), 480);
    // On board Q each slot sits exactly where the window design places it.
    for (const char* name : MovedPictures)
        EXPECT_EQ(g.w.picture(name).place(), g.w.picture(name).design().place) << name;
    EXPECT_TRUE(g.w.picture("Picture_vyr_q").visible());
    EXPECT_FALSE(g.w.picture("Picture_vyr_qn").visible());
}

TEST(BoardLayout, BoardQnCountsFromTheTopAndBackToQRestoresTheDesign)
{
    GridsWindow g;
    const BoardView design = viewOf(g);
    bool eventsRan = false;
    // A zero-delay call posted before the switch; seeing it run shows that pending events get
    // processed during userSelect.
    g.loop.callLater(0, [&] { eventsRan = true; });

    g.w.list("Combo_vyr_type").userSelect(1);

    EXPECT_TRUE(eventsRan);
    ui::Grid& pins = g.grid("MSFlexGrid_pins");
    // On board Qn the numbering is reversed: row 2 is pin 1, and the pin texts swap rows with it.
    EXPECT_EQ(pins.cell(2, 0), "1");
    EXPECT_EQ(pins.cell(11, 0), "10");
    EXPECT_EQ(pins.cell(2, 1), " питание +12В (вход8)");
    EXPECT_EQ(pins.cell(11, 1), "  выход3");
    // Sample positions after the move, all in window units.
    EXPECT_EQ(g.w.picture("Picture_12v").place().top, 1320);
    EXPECT_EQ(g.w.picture("Picture_z1").place().top, 2280);
    EXPECT_EQ(g.w.picture("Picture_out3").place().top, 5640);
    EXPECT_EQ(g.w.picture("Picture_dallas").place().left, 120);
    EXPECT_FALSE(g.w.picture("Picture_vyr_q").visible());
    EXPECT_TRUE(g.w.picture("Picture_vyr_qn").visible());
    EXPECT_TRUE(g.w.picture("Picture_vyr_qn_termo").visible());

    // Switching back must restore every cell, size, place and visibility captured in design.
    g.w.list("Combo_vyr_type").userSelect(0);
    EXPECT_EQ(viewOf(g), design);
}

}  // namespace wiring_diagram_test
}  // namespace grids_test
