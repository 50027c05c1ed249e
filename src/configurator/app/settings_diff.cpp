/*
 * Reads every catalogue setting out of the window into a key-to-value map. It finds the settings
 * that differ by comparing two images field by field. Each differing key is paired with its values
 * from two such maps, labelled and shown as the window shows them now.
 */
#include "configurator/app/settings_diff.h"

#include <set>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/setting_controls.h"
#include "configurator/editor/setting_labels.h"
#include "configurator/editor/shown_values.h"
#include "configurator/image/encoder.h"
#include "image/image_compare.h"

namespace configurator::app {
namespace {

std::string valueIn(const SettingValues& values, const std::string& key)
{
    auto found = values.find(key);
    // A key missing from the map reads as an empty value.
    return found == values.end() ? "" : found->second;
}

SettingDifference difference(const editor::MainWindow& w, const editor::Setting& s, const SettingValues& first,
                             const SettingValues& second)
{
    return settingDifference(w, s, valueIn(first, s.key), valueIn(second, s.key));
}

}  // namespace

SettingDifference settingDifference(const editor::MainWindow& w, const editor::Setting& s, std::string first,
                                    std::string second)
{
    SettingDifference d{s.key, editor::settingLabel(w, s), std::move(first), std::move(second), {}, {}};
    d.firstShown = editor::shownValue(w, s, d.first);
    d.secondShown = editor::shownValue(w, s, d.second);
    return d;
}

SettingValues settingValues(const editor::MainWindow& w)
{
    SettingValues values;
    for (const editor::Setting& s : editor::catalogue())
        values[s.key] = editor::readValue(w, s);
    return values;
}

std::vector<SettingDifference> differingStoredSettings(const editor::MainWindow& w, const ::image::Image& first,
                                                       const SettingValues& firstValues, const ::image::Image& second,
                                                       const SettingValues& secondValues, bool fileSettingsOnly)
{
    std::set<std::string> differing;
    // Several fields can share one setting key; the set keeps each key once.
    for (const ::image::Field* f : ::image::differingFields(first, second))
        differing.insert(::image::settingKey(*f));
    std::vector<SettingDifference> found;
    // Walking the catalogue rather than the set gives the catalogue's order. With
    // fileSettingsOnly, settings whose fileLine is not positive are left out.
    for (const editor::Setting& s : editor::catalogue())
        if (differing.count(s.key) && (!fileSettingsOnly || s.fileLine > 0))
            found.push_back(difference(w, s, firstValues, secondValues));
    return found;
}

WrittenConfiguration writtenConfiguration(const editor::MainWindow& w)
{
    // The image is encoded before the values are read, so if encoding raises, no values are read.
    return {image::encode(w), settingValues(w)};
}

std::vector<SettingDifference> storedOtherwise(const editor::MainWindow& w, const WrittenConfiguration& written,
                                               const ::image::Image& stored)
{
    // The written values come first and the window's current values second, so the window must
    // already hold what was read back from `stored`.
    return differingStoredSettings(w, written.image, written.values, stored, settingValues(w), false);
}

std::string describeDifference(const SettingDifference& d, const std::string& firstName, const std::string& secondName)
{
    return d.key + " [" + d.label + "]: " + firstName + " \"" + d.first + "\", " + secondName + " \"" + d.second + "\"";
}

}  // namespace configurator::app
