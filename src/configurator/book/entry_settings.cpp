/*
 * Turns a configuration file's bytes into setting values, compares two sets of values, and loads
 * bytes into the main window, all through the same file reader. Every path first passes the bytes
 * through checkedLines, so bytes the reader refuses raise platform::Error before any setting is
 * applied. settingsOfConfiguration applies the lines to a hidden window built from w's services,
 * leaving w untouched, while loadConfiguration applies them to w itself.
 */
#include "configurator/book/entry_settings.h"

#include "configurator/app/file_window.h"
#include "configurator/editor/catalogue.h"
#include "configurator/files/config_reader.h"
#include "platform/error.h"
#include "platform/say.h"

namespace configurator::book {
namespace {

// The lines of the bytes, checked as a whole as a file is before it loads.
std::vector<files::ConfigLine> checkedLines(const editor::MainWindow& w, const std::string& bytes)
{
    // Bytes with no known key at all are refused here, before the whole-file check runs, so text
    // that is not a configuration is not read as an empty one.
    std::vector<files::ConfigLine> lines = files::splitConfiguration(bytes);
    if (files::coverageOf(lines).knownKeys == 0)
        throw platform::Error(platform::errc::InvalidPropertyValue,
                              platform::say("configurator", "В записи нет ни одной настройки конфигурации."));
    if (const auto fault = files::checkConfiguration(w, lines))
        throw fault->error;
    return lines;
}

}  // namespace

app::SettingValues settingsOfConfiguration(const editor::MainWindow& w, const std::string& bytes)
{
    // A separate window, never shown, receives the lines so that w's own settings stay as they
    // are; it shares w's event loop, clock and regional services.
    app::FileWindow file(w.services.loop, w.services.clock, w.services.regional);
    editor::MainWindow& unseen = file.window();
    const std::vector<files::ConfigLine> lines = checkedLines(unseen, bytes);
    files::applyConfiguration(unseen, lines);
    // The refresh runs as after any load, so the values read out next are those a loaded window
    // would hold.
    files::refreshAfterLoad(unseen);
    return app::settingValues(unseen);
}

std::vector<app::SettingDifference> differingSettings(const editor::MainWindow& w, const app::SettingValues& first,
                                                      const app::SettingValues& second)
{
    std::vector<app::SettingDifference> found;
    // Only settings that have a line in the file and are not derived by the window are compared,
    // and the result follows the catalogue's order.
    for (const editor::Setting& s : editor::catalogue())
        if (s.fileLine > 0 && !editor::derivedByWindow(s) && first.at(s.key) != second.at(s.key))
            found.push_back(app::settingDifference(w, s, first.at(s.key), second.at(s.key)));
    return found;
}

void loadConfiguration(editor::MainWindow& w, const std::string& bytes)
{
    const std::vector<files::ConfigLine> lines = checkedLines(w, bytes);
    files::applyConfiguration(w, lines);
    files::refreshAfterLoad(w);
    // The flag is set only when the lines cover the whole configuration; a partial file changes
    // the values it carries without setting it, and nothing here ever clears it.
    if (files::coverageOf(lines).complete)
        w.holds_configuration = true;
}

}  // namespace configurator::book
