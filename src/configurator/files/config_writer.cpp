/*
 * Turns the editor's settings into the bytes of a configuration file and prepares a save. Entries
 * are read for each catalogue setting that has a file line, in catalogue order, and encoded as
 * Windows-1251 lines. Before a save the low-battery threshold can be clamped, and a file name is
 * built from the shown device's serial and the local time.
 */
#include "configurator/files/config_writer.h"

#include "configurator/editor/catalogue.h"
#include "configurator/editor/setting_controls.h"
#include "platform/cp1251.h"
#include "platform/error.h"
#include "ui/number_text.h"

namespace configurator::files {
namespace {

// Refuses control bytes, DEL and the characters Windows file names reserve.
bool fileNameCanHold(char c)
{
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F)
        return false;
    for (char bad : {'/', '\\', ':', '*', '?', '"', '<', '>', '|'})
        if (c == bad)
            return false;
    return true;
}

}  // namespace

std::vector<ConfigEntry> configurationEntries(const editor::MainWindow& w)
{
    std::vector<ConfigEntry> entries;
    for (const editor::Setting& s : editor::catalogue()) {
        // A setting whose file line is 0 is not written to the file.
        if (s.fileLine == 0)
            continue;
        entries.emplace_back(s.key, editor::readValue(w, s));
    }
    return entries;
}

std::string encodeConfiguration(const std::vector<ConfigEntry>& entries)
{
    std::string bytes;
    for (const auto& [key, value] : entries)
        bytes += platform::cp1251::fromUtf8(key) + '\t' + platform::cp1251::fromUtf8(value) + "\r\n";
    return bytes;
}

void clampLowBattery(editor::MainWindow& w)
{
    const editor::Setting& low = editor::setting("Form1.Text_lev_low_batt.Text");
    const std::string supply = editor::readValue(w, editor::setting("Form1.Text_lev_12v.Text"));
    try {
        // Compared as 16-bit whole numbers: a low threshold "13" against a supply of "12" takes
        // the text "12", while equal values stay.
        if (ui::number_text::toInt16(editor::readValue(w, low)) > ui::number_text::toInt16(supply))
            editor::applyValue(w, low, supply);
    } catch (const platform::Error&) {
        // Not whole numbers: nothing to compare.
    }
}

std::string proposedFileName(const editor::MainWindow& w)
{
    const auto& services = w.services;
    std::string stamp = services.regional.dateTimeText(services.clock.now());
    std::string name = w.shownDevice().serial + "_";
    // Dots and colons are dropped and blanks become "_", so a stamp "1.2 3:4" gives "12_34".
    for (char c : stamp) {
        if (c == '.' || c == ':')
            continue;
        name += c == ' ' ? '_' : c;
    }
    // This pass also covers the serial, so a "/" in it becomes "_".
    for (char& c : name)
        if (!fileNameCanHold(c))
            c = '_';
    return name;
}

}  // namespace configurator::files
