#pragma once
#include "ui/control.h"
#include "ui/event.h"

namespace ui {

// A text field. Its change reaction runs on every change of its text,
// typed or assigned, and not when the text is set to what it already is.
class TextField : public Control {
public:
    explicit TextField(const ControlRow& design)
        : Control(design), text_(design.caption), masked_(design.masked)
    {
    }

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    // What the user types or pastes; refused while disabled.
    void userEdit(const std::string& text);

    // Caret position in characters; moved to the end to keep the newest
    // text of a terminal view in sight.
    int caret() const { return caret_; }
    void moveCaretToEnd();
    bool allSelected() const { return allSelected_; }
    void selectAll();

    // A masked field shows its text as dots; the text itself stays as it is.
    bool masked() const { return masked_; }
    void setMasked(bool on);

    Event<> onChange;

private:
    std::string text_;
    bool masked_;
    int caret_ = 0;
    bool allSelected_ = false;
};

}  // namespace ui
