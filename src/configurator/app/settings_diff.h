#pragma once
#include <string>
#include <vector>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/main_window.h"
#include "image/image_map.h"
#include "image/setting_values.h"

// Comparing two configurations setting by setting, for the installer: what
// the panel holds against what was sent, two files, a file and the panel.
namespace configurator::app {

// Every setting of the catalogue with its value, in the form the
// configuration file writes it.
using SettingValues = ::image::SettingValues;
SettingValues settingValues(const editor::MainWindow& w);

struct SettingDifference {
    std::string key;
    std::string label;  // as the window shows the setting
    std::string first, second;              // as the configuration file writes them
    std::string firstShown, secondShown;    // as the window shows them
};
// The difference of one setting between two values, named and shown as the
// window names and shows them now.
SettingDifference settingDifference(const editor::MainWindow& w, const editor::Setting& s, std::string first,
                                    std::string second);

// The settings whose stored bytes differ between two images, each once, in
// the order of the configuration file (then those it does not carry), with
// their values from the two windows' sides. Only settings the configuration
// file carries when `fileSettingsOnly`.
std::vector<SettingDifference> differingStoredSettings(const editor::MainWindow& w, const ::image::Image& first,
                                                       const SettingValues& firstValues, const ::image::Image& second,
                                                       const SettingValues& secondValues, bool fileSettingsOnly);

// What a write sends: the image and the values of the window's settings.
struct WrittenConfiguration {
    ::image::Image image;
    SettingValues values;
};
// The window as a write sends it; the window must already be prepared for
// the write (image::prepareForWrite). Raises platform::Error for a value
// that has no byte form.
WrittenConfiguration writtenConfiguration(const editor::MainWindow& w);

// The settings the panel stores otherwise than written, judged by their
// stored bytes; the second values are the window's after `stored` was read
// back into it.
std::vector<SettingDifference> storedOtherwise(const editor::MainWindow& w, const WrittenConfiguration& written,
                                               const ::image::Image& stored);

// One line: key [label]: firstName "value", secondName "value".
std::string describeDifference(const SettingDifference& d, const std::string& firstName,
                               const std::string& secondName);

}  // namespace configurator::app
