#pragma once
#include <string>

#include "platform/event_loop.h"
#include "ui/control_handle.h"
#include "ui/window.h"

namespace ui {

// A program's main window `form1`, and the ways its handlers reach its
// controls: by handle, or by a name made at run time.
class MainForm {
public:
    MainForm(const WindowTable& design, platform::EventLoop& loop) : form1(design, loop) {}

    ui::Window form1;

    template <class C>
    C& operator[](Handle<C> handle) const
    {
        return form1[handle];
    }
    template <class C>
    C& operator[](const Member<C>& member) const
    {
        return form1[member];
    }

    TextField& text(const std::string& name) const { return form1.text(name); }
    CheckBox& check(const std::string& name) const { return form1.check(name); }
    List& list(const std::string& name) const { return form1.list(name); }
    Label& label(const std::string& name) const { return form1.label(name); }
    Button& button(const std::string& name) const { return form1.button(name); }
    Grid& grid(const std::string& name) const { return form1.grid(name); }
    Picture& picture(const std::string& name) const { return form1.picture(name); }
    Timer& timer(const std::string& name) const { return form1.timer(name); }
};

}  // namespace ui
