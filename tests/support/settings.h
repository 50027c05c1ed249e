#pragma once
#include <map>
#include <stdexcept>
#include <string>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/main_window.h"
#include "configurator/editor/setting_controls.h"

namespace support {

// The value of one setting of the catalogue in the window now.
inline std::string settingValue(const configurator::editor::MainWindow& w, const std::string& key)
{
    const configurator::editor::Setting* s = configurator::editor::findSetting(key);
    if (!s)
        throw std::out_of_range("no setting " + key);
    return configurator::editor::readValue(w, *s);
}

// Every setting of the catalogue with its value in the window now.
inline std::map<std::string, std::string> allSettings(const configurator::editor::MainWindow& w)
{
    std::map<std::string, std::string> values;
    for (const configurator::editor::Setting& s : configurator::editor::catalogue())
        values[s.key] = configurator::editor::readValue(w, s);
    return values;
}

}  // namespace support
