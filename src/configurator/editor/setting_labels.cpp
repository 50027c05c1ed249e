/*
 * Builds the name a setting goes by for the user out of the captions, grid cells and labels the
 * window shows at the moment of the call. settingLabel takes the caption of the tab that holds the
 * setting's control, then asks a Labeller for the item part. The Labeller picks that part from the
 * setting's kind: grid settings go by grid name and line, and other controls go by name prefix or
 * by a fixed table, falling back to the bare control name. join passes each part through
 * shownInWindow and tidy and skips the empty ones, so a missing label or tab just drops out of the
 * " / "-separated result.
 */
#include "configurator/editor/setting_labels.h"

#include "configurator/editor/form1_controls.h"
#include "platform/say.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <regex>

namespace configurator::editor {
namespace {

using platform::say;

// The labels over the columns of the input properties grid, column 0 to 13.
constexpr const char* PropertyHeadingLabels[] = {"Label11", "Label12", "Label13", "Label14", "Label16",
                                                 "Label17", "Label25", "Label26", "Label30", "Label32",
                                                 "Label31", "Label34", "Label4",  "Label36"};

// Turns every run of space, tab, CR or LF into one space, then trims both ends; a text of nothing
// but blanks gives "". Example: "  Фильтр,\r\n *10 мс " gives "Фильтр, *10 мс".
std::string tidy(const std::string& text)
{
    static const std::regex blanks("[ \\t\\r\\n]+");
    std::string t = std::regex_replace(text, blanks, " ");
    auto first = t.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    // first is not npos here, so find_last_not_of finds a non-space at or after first, and the
    // length counts both ends.
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

// Each part is first rendered as Form1 shows it and then tidied, and a part left empty is skipped,
// so no separator is doubled or leading: {"", "вход 3", "x"} gives "вход 3 / x".
std::string join(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& p : parts) {
        // A caption of the window reads as the window shows it.
        std::string t = tidy(platform::shownInWindow("Form1", p));
        if (t.empty())
            continue;
        out += (out.empty() ? "" : " / ") + t;
    }
    return out;
}

// The number at the end of a control name: "Check_ring3" and "phone(3)" give 3.
int trailingNumber(const std::string& name)
{
    std::smatch m;
    // A name with no trailing digits, such as "Text_pin", gives 0; "Text_f_12" gives 12.
    static const std::regex number("([0-9]+)\\)?$");
    return std::regex_search(name, m, number) ? std::stoi(m[1]) : 0;
}

// Holds a reference to the window, so it must not outlive it; settingLabel builds a fresh one for
// each call.
class Labeller {
public:
    explicit Labeller(const MainWindow& w) : w_(w) {}

    std::string label(const std::string& name) const
    {
        const ui::Control* c = w_.form1.find(name);
        // A missing control, or one that is not a Label, gives "", which join then drops, so a
        // wrong name does not raise.
        return c && c->kind() == ui::Kind::Label ? w_.label(name).caption() : "";
    }
    // This overload goes straight to the handle's label with no kind check.
    std::string label(ui::Handle<ui::Label> handle) const { return w_.form1[handle].caption(); }
    std::string owner(int n) const { return label(ui::indexed("Label_owner", n)); }
    // Numbers are shown as passed; callers turn zero-based indexes into the one-based numbers the
    // user sees.
    std::string input(int n) const { return say("configurator", "вход %1").arg(n); }
    std::string output(int n) const { return say("configurator", "выход %1").arg(n); }
    std::string cell(const std::string& grid, int row, int col) const
    {
        const ui::Grid& g = w_.grid(grid);
        // A row or column past the grid's size gives "" instead of reading outside it.
        return row < g.rows() && col < g.cols() ? g.cell(row, col) : "";
    }

