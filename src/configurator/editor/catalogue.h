#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace configurator::editor {

// Factory values of the web server settings: an operator's access point
// name and the fixed address of the server that receives the reports.
inline constexpr const char* kDefaultAccessPoint = "internet";
inline constexpr const char* kDefaultServerAddress = "192.0.2.10";

// The kinds of setting values, as the configuration file names them.
enum class ValueKind { Text, CheckState, ListIndex, EnabledFlag, MarkMask, CellText, Colour };

// One setting: its key and where its value lives in the window. This table
// is the one place that knows it; setting_controls.h reads and assigns the
// values through it for images, files and comparisons.
struct Setting {
    std::string key;      // SettingKey, e.g. "Form1.MSFlexGrid_z_o.Row = 1"
    ValueKind kind;
    std::string control;  // control name, e.g. "Text_pin", "phone(9)", "MSFlexGrid_z_o", "Label8"
    // Mark masks: bit k is cell (line, firstCell + k) of a row key, or
    // cell (firstCell + k, line) of a column key.
    bool isRow = false;
    int line = 0;
    int firstCell = 0;
    // Cell text: the cell.
    int row = 0, col = 0;
    // Enabled flags: a control that is enabled together with this one.
    std::string partner;
    // Line of the configuration file (1 to 198), 0 when the file has none.
    int fileLine = 0;
    // The factory value, written as the configuration file writes it.
    std::string defaultValue;
};

// Every setting: first the 198 of the configuration file in file order,
// then those the file does not carry.
const std::vector<Setting>& catalogue();
// The setting with that exact key, or nullptr.
const Setting* findSetting(std::string_view key);
// The setting with that exact key; raises std::out_of_range for a key the
// catalogue does not hold.
const Setting& setting(std::string_view key);

// Whether the window derives the setting from others, so that no person
// sets it: every enabled flag follows its control's setting (a pulse field
// its output's mode, a delay field the input properties) and changes with it.
inline bool derivedByWindow(const Setting& s) { return s.kind == ValueKind::EnabledFlag; }

// The grid cell that holds bit k of a mark-mask setting.
std::pair<int, int> maskCell(const Setting& s, int bit);

}  // namespace configurator::editor
