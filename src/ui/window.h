#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/event_loop.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/control_handle.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/list.h"
#include "ui/picture.h"
#include "ui/progress_bar.h"
#include "ui/tab_control.h"
#include "ui/text_field.h"
#include "ui/timer.h"

namespace ui {

// What a window is made of: its name, caption, size and control table.
struct WindowTable {
    std::string name;
    std::string caption;
    int width = 0, height = 0;  // outer size, 1/1440 inch
    std::string tabControl;     // name of the tab control that the `tab` fields refer to
    std::vector<ControlRow> controls;
};

// A window built from its table: the controls, looked up by name.
class Window {
public:
    Window(const WindowTable& design, platform::EventLoop& loop);

    const WindowTable& design() const { return design_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    bool shown() const { return shown_; }
    void show();
    void hide();

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }

    // The control a handle stands for.
    template <class C>
    C& operator[](Handle<C> handle) const
    {
        return get<C>(std::string(handle.name));
    }
    template <class C>
    C& operator[](const Member<C>& member) const
    {
        return get<C>(member.name);
    }

    // Access by a name made at run time; a missing name or another kind is
    // a programming error and throws std::out_of_range naming the control.
    TextField& text(const std::string& name) const { return get<TextField>(name); }
    CheckBox& check(const std::string& name) const { return get<CheckBox>(name); }
    List& list(const std::string& name) const { return get<List>(name); }
    Label& label(const std::string& name) const { return get<Label>(name); }
    Button& button(const std::string& name) const { return get<Button>(name); }
    Grid& grid(const std::string& name) const { return get<Grid>(name); }
    Picture& picture(const std::string& name) const { return get<Picture>(name); }
    TabControl& tabs(const std::string& name) const { return get<TabControl>(name); }
    Timer& timer(const std::string& name) const { return get<Timer>(name); }
    ProgressBar& progressBar(const std::string& name) const { return get<ProgressBar>(name); }

    // The view subscribes to window-level changes (caption, shown).
    void observe(std::function<void()> observer) { observers_.push_back(std::move(observer)); }

private:
    template <class C>
    C& get(const std::string& name) const
    {
        Control* c = find(name);
        if (!c || !reachedAs<C>(c->kind()))
            throw std::out_of_range("no control " + name + " of the expected kind in " + design_.name);
        return static_cast<C&>(*c);
    }
    void notify();

    WindowTable design_;
    std::string caption_;
    bool shown_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unordered_map<std::string, Control*> byName_;
    std::vector<std::function<void()>> observers_;
};

}  // namespace ui
