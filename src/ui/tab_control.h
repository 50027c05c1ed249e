#pragma once
#include <vector>

#include "ui/control.h"

namespace ui {

// A tab control with captioned tabs in one row. Disabling it disables
// every control on its pages.
class TabControl : public Control {
public:
    explicit TabControl(const ControlRow& design) : Control(design), captions_(design.tabs) {}

    int count() const { return static_cast<int>(captions_.size()); }
    const std::string& caption(int tab) const { return captions_.at(static_cast<std::size_t>(tab)); }
    int current() const { return current_; }
    void setCurrent(int tab);
    // How many changed settings the tab holds; the view shows it beside the caption.
    int changeCount(int tab) const { return changeCounts_.at(static_cast<std::size_t>(tab)); }
    void setChangeCount(int tab, int count);

private:
    std::vector<std::string> captions_;
    int current_ = 0;
    std::vector<int> changeCounts_ = std::vector<int>(captions_.size(), 0);
};

}  // namespace ui
