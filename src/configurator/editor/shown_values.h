#pragma once
#include <string>
#include <string_view>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/main_window.h"

namespace configurator::editor {

// A setting's value (in the form the configuration file writes it) as the
// window shows it to a person, in the program's language: a list's entry,
// "да" or "нет" for a check box or a mark cell, the inputs or owners a
// grid's row or column marks ("входы 1, 2 и 8"), a label "подсвечено" or
// not. A text stands as it is; a value the control cannot show (an index
// past the list's end, no number) stands as written.
std::string shownValue(const MainWindow& w, const Setting& s, std::string_view value);

}  // namespace configurator::editor
