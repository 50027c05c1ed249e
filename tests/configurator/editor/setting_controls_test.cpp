#include <functional>

#include "editor_fixture.h"
#include "platform/error.h"

namespace setting_controls_test {

using configurator::editor::Setting;
using configurator::editor::ValueKind;
using editor_test::StartedEditor;

// The marks of eight cells as "v" and "." in bit order.
std::string marks(const ui::Grid& grid, const Setting& s)
{
    std::string out;
    for (int bit = 0; bit < 8; ++bit) {
        auto [row, col] = configurator::editor::maskCell(s, bit);
        out += grid.marked(row, col) ? 'v' : '.';
    }
    return out;
}

std::string onOff(const ui::Control& c) { return c.enabled() ? "1" : "0"; }

// One case per kind of setting, both ways: a value given through the door
// shows in the control itself and reads back in its held form; the control
// changed directly reads through the door.
struct KindCase {
    const char* key;
    std::string applied;
    std::string held;  // what readValue gives afterwards
    std::string shown;  // the control's own state afterwards
    std::function<std::string(const configurator::editor::MainWindow&, const Setting&)> show;
    std::function<void(configurator::editor::MainWindow&)> change;  // the control changed directly
    std::string read;                                  // what readValue gives then
};

TEST_F(StartedEditor, EachKindOfSettingReachesItsControlBothWays)
{
    const KindCase cases[] = {
        {"Form1.Text_email.Text", "user@example.com", "user@example.com", "user@example.com",
         [](auto& w, auto&) { return w.text("Text_email").text(); },
         [](auto& w) { w.text("Text_email").setText("a@b"); }, "a@b"},
        {"Form1.phone(3).Text", "+380671234567", "+380671234567", "+380671234567",
         [](auto& w, auto&) { return w.text("phone(3)").text(); },
         [](auto& w) { w.text("phone(3)").setText(""); }, ""},
        {"Form1.Check_ring3.Value", "0", "0", "0",
         [](auto& w, auto&) { return std::to_string(w.check("Check_ring3").value()); },
         [](auto& w) { w.check("Check_ring3").setValue(1); }, "1"},
        {"Form1.Combo_mic.ListIndex", " +2 ", "2", "2",
         [](auto& w, auto&) { return std::to_string(w.list("Combo_mic").listIndex()); },
         [](auto& w) { w.list("Combo_mic").clear(); }, "-1"},
        {"SMS_q_Tds", "", "", "",
         [](auto& w, auto&) { return w.grid("MSFlexGrid_temperature").cell(2, 9); },
         [](auto& w) { w.grid("MSFlexGrid_temperature").setCell(2, 9, "v"); }, "v"},
        {"Form1.MSFlexGrid_z_o.Row = 2", "5", "5", "v.v.....",
         [](auto& w, auto& s) { return marks(w.grid("MSFlexGrid_z_o"), s); },
         [](auto& w) { w.grid("MSFlexGrid_z_o").setMarked(2, 7, true); }, "133"},
        {"Form1.MSFlexGrid_owner_call.Col = 1", "256", "255", "vvvvvvvv",
         [](auto& w, auto& s) { return marks(w.grid("MSFlexGrid_owner_call"), s); },
         [](auto& w) { w.grid("MSFlexGrid_owner_call").setMarked(1, 1, false); }, "254"},
        {"Form1.Label8.BackColor", "-2147483635", "-2147483635", "-2147483635",
         [](auto& w, auto&) { return std::to_string(w.label("Label8").backColor()); },
         [](auto& w) { w.label("Label8").setBackColor(ui::color::ButtonFace); }, "-2147483633"},
        // Derived settings: the enabled state, of a delay field together
        // with its unit list, and of a grid.
        {"Form1.Text_Len_alarm_delay.Enabled", "1", "1", "1 1",
         [](auto& w, auto&) { return onOff(w.text("Text_Len_alarm_delay")) + " " + onOff(w.list("Combo_del_alarm")); },
         [](auto& w) { w.text("Text_Len_alarm_delay").setEnabled(false); }, "0"},
        {"Form1.MSFlexGrid_input_oxr.Enabled", "0", "0", "0",
         [](auto& w, auto&) { return onOff(w.grid("MSFlexGrid_input_oxr")); },
         [](auto& w) { w.grid("MSFlexGrid_input_oxr").setEnabled(true); }, "1"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.key);
        const Setting& s = configurator::editor::setting(c.key);
        configurator::editor::applyValue(w, s, c.applied);
        EXPECT_EQ(c.show(w, s), c.shown);
        EXPECT_EQ(configurator::editor::readValue(w, s), c.held);
        c.change(w);
        EXPECT_EQ(configurator::editor::readValue(w, s), c.read);
    }
}

// What the file reader reports as "replaced" rests on this: the held form
// of a value, against what the window holds after its reaction.
TEST_F(StartedEditor, AssignedValuesRunTheControlsReactions)
{
    const Setting& call = configurator::editor::setting("Form1.Check_oxr_on_call.Value");
    configurator::editor::applyValue(w, call, "0");
    EXPECT_FALSE(w.list("Combo_oxr_on_long").enabled());
    configurator::editor::applyValue(w, call, "1");
    EXPECT_TRUE(w.list("Combo_oxr_on_long").enabled());

    // A mode without a power-up state clears and disables the switch.
    configurator::editor::applyValue(w, configurator::editor::setting("Form1.Check_state_out1.Value"), "1");
    configurator::editor::applyValue(w, configurator::editor::setting("Form1.Combo_out1.ListIndex"), "3");
    EXPECT_FALSE(configurator::editor::isEnabled(w, configurator::editor::setting("Form1.Check_state_out1.Value")));
    EXPECT_EQ(configurator::editor::readValue(w, configurator::editor::setting("Form1.Check_state_out1.Value")), "0");

    // The field's rule replaces a temperature that is no number.
    const Setting& tmin = configurator::editor::setting("Form1.Text_Tmin.Text");
    configurator::editor::applyValue(w, tmin, "abc");
    EXPECT_EQ(configurator::editor::valueAsHeld(tmin, "abc"), "abc");
    EXPECT_EQ(configurator::editor::readValue(w, tmin), "-30");
    EXPECT_EQ(configurator::editor::valueAsHeld(configurator::editor::setting("Form1.Text_pusle_out1.Enabled"), "1"), std::nullopt);
}

TEST_F(StartedEditor, RefusedValuesRaiseAndChangeNothing)
{
    struct Case {
        const char* key;
        const char* value;
        int error;
    } cases[] = {
        {"Form1.Check_ring1.Value", "3", platform::errc::InvalidPropertyValue},
        {"Form1.Check_ring1.Value", "yes", platform::errc::TypeMismatch},
        {"Form1.Combo_mic.ListIndex", "3", platform::errc::InvalidPropertyValue},
        {"Form1.Combo_mic.ListIndex", "-2", platform::errc::InvalidPropertyValue},
        {"Form1.Combo_mic.ListIndex", "", platform::errc::TypeMismatch},
        {"Form1.Combo_mic.ListIndex", "40000", platform::errc::Overflow},
        {"Form1.MSFlexGrid_z_o.Row = 1", "x", platform::errc::TypeMismatch},
        {"Form1.Label8.BackColor", "", platform::errc::TypeMismatch},
        {"Form1.Text_Len_alarm_delay.Enabled", "on", platform::errc::TypeMismatch},
    };
    const auto before = support::allSettings(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.value + "\"");
        const Setting& s = configurator::editor::setting(c.key);
        for (bool apply : {false, true}) {
            try {
                apply ? configurator::editor::applyValue(w, s, c.value) : configurator::editor::checkValue(w, s, c.value);
                ADD_FAILURE() << (apply ? "applied" : "passed the check");
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.number(), c.error);
            }
        }
    }
    EXPECT_EQ(support::allSettings(w), before);
}

