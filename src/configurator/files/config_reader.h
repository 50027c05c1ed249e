#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configurator/editor/main_window.h"
#include "platform/error.h"

// Reading a configuration file back into the editor. A file is first
// checked as a whole and applied only when it holds at least one setting and
// every line it would apply holds a value its field accepts, so a damaged
// file never leaves the editor half old, half new.
namespace configurator::files {

// The most a configuration file may hold: a written one has some 7 KB.
inline constexpr std::uintmax_t kMaxConfigurationBytes = 256 * 1024;

// One line of the file: the key before the first TAB, the value after it
// (further TABs stay in the value). A line without TAB has no key.
struct ConfigLine {
    int number = 0;  // from 1
    bool hasTab = false;
    std::string key, value;  // UTF-8
};

std::vector<ConfigLine> splitConfiguration(std::string_view bytes);

// The older key that names no control; it maps onto the temperature grid.
inline constexpr std::string_view kOlderGsmTemperatureKey = "Form1.Check_sms_gsm.Value";

// Whether the reader applies lines with this key (exact, case-sensitive).
bool isReadableKey(std::string_view key);

// Which settings the lines set: how many different readable keys they
// hold, and whether they hold every key the file writer writes that the
// reader applies, so that the file alone makes a whole configuration.
struct Coverage {
    int knownKeys = 0;
    bool complete = false;
};
Coverage coverageOf(const std::vector<ConfigLine>& lines);

// The first line whose value its field would refuse: the error the field
// raises, and the line's setting and value to tell the user about it.
struct LoadFault {
    int line = 0;
    std::string key;
    std::string value;
    platform::Error error;
};
std::optional<LoadFault> checkConfiguration(const editor::MainWindow& w, const std::vector<ConfigLine>& lines);

// A configuration file refused as a whole. The description tells the
// window's user in plain words: the file, for a line at fault its number,
// the setting by its window label, the value and what the setting takes,
// and that the window is unchanged.
class RefusedConfiguration : public platform::Error {
public:
    RefusedConfiguration(int number, const std::string& path, int line, std::string key, std::string reason);
    // The line at fault and its key; 0 and empty when no line is.
    int line() const { return line_; }
    const std::string& key() const { return key_; }
    // Why, without the file and the line: "в файле нет ни одной настройки
    // конфигурации", "«вход 1 / Тип входа»: значение "7" недопустимо; ...".
    const std::string& reason() const { return reason_; }

private:
    int line_;
    std::string key_, reason_;
};

// Reads the file and checks it as a whole (platform/regular_file.h for the
// file itself): raises platform::Error for a file that cannot be read or is
// no regular file of a configuration's size, RefusedConfiguration for one
// without any setting, with a control byte in a value (lines ended by NUL
// bytes) or with a value its field refuses. Nothing is applied.
std::vector<ConfigLine> readConfiguration(const editor::MainWindow& w, const std::string& path);

// Applies the readable lines in file order, each through its control's own
// entry point so that its reaction runs, letting pending events run after
// every line. The two input-type lists of inputs 6 and 8 are applied after
// all other lines, so that the thresholds they follow are already in place.
// Lines must have passed checkConfiguration.
void applyConfiguration(editor::MainWindow& w, const std::vector<ConfigLine>& lines);

// What brings the dependent parts of the window in line with loaded settings.
void refreshAfterLoad(editor::MainWindow& w);

// A setting whose value in the window is not the one the file gave it: the
// field's rules replaced it (a temperature of "abc" becomes "-30"), or
// another setting's reaction did.
struct ReplacedValue {
    int line = 0;
    std::string key, label;
    std::string inFile, held;
    bool operator==(const ReplacedValue&) const = default;
};
// The settings of the lines (the last line of a repeated key) whose value
// the window holds otherwise than the file wrote it, in file order. Numbers
// are compared as the reader converts them ("+1" and "1" select the same
// entry). The enabled flags, which the window derives from other settings,
// are not compared.
std::vector<ReplacedValue> replacedValues(const editor::MainWindow& w, const std::vector<ConfigLine>& lines);

}  // namespace configurator::files
