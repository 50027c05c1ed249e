/*
 * Turns a configuration file's bytes into numbered key-value lines, decides whether the file may
 * be loaded, applies it to the editor and then lists the values the fields changed.
 * readConfiguration must run first: it refuses a bad file before anything is applied, so the
 * window stays untouched. applyConfiguration writes lines in file order but holds back the two
 * lists that follow thresholds. replacedValues then compares each key's last line with what its
 * control holds. Only catalogue settings accepted by fileSetting are read, plus one older
 * temperature key handled by hand.
 */
#include "configurator/files/config_reader.h"

#include <algorithm>
#include <map>
#include <set>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/procedures.h"
#include "configurator/editor/setting_controls.h"
#include "configurator/editor/setting_labels.h"
#include "files/file_io.h"
#include "platform/regular_file.h"
#include "platform/say.h"
#include "ui/number_text.h"

namespace configurator::files {

using namespace ::files;
namespace {

using editor::Setting;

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

const Setting* fileSetting(std::string_view key)
{
    const Setting* s = editor::findSetting(key);
    // A setting is read from files only when the catalogue gives it a positive file line and it is
    // not one of the three state-out keys. Every other key is unknown to the reader.
    return s && s->fileLine > 0 && !isStateOutEnabled(key) ? s : nullptr;
}

// Why the field refuses the value, in plain words.
std::string refusal(const LoadFault& fault)
{
    switch (fault.error.number()) {
    case platform::errc::TypeMismatch:
        return fault.value.empty() ? platform::say("configurator", "значение пустое, а нужно число")
                                   : platform::say("configurator", "значение \"%1\" — не число").arg(fault.value);
    case platform::errc::Overflow:
        return platform::say("configurator", "число \"%1\" выходит за допустимые пределы").arg(fault.value);
    default: return platform::say("configurator", "значение \"%1\" недопустимо").arg(fault.value);
    }
}

std::string reasonOf(const editor::MainWindow& w, const LoadFault& fault)
{
    const Setting* s = fileSetting(fault.key);
    // The older key names no control: it stands for the internal
    // temperature's row of the notices grid.
    const Setting& named = s ? *s : editor::setting("Form1.MSFlexGrid_temperature.Row = 1");
    // The older key has no setting to ask, so its allowed values are written out here.
    const std::string allowed =
        s ? editor::allowedValues(w, *s) : platform::say("configurator", "1 (отмечено) или 0 (не отмечено)").str();
    return platform::say("configurator", "«%1»: %2; допустимо: %3")
        .arg(editor::settingLabel(w, named))
        .arg(refusal(fault))
        .arg(allowed);
}

// The older key stands for bit 0 of the internal temperature's row of
// the notices grid (owner 1) and for its e-mail cell.
void applyOlderGsmTemperature(editor::MainWindow& w, const std::string& value)
{
    const bool on = ui::number_text::toDouble(value) == 1.0;
    const Setting& row = editor::setting("Form1.MSFlexGrid_temperature.Row = 1");
    const int mask = editor::readMask(w, row);
    // Only bit 0 changes. With mask 6, a "1" gives 7; with mask 7, a "0" gives 6.
    editor::writeMask(w, row, on ? mask | 1 : mask & ~1);
    editor::applyValue(w, editor::setting("SMS_q_Tgsm"), on ? "v" : "");
}

// "00" for a NUL byte.
std::string controlByte(char c)
{
    static const char digits[] = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(c);
    return {digits[b >> 4], digits[b & 0x0F]};
}

}  // namespace

std::vector<ConfigLine> splitConfiguration(std::string_view bytes)
{
    std::vector<ConfigLine> lines;
    int number = 0;
    const std::string whole = textOfFile(bytes);
    for (std::string_view text : splitLines(whole)) {
        ConfigLine line;
        line.number = ++number;
        // Only the first tab splits the line: "key\ta\tb" gives the value "a\tb". Lines without a
        // tab are kept with hasTab false, so line numbers still match the file.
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

Coverage coverageOf(const std::vector<ConfigLine>& lines)
{
    // Each key is counted once however often it repeats. Completeness looks only at catalogue
    // settings that fileSetting accepts, whether or not the older key is present.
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
    return {static_cast<int>(known.size()), present == written};
}

std::optional<LoadFault> checkConfiguration(const editor::MainWindow& w, const std::vector<ConfigLine>& lines)
{
    for (const ConfigLine& line : lines) {
        if (!line.hasTab)
            continue;
        try {
            // The older key is only checked to be a number, and keys unknown to fileSetting are
            // passed over. The first faulting line in file order is the one returned.
            if (line.key == kOlderGsmTemperatureKey)
                ui::number_text::toDouble(line.value);
            else if (const Setting* s = fileSetting(line.key))
                editor::checkValue(w, *s, line.value);
        } catch (const platform::Error& e) {
            return LoadFault{line.number, line.key, line.value, e};
        }
    }
    return std::nullopt;
}

RefusedConfiguration::RefusedConfiguration(int number, const std::string& path, int line, std::string key,
                                           std::string reason)
    : platform::Error(number, line > 0 ? platform::say("configurator",
                                                       "Файл \"%1\" не загружен: строка %2, %3.\n"
                                                       "Настройки в окне не изменены.")
                                             .arg(path)
                                             .arg(line)
                                             .arg(reason)
                                       : platform::say("configurator",
                                                       "Файл \"%1\" не загружен: %2.\nНастройки в окне не изменены.")
                                             .arg(path)
                                             .arg(reason)),
      line_(line), key_(std::move(key)), reason_(std::move(reason))
{
}

std::vector<ConfigLine> readConfiguration(const editor::MainWindow& w, const std::string& path)
{
    std::vector<ConfigLine> lines = splitConfiguration(platform::readRegularFile(path, kMaxConfigurationBytes));
    // Refusals come in a fixed order: the read itself (size limit, regular file), then a file with
    // no known key, then a control byte in a known setting's value, then the first value a field
    // refuses.
    if (coverageOf(lines).knownKeys == 0)
        throw RefusedConfiguration(platform::errc::PathFileAccess, path, 0, {},
                                   platform::say("configurator", "в файле нет ни одной настройки конфигурации"));
    // A text of settings has no control characters in its values: a file
    // whose lines end otherwise (with NUL bytes) is one line that runs
    // through the whole file.
    for (const ConfigLine& line : lines) {
        const Setting* s = line.hasTab ? fileSetting(line.key) : nullptr;
        const auto control = std::find_if(line.value.begin(), line.value.end(), [](char c) {
            // Tab is let through because a value may hold further tabs after the first split.
            // Lines whose key is unknown are not checked.
            return static_cast<unsigned char>(c) < 0x20 && c != '\t';
        });
        if (s && control != line.value.end())
            throw RefusedConfiguration(
                platform::errc::PathFileAccess, path, line.number, line.key,
                platform::say("configurator", "«%1»: в значении управляющий байт %2, это не текст файла конфигурации")
                    .arg(editor::settingLabel(w, *s))
                    .arg(controlByte(*control)));
    }
    if (auto fault = checkConfiguration(w, lines))
        throw RefusedConfiguration(fault->error.number(), path, fault->line, fault->key, reasonOf(w, *fault));
    return lines;
}

void applyConfiguration(editor::MainWindow& w, const std::vector<ConfigLine>& lines)
{
    // Check_zero6 and Check_zero8 are held back and applied in file order after all other lines.
    // Their entries are rebuilt when a threshold changes, so their selection must be applied once
    // the thresholds are in place.
    std::vector<const ConfigLine*> afterThresholds;
    for (const ConfigLine& line : lines) {
        if (line.hasTab) {
            if (line.key == kOlderGsmTemperatureKey)
                applyOlderGsmTemperature(w, line.value);
            else if (followsThreshold(line.key))
                afterThresholds.push_back(&line);
            else if (const Setting* s = fileSetting(line.key))
                editor::applyValue(w, *s, line.value);
        }
        // Events are processed after every line, tabless ones included, so each control's
        // reactions run before the next value is applied.
        w.services.loop.processEvents();
    }
    for (const ConfigLine* line : afterThresholds) {
        editor::applyValue(w, *fileSetting(line->key), line->value);
        w.services.loop.processEvents();
    }
}

void refreshAfterLoad(editor::MainWindow& w)
{
    editor::all_check(w);
    editor::csd_input_grid(w);
    editor::sxema(w);
    editor::clear_unused_inputs(w);
}

std::vector<ReplacedValue> replacedValues(const editor::MainWindow& w, const std::vector<ConfigLine>& lines)
{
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
        // A value with no held form is not reported. Otherwise it is reported when the control now
        // holds something else, for example because the field cut or replaced it.
        const std::optional<std::string> intended = editor::valueAsHeld(s, line.value);
        const std::string held = editor::readValue(w, s);
        if (intended && *intended != held)
            replaced.push_back({line.number, line.key, editor::settingLabel(w, s), line.value, held});
    }
    return replaced;
}

}  // namespace configurator::files
