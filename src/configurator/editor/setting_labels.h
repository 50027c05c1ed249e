#pragma once
#include <string>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/main_window.h"

namespace configurator::editor {

// How the window names a setting to the user, built from the texts it shows
// now (captions renamed by the caption file included): the tab, then the
// caption, heading or neighbouring label of the control, for example
// "ВХОДЫ И ВЫХОДЫ / вход 3 / Фильтр, *10 мс". Runs of blanks and line
// breaks read as one blank.
std::string settingLabel(const MainWindow& w, const Setting& s);

}  // namespace configurator::editor
