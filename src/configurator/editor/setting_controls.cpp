/*
 * Ties each Setting to the window control that holds it and moves its value to and from text
 * according to its ValueKind. controlOf finds the control by name and, where the kind demands one,
 * checks its control kind. readValue and applyValue turn a control's state into text and back.
 * checkValue rejects out-of-range values without touching the window, and valueAsHeld gives a
 * value's normalized text. Mark masks pack eight grid cells, chosen by maskCell, into bits 0 to 7.
 */
#include "configurator/editor/setting_controls.h"

#include <cmath>
#include <stdexcept>

#include "platform/error.h"
#include "platform/say.h"
#include "ui/number_text.h"

namespace configurator::editor {
namespace {

namespace number = ui::number_text;

// The one failure checkValue raises itself: platform::Error with InvalidPropertyValue.
[[noreturn]] void refuse() { throw platform::Error(platform::errc::InvalidPropertyValue); }

// Rebuilds a mask from decomposeMask's eight cells, so "5" gives 5 and "-1" gives 0.
int maskOf(std::string_view value)
{
    const auto cells = decomposeMask(value);
    int mask = 0;
    for (int bit = 0; bit < 8; ++bit)
        mask |= cells[bit] ? 1 << bit : 0;
    return mask;
}

}  // namespace

// EnabledFlag has no control kind, since it applies to any control; returning nullopt makes
// controlOf skip the kind check.
std::optional<ui::Kind> controlKind(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Text: return ui::Kind::TextField;
    case ValueKind::CheckState: return ui::Kind::CheckBox;
    case ValueKind::ListIndex: return ui::Kind::List;
    case ValueKind::MarkMask:
    case ValueKind::CellText: return ui::Kind::Grid;
    case ValueKind::Colour: return ui::Kind::Label;
    case ValueKind::EnabledFlag: break;
    }
    return std::nullopt;
}

// Throws std::out_of_range, naming the control and the setting's key, when the control is missing
// or of the wrong kind.
ui::Control& controlOf(const MainWindow& w, const Setting& s)
{
    ui::Control* c = w.form1.find(s.control);
    if (!c)
        throw std::out_of_range("no control " + s.control + " for " + s.key);
    if (auto kind = controlKind(s.kind); kind && c->kind() != *kind)
        throw std::out_of_range("control " + s.control + " of another kind for " + s.key);
    return *c;
}

std::string readValue(const MainWindow& w, const Setting& s)
{
    switch (s.kind) {
    case ValueKind::Text: return w.text(s.control).text();
    case ValueKind::CheckState: return std::to_string(w.check(s.control).value());
    case ValueKind::ListIndex: return std::to_string(w.list(s.control).listIndex());
    // Goes through controlOf, so any kind of control can be read this way.
    case ValueKind::EnabledFlag: return isEnabled(w, s) ? "1" : "0";
    case ValueKind::MarkMask: return std::to_string(readMask(w, s));
    case ValueKind::CellText: return w.grid(s.control).cell(s.row, s.col);
    case ValueKind::Colour: return std::to_string(w.label(s.control).backColor());
    }
    return {};
}

void applyValue(MainWindow& w, const Setting& s, std::string_view value)
{
    switch (s.kind) {
    case ValueKind::Text: w.text(s.control).setText(std::string(value)); return;
    // No range check is made here; checkValue holds the ranges.
    case ValueKind::CheckState: w.check(s.control).setValue(number::toInt16(value)); return;
    case ValueKind::ListIndex: w.list(s.control).setListIndex(number::toInt16(value)); return;
    case ValueKind::EnabledFlag: {
        const bool on = number::toTruth(value);
        controlOf(w, s).setEnabled(on);
        // A partner control, when named, follows the same flag.
        if (!s.partner.empty())
            w.form1.find(s.partner)->setEnabled(on);
        return;
    }
    case ValueKind::MarkMask: writeMask(w, s, maskOf(value)); return;
    case ValueKind::CellText: w.grid(s.control).setCell(s.row, s.col, std::string(value)); return;
    case ValueKind::Colour: w.label(s.control).setBackColor(number::toInt32(value)); return;
    }
}

