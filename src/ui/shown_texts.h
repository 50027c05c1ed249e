#pragma once
#include <string>

#include "platform/translation.h"
#include "ui/window.h"

namespace ui {

// Whether a text is one of the programs' own words to be translated: it
// holds Cyrillic letters. Numbers, marks and Latin terms ("SMS", "e-mail")
// read the same in every language.
bool wantsTranslation(const std::string& text);

// Every text a window shows as it stands, in the window's name as context:
// its caption, the captions of labels, buttons, check boxes and tabs, the
// entries of lists the user cannot type into, the cells of grids, the
// texts of fields the user cannot edit and every tooltip. Other text fields
// hold the user's and the panel's own texts and are left out.
void addShownTexts(const Window& window, platform::TextsToTranslate& into);
platform::TextsToTranslate shownTexts(const Window& window);

}  // namespace ui
