#pragma once
#include <map>
#include <string>
#include <vector>

#include "editor/main_window.h"
#include "image/image_map.h"

// Comparing two configurations setting by setting, for the installer: what
// the panel holds against what was sent, two files, a file and the panel.
namespace app {

// Every setting of the catalogue with its value, in the form the
// configuration file writes it.
using SettingValues = std::map<std::string, std::string>;
SettingValues settingValues(const editor::MainWindow& w);

struct SettingDifference {
    std::string key;
    std::string label;  // as the window shows the setting
    std::string first, second;
};

// The settings whose stored bytes differ between two images, each once, in
// the order of the configuration file (then those it does not carry), with
// their values from the two windows' sides. Only settings the configuration
// file carries when `fileSettingsOnly`.
std::vector<SettingDifference> differingStoredSettings(const editor::MainWindow& w, const image::Image& first,
                                                       const SettingValues& firstValues, const image::Image& second,
                                                       const SettingValues& secondValues, bool fileSettingsOnly);

// One line: key [label]: firstName "value", secondName "value".
std::string describeDifference(const SettingDifference& d, const std::string& firstName,
                               const std::string& secondName);

}  // namespace app
