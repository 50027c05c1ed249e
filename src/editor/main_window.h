#pragma once
#include <functional>
#include <string>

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

// The configurator's main window `Form1` with its members, and the help
// window `Form_help`. The controls are the settings store; the members are
// the state that the handlers of every subsystem share.
class MainWindow {
public:
    explicit MainWindow(Services services);
    MainWindow(Services services, const ui::WindowTable& form1, const ui::WindowTable& help);

    Services services;
    ui::Window form1;
    ui::Window help;

    // Receive text in HexText: three characters per byte received.
    std::string Buffer;
    // The dump text handed from the poll cycle to the image decoder.
    std::string Receive_EEPROM;

    // Pending commands.
    bool receive_command = false;
    bool send_command = false;
    bool set_time = false;
    bool set_output_command = false;
    // Link state.
    bool link_ok = false;
    bool est_shnur = false;
    bool autoload_done = false;
    // A configuration file is being saved or loaded.
    bool work_with_file = false;
    // The controls hold a whole configuration that may go to the panel: the
    // last read from the panel was applied without error, a complete
    // configuration file was loaded, or the factory values were set. A read
    // request empties fields, so it clears this until its dump is applied.
    bool holds_configuration = false;
    // The modem is hanging up: the poll cycle sends nothing until the call
    // is down, so that nothing breaks the silence around the escape.
    bool modem_hanging_up = false;
    // The panel answers on the open port: set by every status frame,
    // cleared when the port's device goes away or the panel falls silent.
    bool link_up = false;
    // When the line last carried something: a byte heard, or a command
    // sent (the panel answers every command).
    platform::EventLoop::Millis line_active_at{0};
    // The request the window waits to see answered: set by the request
    // buttons, cleared by the answer (a dump applied or refused, a write
    // acknowledged or refused, the keep-alive that unlocks the window).
    enum class Request { None, Read, Write, Clock };
    Request awaiting = Request::None;

    // Work done by other subsystems, reached through the window. Each is
    // set when the subsystem is wired in; an unset one does nothing.
    std::function<void()> send_all_parameters;   // the write transfer
    std::function<void()> decode_image;          // applies Receive_EEPROM
    std::function<bool()> save_configuration;    // the file save command; false when nothing was saved
    std::function<void()> modem_start;           // modem reset after connecting in CSD mode
    std::function<void(const platform::Bytes&)> modem_heard;  // every delivery of the port, for the modem's answers
    std::function<void()> load_c_file;           // reads the caption file at start-up
    std::function<void()> save_c_file;           // writes the caption file

    // Moments that the safety net of writes follows; unset ones are skipped.
    std::function<bool()> before_automatic_read;  // false: the automatic first read is not started
    std::function<void()> write_acknowledged;     // the panel acknowledged a write (controls unlocked)
    std::function<void()> configuration_saved;    // the settings were saved to a file

    // The seven working controls, unlocked together.
    void enableWorkingControls();
    // Without a link: factory reset, the file commands and the tabs
    // unlocked; reading, writing and setting the clock locked until the
    // panel answers again.
    void unlockWithoutLink();

    // Shortcuts to the main window's controls.
    ui::TextField& text(const std::string& name) const { return form1.text(name); }
    ui::CheckBox& check(const std::string& name) const { return form1.check(name); }
    ui::List& list(const std::string& name) const { return form1.list(name); }
    ui::Label& label(const std::string& name) const { return form1.label(name); }
    ui::Button& button(const std::string& name) const { return form1.button(name); }
    ui::Grid& grid(const std::string& name) const { return form1.grid(name); }
    ui::Picture& picture(const std::string& name) const { return form1.picture(name); }
    ui::Timer& timer(const std::string& name) const { return form1.timer(name); }
    ui::TabControl& tabs() const { return form1.tabs("SSTab1"); }
};

}  // namespace editor