// Text kinds accept anything, and check states (0 to 2) and list indices (-1 to count-1) are
// range-checked. The other kinds are only converted, with the result discarded, so only the
// conversion can reject them.
void checkValue(const MainWindow& w, const Setting& s, std::string_view value)
{
    switch (s.kind) {
    case ValueKind::Text:
    case ValueKind::CellText: return;
    case ValueKind::CheckState: {
        const int v = number::toInt16(value);
        if (v < 0 || v > 2)
            refuse();
        return;
    }
    case ValueKind::ListIndex: {
        const int v = number::toInt16(value);
        // -1 means no selection, so a list of 16 entries takes -1 to 15.
        if (v < -1 || v >= w.list(s.control).count())
            refuse();
        return;
    }
    case ValueKind::EnabledFlag: number::toTruth(value); return;
    case ValueKind::MarkMask: decomposeMask(value); return;
    case ValueKind::Colour: number::toInt32(value); return;
    }
}

// EnabledFlag has no held text; the other kinds come back normalized, so a mask of "-1" is held as
// "0".
std::optional<std::string> valueAsHeld(const Setting& s, std::string_view value)
{
    switch (s.kind) {
    case ValueKind::Text:
    case ValueKind::CellText: return std::string(value);
    case ValueKind::CheckState:
    case ValueKind::ListIndex: return std::to_string(number::toInt16(value));
    case ValueKind::Colour: return std::to_string(number::toInt32(value));
    case ValueKind::MarkMask: return std::to_string(maskOf(value));
    case ValueKind::EnabledFlag: return std::nullopt;
    }
    return std::nullopt;
}

std::string allowedValues(const MainWindow& w, const Setting& s)
{
    switch (s.kind) {
    case ValueKind::CheckState: return platform::say("configurator", "1 (отмечено) или 0 (не отмечено)");
    case ValueKind::ListIndex:
        // A 16-entry list is described as 0 to 15.
        return platform::say("configurator", "номер пункта списка от 0 до %1").arg(w.list(s.control).count() - 1);
    case ValueKind::EnabledFlag: return platform::say("configurator", "число, 1 (доступно) или 0 (недоступно)");
    case ValueKind::MarkMask:
        return platform::say("configurator", "число от 0 до 255, по биту на каждую из восьми клеток таблицы");
    case ValueKind::Colour:
        return platform::say("configurator", "%1 (подсвечено) или %2 (не подсвечено)")
            .arg(ui::color::Highlight)
            .arg(ui::color::ButtonFace);
    case ValueKind::Text:
    case ValueKind::CellText: break;
    }
    return platform::say("configurator", "любой текст");
}

bool isEnabled(const MainWindow& w, const Setting& s) { return controlOf(w, s).enabled(); }

// Bit i is set when the cell that maskCell gives for i is marked.
int readMask(const MainWindow& w, const Setting& s)
{
    const ui::Grid& grid = w.grid(s.control);
    int mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        auto [row, col] = maskCell(s, bit);
        if (grid.marked(row, col))
            mask |= 1 << bit;
    }
    return mask;
}

// Every one of the eight cells is written, marked or cleared; mask 5 marks the cells of bits 0 and
// 2 and clears the other six.
void writeMask(MainWindow& w, const Setting& s, int mask)
{
    ui::Grid& grid = w.grid(s.control);
    for (int bit = 7; bit >= 0; --bit) {
        auto [row, col] = maskCell(s, bit);
        grid.setMarked(row, col, (mask >> bit) & 1);
    }
}

// Walks bits 7 down to 0, dividing what remains by 2^bit; after a bit whose quotient was nonzero,
// 2^(bit+1) is taken off first. For "5", bits 7 to 3 give 0 and bit 2 gives 5/4 = 1. Bit 1 then
// takes off 4, leaving 1, and gives 0, and bit 0 gives 1, so cells 0 and 2 are set.
std::array<bool, 8> decomposeMask(std::string_view value)
{
    std::array<bool, 8> cells{};
    double v = number::toDouble(value);
    std::int32_t t = 0;
    for (int bit = 7; bit >= 0; --bit) {
        if (t != 0)
            v -= std::ldexp(1.0, bit + 1);
        t = number::toInt32(v) / (1 << bit);
        // Negative quotients leave the cell empty, so that -1 clears all eight.
        cells[bit] = t > 0;
    }
    return cells;
}

}  // namespace configurator::editor
