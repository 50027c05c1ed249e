/*
 * Turns a configuration file's bytes into numbered key and value lines, checks all of them against
 * the fields they name, and only then applies them to the main window. readConfiguration reads and
 * splits the file, refuses one with no known key, and refuses the first value a field would
 * reject, naming its line and setting. applyConfiguration then sets each value through its
 * control, and refreshAfterLoad reruns the window's dependent procedures. Keys are looked up in
 * the editor's catalogue through fileSetting; one older key is handled on its own. replacedValues
 * compares each key's last value in the file with what the window now reports.
 */
#include "files/config_reader.h"

#include <cmath>
#include <map>
#include <set>

#include "editor/catalogue.h"
#include "editor/procedures.h"
#include "editor/setting_labels.h"
#include "files/file_io.h"
#include "files/number_text.h"
#include "platform/regular_file.h"
#include "ui/control_row.h"

namespace files {
namespace {

using editor::Setting;
using editor::ValueKind;

// These three enabled flags are in the catalogue, but fileSetting excludes them, so their lines
// are never checked, counted or applied.
bool isStateOutEnabled(std::string_view key)
{
    return key == "Form1.Check_state_out1.Enabled" || key == "Form1.Check_state_out2.Enabled" ||
           key == "Form1.Check_state_out3.Enabled";
}

// Lists whose entries are rebuilt when their threshold changes; their
// selection is applied once the thresholds are in place.
bool followsThreshold(std::string_view key)
{
    return key == "Form1.Check_zero6.ListIndex" || key == "Form1.Check_zero8.ListIndex";
}

// Only catalogue settings with a file line (fileLine above 0) count as file keys. Any other key
// gives null, an unknown one included, and callers pass such lines over.
const Setting* fileSetting(std::string_view key)
{
    const Setting* s = editor::findSetting(key);
    return s && s->fileLine > 0 && !isStateOutEnabled(key) ? s : nullptr;
}

// The list that is enabled together with a delay field.
const char* delayPartner(const std::string& control)
{
    if (control == "Text_Len_Oxrana_delay")
        return "Combo_del_oxrana";
    if (control == "Text_Len_alarm_delay")
        return "Combo_del_alarm";
    return nullptr;
}

// The cells a mark-mask value marks, as a mask of eight bits.
int maskOf(std::string_view value)
{
    auto cells = decomposeMask(value);
    int mask = 0;
    for (int bit = 0; bit < 8; ++bit)
        mask |= cells[bit] ? 1 << bit : 0;
    return mask;
}

// InvalidPropertyValue has no wording of its own in refusal(), so it gets the default
// "недопустимо" text.
[[noreturn]] void refuse() { throw platform::Error(platform::errc::InvalidPropertyValue); }

// Raises what the field would raise when given this value.
void checkValue(const editor::MainWindow& w, const Setting& s, const std::string& value)
{
    switch (s.kind) {
    case ValueKind::Text:
    case ValueKind::CellText: return;
    case ValueKind::CheckState: {
        int v = number_text::toInt16(value);
        if (v < 0 || v > 2)
            refuse();
        return;
    }
    case ValueKind::ListIndex: {
        int v = number_text::toInt16(value);
        if (v < -1 || v >= w.list(s.control).count())
            refuse();
        return;
    }
    case ValueKind::EnabledFlag: number_text::toTruth(value); return;
    case ValueKind::MarkMask: decomposeMask(value); return;
    case ValueKind::Colour: number_text::toInt32(value); return;
    }
}

// Precondition: the value passed checkValue. Each kind goes through its control's own setter, so
// that control's reactions run.
void applyValue(editor::MainWindow& w, const Setting& s, const std::string& value)
{
    switch (s.kind) {
    case ValueKind::Text: w.text(s.control).setText(value); return;
    case ValueKind::CheckState: w.check(s.control).setValue(number_text::toInt16(value)); return;
    case ValueKind::ListIndex: w.list(s.control).setListIndex(number_text::toInt16(value)); return;
    case ValueKind::EnabledFlag: {
        bool on = number_text::toTruth(value);
        w.form1.find(s.control)->setEnabled(on);
        // Enabling or disabling a delay field takes its list along, so after a load the field and
        // its list are both enabled or both disabled.
        if (const char* partner = delayPartner(s.control))
            w.list(partner).setEnabled(on);
        return;
    }
    case ValueKind::MarkMask: editor::writeMask(w, s, maskOf(value)); return;
    case ValueKind::CellText: w.grid(s.control).setCell(s.row, s.col, value); return;
    case ValueKind::Colour: w.label(s.control).setBackColor(number_text::toInt32(value)); return;
    }
}

// What a setting takes, for the user.
std::string allowedValues(const editor::MainWindow& w, const Setting* s)
{
    if (!s)
        return "1 (отмечено) или 0 (не отмечено)";
    switch (s->kind) {
    case ValueKind::CheckState: return "1 (отмечено) или 0 (не отмечено)";
    case ValueKind::ListIndex:
        return "номер пункта списка от 0 до " + std::to_string(w.list(s->control).count() - 1);
    case ValueKind::EnabledFlag: return "число, 1 (доступно) или 0 (недоступно)";
    case ValueKind::MarkMask: return "число от 0 до 255, по биту на каждую из восьми клеток таблицы";
    case ValueKind::Colour:
        return std::to_string(ui::color::Highlight) + " (подсвечено) или " + std::to_string(ui::color::ButtonFace) +
               " (не подсвечено)";
    case ValueKind::Text:
    case ValueKind::CellText: break;
    }
    return "любой текст";
}

// Why the field refuses the value, in plain words.
std::string refusal(const LoadFault& fault)
{
    const std::string quoted = "\"" + fault.value + "\"";
    switch (fault.error.number()) {
    case platform::errc::TypeMismatch:
        return fault.value.empty() ? "значение пустое, а нужно число" : "значение " + quoted + " — не число";
    case platform::errc::Overflow: return "число " + quoted + " выходит за допустимые пределы";
    default: return "значение " + quoted + " недопустимо";
    }
}

std::string reasonOf(const editor::MainWindow& w, const LoadFault& fault)
{
    const Setting* s = fileSetting(fault.key);
    // The older key names no control: it stands for the internal
    // temperature's row of the notices grid.
    const Setting& named = s ? *s : *editor::findSetting("Form1.MSFlexGrid_temperature.Row = 1");
    // Message shape: «label»: why; допустимо: what the field takes. The label comes from the named
    // setting, and the allowed values come from s, which is null for the older key.
    return "«" + editor::settingLabel(w, named) + "»: " + refusal(fault) + "; допустимо: " + allowedValues(w, s);
}

// The value the reader gives the setting for the file's text, as the
// window reports it; nothing for enabled flags.
std::optional<std::string> intendedValue(const Setting& s, const std::string& value)
{
    switch (s.kind) {
    case ValueKind::Text:
    case ValueKind::CellText: return value;
    case ValueKind::CheckState:
    case ValueKind::ListIndex: return std::to_string(number_text::toInt16(value));
    case ValueKind::Colour: return std::to_string(number_text::toInt32(value));
    case ValueKind::MarkMask: return std::to_string(maskOf(value));
    case ValueKind::EnabledFlag: return std::nullopt;
    }
    return std::nullopt;
}

void applyOlderGsmTemperature(editor::MainWindow& w, const std::string& value)
{
    // Exactly 1 marks row 1 in columns 1 and 9; any other number clears both cells, 0 and 2 alike.
    bool on = number_text::toDouble(value) == 1.0;
    ui::Grid& grid = w.grid("MSFlexGrid_temperature");
    grid.setMarked(1, 1, on);
    grid.setMarked(1, 9, on);
}

}  // namespace

// Numbers every line from 1, TAB-less ones included, so reported line numbers count every line of
// the file. The bytes are decoded by textOfFile first, so keys and values are UTF-8.
std::vector<ConfigLine> splitConfiguration(std::string_view bytes)
{
    std::vector<ConfigLine> lines;
    int number = 0;
    const std::string whole = textOfFile(bytes);
    for (std::string_view text : splitLines(whole)) {
        ConfigLine line;
        line.number = ++number;
        auto tab = text.find('\t');
        if (tab != std::string::npos) {
            line.hasTab = true;
            line.key = std::string(text.substr(0, tab));
            line.value = std::string(text.substr(tab + 1));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool isReadableKey(std::string_view key) { return key == kOlderGsmTemperatureKey || fileSetting(key) != nullptr; }

// Works from bit 7 down. After any nonzero quotient, the weight of the bit just handled is
// subtracted before dividing by the next weight. For 5, the quotients are 0 down to bit 2, where
// 5/4 = 1 marks cell 2; 4 is taken off, leaving 1; 1/2 = 0 at bit 1; 1/1 = 1 marks cell 0. For
// 256, each step leaves twice the next weight, so every quotient is 2 and all eight cells are
// marked.
std::array<bool, 8> decomposeMask(std::string_view value)
{
    std::array<bool, 8> cells{};
    double v = number_text::toDouble(value);
    std::int32_t t = 0;
    for (int bit = 7; bit >= 0; --bit) {
        if (t != 0)
            v -= std::ldexp(1.0, bit + 1);
        t = number_text::toInt32(v) / (1 << bit);
        // Negative quotients leave the cell empty, so that -1 clears all eight.
        cells[bit] = t > 0;
    }
    return cells;
}

Coverage coverageOf(const std::vector<ConfigLine>& lines)
{
    // Views into the lines' keys, so a key that appears twice counts once.
    std::set<std::string_view> known;
    for (const ConfigLine& line : lines)
        if (line.hasTab && isReadableKey(line.key))
            known.insert(line.key);
    std::size_t written = 0, present = 0;
    for (const Setting& s : editor::catalogue()) {
        if (!fileSetting(s.key))
            continue;
        ++written;
        present += known.count(s.key);
    }
    // knownKeys includes the older GSM key, but complete asks only for the catalogue settings that
    // have a file line.
    return {static_cast<int>(known.size()), present == written};
}

std::optional<LoadFault> checkConfiguration(const editor::MainWindow& w, const std::vector<ConfigLine>& lines)
{
    // Stops at the first line whose conversion or range check raises. TAB-less lines and unknown
    // keys are never checked, so they cannot fail a load.
    for (const ConfigLine& line : lines) {
        if (!line.hasTab)
            continue;
        try {
            if (line.key == kOlderGsmTemperatureKey)
                number_text::toDouble(line.value);
            else if (const Setting* s = fileSetting(line.key))
                checkValue(w, *s, line.value);
        } catch (const platform::Error& e) {
            return LoadFault{line.number, line.key, line.value, e};
        }
    }
    return std::nullopt;
}

RefusedConfiguration::RefusedConfiguration(int number, const std::string& path, int line, std::string key,
                                           std::string reason)
    : platform::Error(number, "Файл \"" + path + "\" не загружен: " +
                                  (line > 0 ? "строка " + std::to_string(line) + ", " : "") + reason +
                                  ".\nНастройки в окне не изменены."),
      line_(line), key_(std::move(key)), reason_(std::move(reason))
{
}

std::vector<ConfigLine> readConfiguration(const editor::MainWindow& w, const std::string& path)
{
    // Keys are counted before values are checked, so a file with no known key is refused as a
    // whole with PathFileAccess rather than at its first odd value. Nothing in the window changes
    // here; the caller applies the returned lines.
    std::vector<ConfigLine> lines = splitConfiguration(platform::readRegularFile(path, kMaxConfigurationBytes));
    if (coverageOf(lines).knownKeys == 0)
        throw RefusedConfiguration(platform::errc::PathFileAccess, path, 0, {},
                                   "в файле нет ни одной настройки конфигурации");
    if (auto fault = checkConfiguration(w, lines))
        throw RefusedConfiguration(fault->error.number(), path, fault->line, fault->key, reasonOf(w, *fault));
    return lines;
}

void applyConfiguration(editor::MainWindow& w, const std::vector<ConfigLine>& lines)
{
    // Pointers into lines, so lines must stay unchanged until the second loop ends.
    std::vector<const ConfigLine*> afterThresholds;
    for (const ConfigLine& line : lines) {
        if (line.hasTab) {
            if (line.key == kOlderGsmTemperatureKey)
                applyOlderGsmTemperature(w, line.value);
            else if (followsThreshold(line.key))
                afterThresholds.push_back(&line);
            else if (const Setting* s = fileSetting(line.key))
                applyValue(w, *s, line.value);
        }
        // Runs for every line, TAB-less ones too, so the window keeps handling events during a
        // long load.
        w.services.loop.processEvents();
    }
    // A key that appears twice is applied twice, and its later value stays; the same holds in this
    // deferred loop.
    for (const ConfigLine* line : afterThresholds) {
        applyValue(w, *fileSetting(line->key), line->value);
        w.services.loop.processEvents();
    }
}

void refreshAfterLoad(editor::MainWindow& w)
{
    // The same four procedures, in the same order, that decode_image runs after a read from the
    // device.
    editor::all_check(w);
    editor::csd_input_grid(w);
    editor::sxema(w);
    editor::clear_unused_inputs(w);
}

std::vector<ReplacedValue> replacedValues(const editor::MainWindow& w, const std::vector<ConfigLine>& lines)
{
    // Only the last line of each key counts, because that is the value applying leaves. A line
    // whose normalised value equals what the window reports now is not listed, and enabled flags
    // never are.
    std::map<std::string_view, const ConfigLine*> lastLineOf;
    for (const ConfigLine& line : lines)
        if (line.hasTab && fileSetting(line.key))
            lastLineOf[line.key] = &line;
    std::vector<ReplacedValue> replaced;
    for (const ConfigLine& line : lines) {
        auto last = lastLineOf.find(line.key);
        if (!line.hasTab || last == lastLineOf.end() || last->second != &line)
            continue;
        const Setting& s = *fileSetting(line.key);
        const std::optional<std::string> intended = intendedValue(s, line.value);
        const std::string held = editor::readValue(w, s);
        if (intended && *intended != held)
            replaced.push_back({line.number, line.key, editor::settingLabel(w, s), line.value, held});
    }
    return replaced;
}

}  // namespace files
