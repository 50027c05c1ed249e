#pragma once
#include <string>

#include "configurator/editor/form1_controls.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/host.h"
#include "platform/regional.h"
#include "platform/serial_port.h"
#include "ui/window.h"

namespace editor {

// What the configurator needs of the outside world.
struct Services {
    platform::EventLoop& loop;
    platform::SerialPort& port;
    platform::Host& host;
    platform::Clock& clock;
    platform::Regional& regional;
};

// The configurator's main window `Form1` and the help window `Form_help`,
// with the services they work through. The controls are the settings store;
// the session with the panel is kept apart (link/session.h).
class MainWindow {
public:
    explicit MainWindow(Services services);
    MainWindow(Services services, const ui::WindowTable& form1, const ui::WindowTable& help);

    Services services;
    ui::Window form1;
    ui::Window help;

    // A configuration file is being saved or loaded.
    bool work_with_file = false;
    // The controls hold a whole configuration that may go to the panel: the
    // last read from the panel was applied without error, a complete
    // configuration file was loaded, or the factory values were set. A read
    // request empties fields, so it clears this until its dump is applied.
    bool holds_configuration = false;

    // The seven working controls, unlocked together.
    void enableWorkingControls();
    // Without a link: factory reset, the file commands and the tabs
    // unlocked; reading, writing and setting the clock locked until the
    // panel answers again.
    void unlockWithoutLink();

    // The main window's control that a handle stands for.
    template <class C>
    C& operator[](ui::Handle<C> handle) const
    {
        return form1[handle];
    }
    template <class C>
    C& operator[](const ui::Member<C>& member) const
    {
        return form1[member];
    }

    // Shortcuts to the main window's controls by a name made at run time.
    ui::TextField& text(const std::string& name) const { return form1.text(name); }
    ui::CheckBox& check(const std::string& name) const { return form1.check(name); }
    ui::List& list(const std::string& name) const { return form1.list(name); }
    ui::Label& label(const std::string& name) const { return form1.label(name); }
    ui::Button& button(const std::string& name) const { return form1.button(name); }
    ui::Grid& grid(const std::string& name) const { return form1.grid(name); }
    ui::Picture& picture(const std::string& name) const { return form1.picture(name); }
    ui::Timer& timer(const std::string& name) const { return form1.timer(name); }
    ui::TabControl& tabs() const { return form1[form1::SSTab1]; }
};

}  // namespace editor
