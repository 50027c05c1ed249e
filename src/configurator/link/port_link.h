#pragma once
#include "configurator/editor/commands.h"
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/link/port_status.h"
#include "configurator/link/session.h"
#include "link/line.h"

namespace configurator::link {

// The configurator's serial port: its line on `Timer_pause`, its steps of
// the connect and exit buttons, the receive sink that appends to `Buffer`
// in HexText and shows the text in the terminal `Text_at`, and the status
// line that says what the link is doing.
class PortLink {
public:
    // Hooks Cmd(0), Cmd(1), Timer_pause, Timer_wait and the port's events.
    // Every delivery of the port is told to `events`; `save` is the file
    // save the exit question offers, `modem` the start-up after a connect
    // in CSD mode.
    PortLink(editor::MainWindow& window, Session& session, editor::Events& events, editor::ConfigurationSave& save,
             editor::ModemStart& modem);

    devlink::PortLine& portLine() { return line_; }
    devlink::Line line() { return line_.line(); }
    PortStatusLine& status() { return status_; }

    // The configurator's first steps of every click of Cmd(0) or Cmd(1).
    void everyClick();
    // After a successful opening: the modem start-up in CSD mode; over the
    // cable, the status line counts the wait for the panel's first answer.
    void opened();
    // Asks about saving before the program ends: "Да" saves, "Нет" leaves
    // without saving, "Отмена" stays. A save asked for that did not happen
    // (its dialog cancelled, the file not written) keeps the program running.
    bool mayLeave();
    // The port reports that its device is gone: says so naming the port
    // and what was asked and will not be done, and shows the link down
    // (showLinkDown); the port controls are unlocked, so that the user can
    // connect again.
    void gone();
    // Receives the bytes of one data-received event.
    void received(const platform::Bytes& bytes);

private:
    editor::MainWindow& w_;
    Session& session_;
    editor::Events& events_;
    editor::ConfigurationSave& save_;
    editor::ModemStart& modem_;
    devlink::PortLine line_;
    PortStatusLine status_;
};

}  // namespace configurator::link
