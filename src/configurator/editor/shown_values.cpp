/*
 * Turns a setting's value text, in its file form, into the words the window would show, choosing
 * the rendering by the setting's ValueKind. Numbers are parsed with the toolkit's converters, and
 * any platform::Error they raise makes the value stand as written. List indexes turn into the
 * list's entry, mark masks into a phrase naming inputs or owners, and check, cell, flag and colour
 * values into fixed words.
 */
#include "configurator/editor/shown_values.h"

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "configurator/editor/setting_controls.h"
#include "platform/error.h"
#include "platform/say.h"
#include "ui/number_text.h"

namespace configurator::editor {
namespace {

using platform::say;

// The grids whose marks stand for inputs (bit k is input k + 1); the marks
// of every other grid stand for owners (bit k is Хозяин-(k + 1)).
bool marksInputs(const Setting& s)
{
    // Membership goes by control name only.
    static const std::set<std::string> grids = {"MSFlexGrid_inputs_properties", "MSFlexGrid_inputs_to_out",
                                                "MSFlexGrid_z_o"};
    return grids.count(s.control) > 0;
}

std::string yesNo(bool yes) { return yes ? say("configurator", "да") : say("configurator", "нет"); }

std::string marks(const Setting& s, std::string_view value)
{
    std::array<bool, 8> cells;
    try {
        // Example: "5" marks bits 0 and 2, which gives numbers "1, 3" and so "входы 1, 3" or
        // "Хозяева 1, 3"; "-1" marks none.
        cells = decomposeMask(value);
    } catch (const platform::Error&) {
        // A value that is no number is shown as written.
        return std::string(value);
    }
    std::string numbers;
    int count = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (!cells[static_cast<std::size_t>(bit)])
            continue;
        // The post-increment puts a separator before every number except the first.
        numbers += (count++ ? ", " : "") + std::to_string(bit + 1);
    }
    if (marksInputs(s)) {
        if (count == 0)
            return say("configurator", "ни одного входа");
        return count == 1 ? say("configurator", "вход %1").arg(numbers) : say("configurator", "входы %1").arg(numbers);
    }
    if (count == 0)
        return say("configurator", "ни одного Хозяина");
    return count == 1 ? say("configurator", "Хозяин-%1").arg(numbers) : say("configurator", "Хозяева %1").arg(numbers);
}

std::string listEntry(const MainWindow& w, const Setting& s, std::string_view value)
{
    int index = 0;
    try {
        index = ui::number_text::toInt16(value);
    } catch (const platform::Error&) {
        return std::string(value);
    }
    const ui::List& list = w.list(s.control);
    // -1 is tested before the range check, so it reads as "не выбрано" rather than as raw text.
    if (index == -1)
        return say("configurator", "не выбрано");
    if (index < 0 || index >= list.count())
        return std::string(value);
    // An entry reads as the window shows it.
    return platform::shownInWindow("Form1", list.item(index));
}

std::string numbered(std::string_view value, const std::function<std::string(long)>& shown)
{
    try {
        return shown(ui::number_text::toInt32(value));
    } catch (const platform::Error&) {
        return std::string(value);
    }
}

}  // namespace

std::string shownValue(const MainWindow& w, const Setting& s, std::string_view value)
{
    switch (s.kind) {
    case ValueKind::Text: return std::string(value);
    case ValueKind::CellText:
        // A cell of its own holds a mark or nothing.
        return value == "v" ? yesNo(true) : value.empty() ? yesNo(false) : std::string(value);
    case ValueKind::CheckState:
        // Only 0 and 1 map to "да"/"нет"; "2" is shown as written.
        return numbered(value, [&](long v) { return v == 0 || v == 1 ? yesNo(v == 1) : std::string(value); });
    case ValueKind::EnabledFlag:
        return numbered(value, [](long v) {
            // Any nonzero number counts as enabled.
            return v ? say("configurator", "доступно").str() : say("configurator", "недоступно").str();
        });
    case ValueKind::ListIndex: return listEntry(w, s, value);
    case ValueKind::MarkMask: return marks(s, value);
    case ValueKind::Colour:
        return numbered(value, [&](long v) {
            // Only the Highlight and ButtonFace codes have words; any other colour code is shown
            // as written.
            return v == ui::color::Highlight    ? say("configurator", "подсвечено").str()
                   : v == ui::color::ButtonFace ? say("configurator", "не подсвечено").str()
                                                : std::string(value);
        });
    }
    // Reached only for a kind outside the enumerators handled above.
    return std::string(value);
}

}  // namespace configurator::editor
