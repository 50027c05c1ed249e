/*
 * Builds a window's controls from its table and keeps them by name. Each row becomes an owned
 * control of its kind, and byName_ maps its name to that control. find, has and the typed
 * accessors in the header all look up through byName_. Caption and visibility changes reach the
 * subscribed observers through notify.
 */
#include "ui/window.h"

namespace ui {
namespace {

std::unique_ptr<Control> build(const ControlRow& design, platform::EventLoop& loop)
{
    switch (design.kind) {
    case Kind::TabControl: return std::make_unique<TabControl>(design);
    case Kind::TextField: return std::make_unique<TextField>(design);
    case Kind::CheckBox: return std::make_unique<CheckBox>(design);
    case Kind::List: return std::make_unique<List>(design);
    case Kind::Label: return std::make_unique<Label>(design);
    case Kind::Button: return std::make_unique<Button>(design);
    case Kind::Grid: return std::make_unique<Grid>(design);
    // Picture and Image rows both become a Picture.
    case Kind::Picture:
    case Kind::Image: return std::make_unique<Picture>(design);
    case Kind::Line: return std::make_unique<Line>(design);
    case Kind::Timer: return std::make_unique<Timer>(design, loop);
    case Kind::ProgressBar: return std::make_unique<ProgressBar>(design);
    }
    // Reached only for a kind value the switch does not list.
    throw std::logic_error("unknown control kind");
}

}  // namespace

Window::Window(const WindowTable& design, platform::EventLoop& loop) : design_(design), caption_(design.caption)
{
    // Reserving keeps the vector from reallocating while rows are added.
    controls_.reserve(design.controls.size());
    for (const ControlRow& c : design.controls) {
        // A duplicate name throws before its control is built, naming the control and the window.
        if (byName_.count(c.name))
            throw std::logic_error("control " + c.name + " appears twice in " + design.name);
        controls_.push_back(build(c, loop));
        // The pointer stays valid because each Control lives behind its unique_ptr.
        byName_[c.name] = controls_.back().get();
    }
}

void Window::setCaption(const std::string& text)
{
    if (caption_ == text)
        return;
    caption_ = text;
    notify();
}

void Window::show()
{
    // Unlike setCaption, show and hide notify even when nothing changes.
    shown_ = true;
    notify();
}

void Window::hide()
{
    shown_ = false;
    notify();
}

Control* Window::find(const std::string& name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Window::notify()
{
    for (auto& observer : observers_)
        observer();
}

}  // namespace ui