    // The control's own part of the label, without its tab.
    std::string item(const Setting& s) const
    {
        const std::string& c = s.control;
        const int n = trailingNumber(c);
        // Grid kinds are labelled by grid and line whatever the control name, so they never reach
        // the prefix checks.
        if (s.kind == ValueKind::MarkMask || s.kind == ValueKind::CellText)
            return gridItem(s);
        if (s.kind == ValueKind::EnabledFlag)
            return join({itemOfControl(c, n), say("configurator", "доступно").str()});
        return itemOfControl(c, n);
    }

private:
    std::string itemOfControl(const std::string& c, int n) const
    {
        // rfind from position 0 matches only at the start, so this is a prefix test.
        auto starts = [&](const char* stem) { return c.rfind(stem, 0) == 0; };
        if (starts("Check_state_out"))
            return join({output(n), w_.check(c).caption()});
        const ui::Control* control = w_.form1.find(c);
        // The order of checks matters: any check box with a non-empty caption returns that caption
        // here. The Check_ring, Check_sms and Check_zero texts below therefore apply only when the
        // caption is empty or the control is of another kind.
        if (control && control->kind() == ui::Kind::CheckBox && !w_.check(c).caption().empty())
            return w_.check(c).caption();
        if (c == "Label8")
            return join({label(form1::Label8), say("configurator", "подсветка").str()});
        if (starts("phone(")) {
            if (n >= 1 && n <= 8)
                return join({owner(n), say("configurator", "номер телефона").str()});
            // "phone(0)" and a bare "phone(" (n is 0) take Label37; any number past 8 takes the
            // e-mail service text.
            return n == 0 ? label(form1::Label37) : say("configurator", "номер e-mail сервиса").str();
        }
        if (starts("Check_ring"))
            return join({owner(n), say("configurator", "Звонок").str()});
        if (starts("Check_sms"))
            return join({owner(n), "SMS"});
        if (starts("Combo_sms"))
            return join({owner(n), say("configurator", "тип SMS").str()});
        if (starts("Text_z(")) {
            // Names 0 to 7 are inputs 1 to 8, and 8 upward are outputs: Text_z(8) gives "выход 1",
            // Text_z(10) gives "выход 3".
            return n < 8 ? join({input(n + 1), label(form1::Label33)}) : join({output(n - 7), label(form1::Label33)});
        }
        if (starts("Check_zero"))
            return join({input(n), label(form1::Label24)});
        if (starts("Text_f_"))
            return join({input(n), label(form1::Label27)});
        if (starts("Text_short"))
            return join({input(n), label(form1::Label3)});
        if (starts("Combo_out"))
            return join({output(n), say("configurator", "режим").str()});
        if (starts("Text_pusle_out"))
            return join({output(n), label(form1::Label44)});
        if (starts("Check_invert_out"))
            return join({output(n), label(form1::Label59)});
        if (starts("Check_oxr_on_") || starts("Combo_oxr_on_") || starts("Check_oxr_of_") || starts("Combo_oxr_of_")) {
            const bool on = c.find("_on_") != std::string::npos;
            // "sms" in the name is tested before "long". For example, "Combo_oxr_on_long" gives
            // "Постановка на охрану / длина звонка", and a name with neither word gives "ЗВОНОК".
            const std::string way = c.find("sms") != std::string::npos    ? "SMS"
                                    : c.find("long") != std::string::npos ? say("configurator", "длина звонка").str()
                                                                          : say("configurator", "ЗВОНОК").str();
            const std::string what =
                on ? say("configurator", "Постановка на охрану").str() : say("configurator", "Снятие с охраны").str();
            return join({what, way});
        }
        // Built once on first use; each entry takes the Labeller, so it reads the window's current
        // captions on every call.
        static const std::map<std::string, std::function<std::string(const Labeller&)>> fixed = {
            {"Text_status_timeout", [](const Labeller& l) { return l.label(form1::Label40); }},
            {"Text_balance", [](const Labeller& l) { return l.label(form1::Label57); }},
            {"Text_charge2", [](const Labeller& l) { return l.label(form1::Label21); }},
            {"Text_charge1", [](const Labeller& l) { return l.label(form1::Label20); }},
            {"Text_pin", [](const Labeller& l) { return l.label(form1::Label_pin); }},
            {"Text_email", [](const Labeller&) { return std::string("E-MAIL"); }},
            {"Text_topic", [](const Labeller&) { return say("configurator", "ТЕМА").str(); }},
            {"Text_power_save", [](const Labeller& l) { return l.label(form1::Label_power_save); }},
            {"Text_Tmin", [](const Labeller& l) { return join({l.label(form1::Label_temp_inside), "Tmin"}); }},
            {"Text_Tmax", [](const Labeller& l) { return join({l.label(form1::Label_temp_inside), "Tmax"}); }},
            {"Text_Tfiltr",
             [](const Labeller& l) {
                 return join({l.label(form1::Label_temp_inside), say("configurator", "фильтр*5c").str()});
             }},
            {"Text_DS_Tmin", [](const Labeller& l) { return join({l.label(form1::Label_temp_outside), "Tmin"}); }},
            {"Text_DS_Tmax", [](const Labeller& l) { return join({l.label(form1::Label_temp_outside), "Tmax"}); }},
            {"Text_DS_Tfiltr",
             [](const Labeller& l) {
                 return join({l.label(form1::Label_temp_outside), say("configurator", "фильтр*5c").str()});
             }},
            {"Text_Tds",
             [](const Labeller& l) {
                 return join({l.label(form1::Label_temp_outside), say("configurator", "термостат").str()});
             }},
            {"Text_lev_z6",
             [](const Labeller& l) { return join({l.input(6), say("configurator", "порог, *0.1 В").str()}); }},
            {"Text_lev_12v",
             [](const Labeller& l) { return join({l.input(8), say("configurator", "порог, *0.1 В").str()}); }},
            {"Text_lev_low_batt",
             [](const Labeller& l) {
                 return join({l.label(form1::Label_battery_low_sms), l.label(form1::Label_low_batt)});
             }},
            {"Text_len_beep", [](const Labeller& l) { return l.label(form1::Label8); }},
            {"Combo_short_beep",
             [](const Labeller&) { return say("configurator", "короткий сигнал Сирены, с").str(); }},
            {"Text_Len_alarm_delay", [](const Labeller&) { return say("configurator", "задержка тревоги").str(); }},
            {"Combo_del_alarm", [](const Labeller&) { return say("configurator", "задержка тревоги, сек/мин").str(); }},
            {"Text_Len_Oxrana_delay", [](const Labeller&) { return say("configurator", "задержка охраны").str(); }},
            {"Combo_del_oxrana", [](const Labeller&) { return say("configurator", "задержка охраны, сек/мин").str(); }},
            {"Combo_mic", [](const Labeller& l) { return l.label(form1::Label_mic); }},
            {"Combo_auto_oxrana_on",
             [](const Labeller&) { return say("configurator", "Автопостановка на охрану").str(); }},
            {"Text_gprs_period", [](const Labeller& l) { return l.label(form1::Label_gprs_period); }},
            {"Text_apn_sim1", [](const Labeller& l) { return l.cell("MSFlexGrid_gprs_label", 0, 0); }},
            {"Text_ip", [](const Labeller& l) { return l.cell("MSFlexGrid_gprs_label", 1, 0); }},
            {"MSFlexGrid_input_oxr", [](const Labeller& l) { return l.label(form1::Label29); }},
            {"Text_port", [](const Labeller& l) { return l.cell("MSFlexGrid_gprs_label", 2, 0); }},
        };
        auto found = fixed.find(c);
        // A control known to none of the rules above is named by its own control name.
        return found != fixed.end() ? found->second(*this) : c;
    }

