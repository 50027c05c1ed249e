/*
 * Connects the main window to its serial port. PortLink builds a PortLine on the window's port,
 * loop and Timer_pause, sends received bytes to the window's buffer and terminal, and handles the
 * device going away. The connect and exit buttons get steps that lock the CSD controls, ask about
 * saving before exit, and start the modem after an open in CSD mode.
 */
#include "link/port_link.h"

#include "link/hex_text.h"
#include "link/link_down.h"
#include "link/port_buttons.h"
#include "link/terminal_text.h"

namespace devlink {

PortLink::PortLink(editor::MainWindow& window)
    : w_(window), line_(window.services.port, window.services.loop, window.timer("Timer_pause"))
{
    line_.onReceive([this](const platform::Bytes& bytes) { received(bytes); });
    line_.onGone([this] { gone(); });
    wirePortButtons(w_.form1, w_.services.port, w_.services.host,
                    {[this] { everyClick(); }, [this] { return mayLeave(); }, [this] { w_.services.host.quit(); },
                     [this] {
                         // The modem start runs only when the CSD box is ticked and the window has
                         // set modem_start.
                         if (w_.check("Check_csd_mode").value() == 1 && w_.modem_start)
                             w_.modem_start();
                     }});
}

void PortLink::everyClick()
{
    w_.check("Check_csd_mode").setEnabled(false);
    w_.text("txtComSet").setEnabled(false);
    if (w_.check("Check_csd_mode").value() == 0)
        w_.timer("Timer_help").setInterval(20000);
    w_.button("Command_receiv").setEnabled(false);
    w_.button("Command_send").setEnabled(false);
    ui::Label& linkLabel = w_.label("Label_link");
    linkLabel.setBackColor(ui::color::ButtonFace);
    linkLabel.setVisible(false);
}

bool PortLink::mayLeave()
{
    auto answer = w_.services.host.messageBox("Сохранить конфигурацию в файл?", "Выход с конфигуратора",
                                              platform::MessageIcon::None, platform::MessageButtons::YesNoCancel);
    switch (answer) {
    // Yes leaves when there is no save step or the save returns true; Cancel and any other answer
    // stay.
    case platform::MessageAnswer::Yes: return !w_.save_configuration || w_.save_configuration();
    case platform::MessageAnswer::No: return true;
    default: return false;
    }
}

void PortLink::gone()
{
    editor::MainWindow& w = w_;
    ui::List& ports = w.list("cmbPort");
    // With no entry chosen (index -1), the port name in the message is empty.
    const std::string port = ports.listIndex() >= 0 ? ports.item(ports.listIndex()) : std::string();
    showLinkDown(w);
    w.autoload_done = false;  // another panel may be behind the next connect
    w.timer("Timer_help").setInterval(0);
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com"})
        w.form1.find(name)->setEnabled(true);
    w.services.host.messageBox(portGoneText(port), w.form1.design().caption, platform::MessageIcon::Critical,
                               platform::MessageButtons::Ok);
}

std::string PortLink::portGoneText(const std::string& port)
{
    return "Связь с прибором потеряна: порт " + port +
           " закрыт (кабель или адаптер отключён?). Подключите прибор и нажмите \"Соединиться\" — "
           "на этом или на другом порту.";
}

void PortLink::received(const platform::Bytes& arrived)
{
    // A flood is cut as it arrives: what the receive text and the terminal
    // view would drop at once is not copied first.
    platform::Bytes bytes = arrived;
    // A delivery larger than ReceiveKeep / 3 keeps only its last ReceiveKeep / 3 bytes; were that
    // 1000, 1500 arriving bytes would lose their first 500.
    if (bytes.size() > ReceiveKeep / 3)
        bytes.erase(bytes.begin(), bytes.end() - ReceiveKeep / 3);
    receiveHexText(w_.Buffer, bytes);
    ui::TextField& terminal = w_.text("Text_at");
    terminal.setText(terminal.text() + terminalText(bytes));
    terminal.moveCaretToEnd();
    // The terminal shows the modem's answer before anything is said about it.
    if (w_.modem_heard)
        w_.modem_heard(arrived);
    w_.services.loop.processEvents();
}

}  // namespace devlink
