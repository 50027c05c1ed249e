#pragma once
#include "editor/main_window.h"
#include "link/line.h"

namespace devlink {

// The configurator's serial port: its line on `Timer_pause`, its steps of
// the connect and exit buttons, and the receive sink that appends to
// `Buffer` in HexText and shows the text in the terminal `Text_at`.
class PortLink {
public:
    // Hooks Cmd(0), Cmd(1), Timer_pause and the port's events.
    explicit PortLink(editor::MainWindow& window);

    PortLine& portLine() { return line_; }
    Line line() { return line_.line(); }

    // The configurator's first steps of every click of Cmd(0) or Cmd(1).
    void everyClick();
    // Asks about saving before the program ends: "Да" saves, "Нет" leaves
    // without saving, "Отмена" stays. A save asked for that did not happen
    // (its dialog cancelled, the file not written) keeps the program running.
    bool mayLeave();
    // The port reports that its device is gone: says so naming the port and
    // shows the link down (showLinkDown); the port controls are unlocked,
    // so that the user can connect again.
    void gone();
    static std::string portGoneText(const std::string& port);
    // Receives the bytes of one data-received event.
    void received(const platform::Bytes& bytes);

private:
    editor::MainWindow& w_;
    PortLine line_;
};

}  // namespace devlink