    std::string gridItem(const Setting& s) const
    {
        const std::string& g = s.control;
        if (s.kind == ValueKind::CellText)
            return join({cell(g, s.row, 0), cell(g, 0, s.col)});
        if (g == "MSFlexGrid_inputs_properties") {
            // A line outside 0 to 13 has no heading label to read.
            const char* heading = s.line >= 0 && s.line < 14 ? PropertyHeadingLabels[s.line] : "";
            return join({say("configurator", "свойства входов").str(), label(heading)});
        }
        if (g == "MSFlexGrid_z_o")
            return join({owner(s.line), label(form1::Label52)});
        if (g == "MSFlexGrid_call_to_owner" || g == "MSFlexGrid_sms_to_owner")
            return join({label(form1::Label_call_oxr), say("configurator", "Хозяин-%1").arg(s.line),
                         label(g == "MSFlexGrid_call_to_owner" ? "Label46" : "Label47")});
        if (g == "MSFlexGrid_inputs_to_out")
            return join({output(s.line), say("configurator", "входы").str()});
        if (g == "MSFlexGrid_sms_command")
            return label(form1::Label18);
        if (g == "MSFlexGrid_active_unch")
            return say("configurator", "Хозяева, включающие выход звонком").str();
        static const std::map<std::string, const char*> noticeLabels = {
            {"MSFlexGrid_input_oxr", "Label29"}, {"MSFlexGrid_dtmf_oxr", "Label48"}, {"MSFlexGrid_sms_oxr", "Label49"}};
        // Only these three grids carry a grid label; any other grid is named by its heading alone.
        const std::string grid = noticeLabels.count(g) ? label(noticeLabels.at(g)) : "";
        // A row setting takes its heading from column 0 of its row, and a column setting takes it
        // from row 0 of its column.
        const std::string heading = s.isRow ? cell(g, s.line, 0) : cell(g, 0, s.line);
        return join({grid, heading});
    }

    const MainWindow& w_;
};

}  // namespace

std::string settingLabel(const MainWindow& w, const Setting& s)
{
    Labeller l(w);
    std::string tab;
    // The tab caption is used only when the control exists and its design tab index lies inside
    // the tab count; otherwise the label is the item part alone.
    if (const ui::Control* c = w.form1.find(s.control); c && c->design().tab >= 0 && c->design().tab < w.tabs().count())
        tab = w.tabs().caption(c->design().tab);
    return join({tab, l.item(s)});
}

}  // namespace configurator::editor
