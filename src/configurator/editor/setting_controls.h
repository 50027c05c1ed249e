#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/main_window.h"

// The one door between the settings and the window's controls. Every
// setting's value is read from its control and assigned to it here, for
// the image, the configuration file and the comparisons alike; nothing else
// turns a setting into a control or a control into a setting.
//
// A value is text in the form the configuration file writes it: the text
// of a field or a cell, "0"/"1" for a check state or an enabled flag, the
// list index (-1 for none), a mark mask in decimal, the colour code.
namespace configurator::editor {

// The kind of control that holds a value of this kind; an enabled flag may
// belong to any control.
std::optional<ui::Kind> controlKind(ValueKind kind);
// The setting's control. Raises std::out_of_range when the window has no
// such control or one of another kind.
ui::Control& controlOf(const MainWindow& w, const Setting& s);

// The value the setting holds now.
std::string readValue(const MainWindow& w, const Setting& s);

// Gives the setting a value through its control's own entry point, so that
// the control reacts as to a user's edit: a text field runs its rule, a
// list its selection, a check box its click. Grid cells, enabled flags and
// colours are set without any reaction; an enabled flag also enables its
// partner. Numbers convert as the toolkit converts text
// (ui/number_text.h), a mark mask as decomposeMask. Raises platform::Error
// for a value that is no number or that the control refuses; nothing
// changes then.
void applyValue(MainWindow& w, const Setting& s, std::string_view value);
// Raises what applyValue would raise for this value, changing nothing.
void checkValue(const MainWindow& w, const Setting& s, std::string_view value);
// What readValue reports after applyValue gave the setting this value, as
// long as no reaction changed it since ("+1" selects entry 1 and reads
// "1"); nothing for an enabled flag, which the window derives itself.
std::optional<std::string> valueAsHeld(const Setting& s, std::string_view value);

// What the setting's control takes, in the user's words: "номер пункта
// списка от 0 до 2", "любой текст", ...
std::string allowedValues(const MainWindow& w, const Setting& s);

// Whether the setting's control takes input now.
bool isEnabled(const MainWindow& w, const Setting& s);

// Mark masks: 0 to 255, bit k set when its cell holds exactly "v".
int readMask(const MainWindow& w, const Setting& s);
// Writes all eight cells ("v" or empty), highest bit first; no reaction runs.
void writeMask(MainWindow& w, const Setting& s, int mask);

// The cells a mark mask's text marks, bit 0 first, decomposed from the
// highest bit down as the configuration file defines it (256 marks all
// eight, -1 none): a cell is marked when the remaining value divided by its
// bit's weight is positive. Raises platform::Error when the text is no number.
std::array<bool, 8> decomposeMask(std::string_view value);

}  // namespace configurator::editor
