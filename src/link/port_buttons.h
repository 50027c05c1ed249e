#pragma once
#include <functional>
#include <string>

#include "platform/error.h"
#include "platform/host.h"
#include "platform/serial_port.h"
#include "ui/window.h"

// The port controls that both programs' windows have: the port list
// `cmbPort`, the flow-control list `Combo_com`, the settings field
// `txtComSet`, the connect button `Cmd(0)` and the exit button `Cmd(1)`.
// Window-free apart from the `ui::Window` they work on.
namespace devlink {

// Entries of the port list that name ports by number ("COM1:" to "COM16:");
// entries after them name a device by its path.
inline constexpr int NumberedPorts = 16;

// Settings of the line in cable and in CSD mode.
inline const std::string CableSettings = "115200,n,8,1";
inline const std::string ModemSettings = "9600,n,8,1";

// What each program adds to the shared click handler of Cmd(0) and Cmd(1).
struct PortButtonSteps {
    std::function<void()> everyClick;  // what every click of either button does first
    // Asked first by the exit button: false keeps the program running and
    // the window as it was (the user cancelled, or a save asked for failed).
    std::function<bool()> mayLeave;
    std::function<void()> exit;        // quit
    std::function<void()> opened;      // after a successful open: modem start-up, enabling controls
};

// Hooks Cmd(0) (everyClick, openChosenPort, opened) and Cmd(1) (mayLeave,
// everyClick, exit). A platform::Error in any step ends the click with the
// error box; that of Cmd(0) offers the connection check (Host::portMessage).
void wirePortButtons(ui::Window& form, platform::SerialPort& port, platform::Host& host, PortButtonSteps steps);

// Handshaking from `Combo_com`, the port by number or by path from `cmbPort`,
// settings from `txtComSet`, open; then locks Cmd(0), `cmbPort` and
// `Combo_com`, since the port stays open until the program ends. A failed
// open leaves them usable for another try.
void openChosenPort(ui::Window& form, platform::SerialPort& port);

// Cmd(0), `cmbPort` and `Combo_com` usable again, for another opening.
void unlockPortControls(ui::Window& form);

// The port as the user is told about it: the device the port opens, or the
// chosen entry of `cmbPort` when the port cannot name its device.
std::string shownPortName(const ui::Window& form, const platform::SerialPort& port);

// What the user is told when the port's device has gone: which port, what
// probably happened, what was asked and will not be done (`unanswered`, a
// sentence or ""), and how to go on (the connect button by its caption).
std::string portGoneText(const ui::Window& form, const platform::SerialPort& port,
                         const std::string& unanswered = {});

// "COM1:" to "COM16:" and the four flow-control modes, first entries selected.
void fillPortLists(ui::Window& form);

// Offers a serial device after the numbered ports, selected if asked.
void addPortChoice(ui::Window& form, const std::string& devicePath, bool select);

// The CSD box switched: ticked gives the editable modem settings, unticked
// the cable settings in a locked field.
void csdSwitch(ui::Window& form, bool ticked);

// The error box of the port handlers and of both programs' start-up: the
// description under the title "Error#" and the number, with the critical icon.
void errorBox(platform::Host& host, const platform::Error& e);

}  // namespace devlink
