/*
 * Keeps which tab is current and the per-tab count of changed settings.
 */
#include "ui/tab_control.h"

namespace ui {

void TabControl::setCurrent(int tab)
{
    // A bad or unchanged tab is ignored silently, with no notify.
    if (tab < 0 || tab >= count() || tab == current_)
        return;
    current_ = tab;
    notify();
}

void TabControl::setChangeCount(int tab, int count)
{
    // Unlike setCurrent, a bad tab throws std::out_of_range here.
    int& held = changeCounts_.at(static_cast<std::size_t>(tab));
    if (held == count)
        return;
    held = count;
    notify();
}

}  // namespace ui
