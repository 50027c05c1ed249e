#pragma once
#include <vector>

#include "ui/control.h"
#include "ui/event.h"

namespace ui {

// A drop-down list. Its selection reaction runs whenever its selected
// index is assigned, by the user or by a program, even to the same index.
class List : public Control {
public:
    explicit List(const ControlRow& design) : Control(design), designText_(design.caption) {}

    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const;
    void setItem(int index, const std::string& text);
    void addItem(const std::string& text);
    // Empties the list; nothing is selected afterwards and no reaction runs.
    void clear();
    // Empties the list and adds these entries, as clear() and addItem()
    // each would, telling the views once.
    void setItems(std::vector<std::string> texts);

    int listIndex() const { return listIndex_; }
    // -1 selects nothing; refuses positions that do not exist (platform::Error 380).
    void setListIndex(int index);
    void userSelect(int index);

    // The text shown: the selected entry, or the design text when none is.
    std::string text() const;

    // An entry may describe itself after a dash ("COM1: — /dev/ttyS0",
    // "/dev/ttyUSB0 — FT232R USB UART"); its name is what comes before.
    static std::string nameOf(const std::string& entry);
    // What the field of an editable list shows, where the user types: the
    // name of the selected entry (the whole entry when the list drops down).
    std::string fieldText() const { return nameOf(text()); }

    Event<> onSelect;

    // The user opens the list: its entries may be brought up to date
    // before they show.
    void userDropDown();
    Event<> onDropDown;

    // The user typed a text into an editable list and confirmed it; what
    // it means (a new entry, one of the entries) is the list owner's. The
    // field's text unchanged changes nothing.
    void userEnter(const std::string& text);
    Event<const std::string&> onEnter;

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
    std::string designText_;
};

}  // namespace ui
