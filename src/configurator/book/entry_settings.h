#pragma once
#include <string>
#include <vector>

#include "configurator/app/settings_diff.h"
#include "configurator/editor/main_window.h"

namespace configurator::book {

// A configuration file's bytes as the window would hold them once loaded:
// every setting's value, as "открыть файл" loads a file into a window never
// shown. Raises platform::Error for bytes the reader refuses.
app::SettingValues settingsOfConfiguration(const editor::MainWindow& w, const std::string& bytes);

// The settings the configuration file carries that differ between two
// configurations, named and shown as `w` names and shows them.
std::vector<app::SettingDifference> differingSettings(const editor::MainWindow& w, const app::SettingValues& first,
                                                      const app::SettingValues& second);

// Loads a configuration file's bytes into the window as "открыть файл"
// does; raises platform::Error, leaving the window as it was, for bytes the
// reader refuses.
void loadConfiguration(editor::MainWindow& w, const std::string& bytes);

}  // namespace configurator::book
