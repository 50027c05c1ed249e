/*
 * Collects the Cyrillic texts a window shows for translation. addShownTexts takes the window
 * caption first, then walks the controls in table order. For each control it takes the texts its
 * kind shows, then its tooltip. shownTexts wraps this in a fresh collection labelled with the
 * window's design name.
 */
#include "ui/shown_texts.h"

namespace ui {

bool wantsTranslation(const std::string& text)
{
    // The Cyrillic letters are the characters U+0400 to U+04FF, whose UTF-8
    // forms start with the bytes D0 to D3.
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3)
            return true;
    return false;
}

namespace {

void addIfWanted(const std::string& text, platform::TextsToTranslate& into)
{
    if (wantsTranslation(text))
        into.add(text);
}

void addTextsOf(const Control& control, platform::TextsToTranslate& into)
{
    switch (control.kind()) {
    case Kind::TextField:
        // Only locked fields count; an editable field's current text is left out.
        if (control.design().locked)
            addIfWanted(static_cast<const TextField&>(control).text(), into);
        break;
    case Kind::Label: addIfWanted(static_cast<const Label&>(control).caption(), into); break;
    case Kind::Button: addIfWanted(static_cast<const Button&>(control).caption(), into); break;
    case Kind::CheckBox: addIfWanted(static_cast<const CheckBox&>(control).caption(), into); break;
    case Kind::TabControl: {
        const auto& tabs = static_cast<const TabControl&>(control);
        for (int i = 0; i < tabs.count(); ++i)
            addIfWanted(tabs.caption(i), into);
        break;
    }
    case Kind::List:
        // The caption comes from the design row, not from the list's current state, and is
        // followed by every item.
        if (!control.design().editable) {
            addIfWanted(control.design().caption, into);
            for (const std::string& entry : static_cast<const List&>(control).items())
                addIfWanted(entry, into);
        }
        break;
    // Every cell is offered, fixed rows and columns included.
    case Kind::Grid: {
        const auto& grid = static_cast<const Grid&>(control);
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                addIfWanted(grid.cell(r, c), into);
        break;
    }
    default: break;
    }
    // Reached for every kind, including those the switch passes by.
    addIfWanted(control.toolTip(), into);
}

}  // namespace

void addShownTexts(const Window& window, platform::TextsToTranslate& into)
{
    addIfWanted(window.caption(), into);
    for (const auto& control : window.controls())
        addTextsOf(*control, into);
}

platform::TextsToTranslate shownTexts(const Window& window)
{
    platform::TextsToTranslate texts{window.design().name, {}};
    addShownTexts(window, texts);
    return texts;
}

}  // namespace ui
