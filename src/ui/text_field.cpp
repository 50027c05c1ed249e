/*
 * Holds a text field's text, caret, select-all flag and mask.
 */
#include "ui/text_field.h"

#include "platform/utf8.h"

namespace ui {

void TextField::setText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    // Any new text clears select-all.
    allSelected_ = false;
    // The caret counts UTF-8 characters and is clamped to the new length: caret 10 with a new
    // three-letter text becomes 3.
    int length = static_cast<int>(platform::utf8::length(text_));
    if (caret_ > length)
        caret_ = length;
    notify();
    // Observers are notified before the change handlers run.
    onChange();
}

void TextField::userEdit(const std::string& text)
{
    // Edits while disabled are dropped without notice.
    if (enabled())
        setText(text);
}

void TextField::setMasked(bool on)
{
    if (on == masked_)
        return;
    masked_ = on;
    notify();
}

void TextField::moveCaretToEnd()
{
    caret_ = static_cast<int>(platform::utf8::length(text_));
    notify();
}

void TextField::selectAll()
{
    allSelected_ = true;
    notify();
}

}  // namespace ui