// Every entry of the catalogue reaches an existing control of the kind its
// value needs, every cell of a mask or cell setting lies inside its grid,
// and the value read from the control assigns back to the same value.
TEST_F(StartedEditor, EveryCatalogueEntryReachesAControlOfItsKind)
{
    for (const Setting& s : configurator::editor::catalogue()) {
        SCOPED_TRACE(s.key);
        ASSERT_NO_THROW(configurator::editor::controlOf(w, s));
        const ui::Control& control = configurator::editor::controlOf(w, s);
        if (auto kind = configurator::editor::controlKind(s.kind)) {
            EXPECT_EQ(control.kind(), *kind);
        }
        if (s.kind == ValueKind::MarkMask || s.kind == ValueKind::CellText) {
            const ui::Grid& grid = w.grid(s.control);
            for (int bit = 0; bit < (s.kind == ValueKind::MarkMask ? 8 : 1); ++bit) {
                auto [row, col] = s.kind == ValueKind::MarkMask ? configurator::editor::maskCell(s, bit) : std::pair(s.row, s.col);
                EXPECT_TRUE(row < grid.rows() && col < grid.cols()) << "cell " << row << ", " << col;
            }
        }
        if (!s.partner.empty()) {
            EXPECT_TRUE(w.form1.has(s.partner)) << s.partner;
        }
        const std::string value = configurator::editor::readValue(w, s);
        configurator::editor::applyValue(w, s, value);
        EXPECT_EQ(configurator::editor::readValue(w, s), value);
    }
}

TEST(MaskDecomposition, FollowsTheFileFormatsArithmetic)
{
    struct Case {
        const char* value;
        unsigned cells;  // bit k: cell of bit k marked
    } cases[] = {{"0", 0}, {"1", 1}, {"5", 5}, {"128", 128}, {"255", 255}, {"256", 255}, {"-1", 0},
                 {"300", 0xFF}, {" 7 ", 7}, {"2.5", 2}, {"3.5", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto cells = configurator::editor::decomposeMask(c.value);
        unsigned got = 0;
        for (int bit = 0; bit < 8; ++bit)
            got |= cells[bit] ? 1u << bit : 0u;
        EXPECT_EQ(got, c.cells);
    }
}

}  // namespace setting_controls_test
