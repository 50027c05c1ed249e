/*
 * Holds the state every control shares, changing a property only when the new value differs and
 * then telling the observers. Batches nest by a counter: while one is open, notify only records
 * that something changed, and the last Batch to end tells the observers once.
 */
#include "ui/control.h"

#include <exception>

namespace ui {

Control::Control(const ControlRow& design)
    : design_(design), enabled_(design.enabled), visible_(design.visible), toolTip_(design.toolTip), place_(design.place)
{
}

void Control::setEnabled(bool on)
{
    if (enabled_ == on)
        return;
    enabled_ = on;
    notify();
}

void Control::setVisible(bool on)
{
    if (visible_ == on)
        return;
    visible_ = on;
    notify();
}

void Control::setToolTip(const std::string& text)
{
    if (toolTip_ == text)
        return;
    toolTip_ = text;
    notify();
}

void Control::setPlace(const Rect& place)
{
    if (place_ == place)
        return;
    place_ = place;
    notify();
}

void Control::setChangeMarked(bool on)
{
    if (changeMarked_ == on)
        return;
    changeMarked_ = on;
    notify();
}

Control::Batch::~Batch() noexcept(false)
{
    // Inner batches only count down; the outermost ends silently when nothing changed.
    if (--control_.batches_ != 0 || !control_.changedInBatch_)
        return;
    // Cleared before notifying, so an observer that throws leaves no stale flag behind.
    control_.changedInBatch_ = false;
    try {
        control_.notify();
    } catch (...) {
        // A batch ended by an error has shown what it changed; that error
        // goes on, not this one.
        if (std::uncaught_exceptions() == 0)
            throw;
    }
}

void Control::notify()
{
    if (batches_ > 0) {
        changedInBatch_ = true;
        return;
    }
    for (auto& observer : observers_)
        observer();
}

}  // namespace ui
