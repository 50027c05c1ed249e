/*
 * Connects the serial port to the configurator. A PortLine built on the port, the event loop and
 * Timer_pause delivers received bytes to received and the loss of the device to gone. The port
 * buttons call everyClick on each click, mayLeave and quit on exit, and opened after a successful
 * open. Received bytes feed the panel protocol in Session and the terminal view, while gone and
 * opened reset the session's link state.
 */
#include "configurator/link/port_link.h"

#include "configurator/editor/form1_controls.h"
#include "configurator/link/link_down.h"
#include "link/port_buttons.h"
#include "link/port_controls.h"
#include "link/terminal_text.h"
#include "platform/say.h"

namespace configurator::link {

using namespace ::devlink;

PortLink::PortLink(editor::MainWindow& window, Session& session, editor::Events& events,
                   editor::ConfigurationSave& save, editor::ModemStart& modem)
    : w_(window), session_(session), events_(events), save_(save), modem_(modem),
      line_(window.services.port, window.services.loop, window[form1::Timer_pause]), status_(window)
{
    line_.onReceive([this](const platform::Bytes& bytes) { received(bytes); });
    line_.onGone([this] { gone(); });
    wirePortButtons(w_.form1, w_.services.port, w_.services.host,
                    {[this] { everyClick(); }, [this] { return mayLeave(); }, [this] { w_.services.host.quit(); },
                     [this] { opened(); }});
}

void PortLink::opened()
{
    // link_up goes false so that the next readable status frame counts as the panel's first
    // answer, and the damage counters start again from 0.
    session_.link_up = false;
    session_.skipped_frames = session_.damaged_in_a_row = 0;
    // In CSD mode (value 1) the modem start-up takes over and the status line says nothing; over
    // the cable, the status line counts the wait instead.
    if (w_[form1::Check_csd_mode].value() == 1) {
        status_.clear();
        modem_.modem_start();
        return;
    }
    status_.waiting(shownPortName(w_.form1, w_.services.port));
}

void PortLink::everyClick()
{
    w_[form1::Check_csd_mode].setEnabled(false);
    w_[form1::txtComSet].setEnabled(false);
    // Timer_help runs only over the cable, for 20 s; after that, helpExpired shows the help if no
    // status frame has come.
    if (w_[form1::Check_csd_mode].value() == 0)
        w_[form1::Timer_help].setInterval(20000);
    w_[form1::Command_receiv].setEnabled(false);
    w_[form1::Command_send].setEnabled(false);
    ui::Label& linkLabel = w_[form1::Label_link];
    linkLabel.setBackColor(ui::color::ButtonFace);
    // The link indicator stays hidden until a status frame shows it.
    linkLabel.setVisible(false);
}

bool PortLink::mayLeave()
{
    w_.services.port.note("user pressed \"" + w_[port_controls::CmdN(1)].caption() + "\"");
    auto answer = w_.services.host.messageBox(platform::say("configurator", "Сохранить конфигурацию в файл?"),
                                              platform::say("configurator", "Выход с конфигуратора"),
                                              platform::MessageIcon::None, platform::MessageButtons::YesNoCancel);
    switch (answer) {
    // Yes leaves only if the save succeeds, No leaves, and Cancel or any other answer stays.
    case platform::MessageAnswer::Yes: return save_.save_configuration();
    case platform::MessageAnswer::No: return true;
    default: return false;
    }
}

void PortLink::gone()
{
    editor::MainWindow& w = w_;
    const std::string port = shownPortName(w.form1, w.services.port);
    const std::string unanswered = unansweredRequestText(session_);
    showLinkDown(w, session_);
    session_.autoload_done = false;  // another panel may be behind the next connect
    // Timer_help is stopped so that the help window does not appear after the port is gone.
    w[form1::Timer_help].setInterval(0);
    unlockPortControls(w.form1);
    status_.show([port] { return platform::say("configurator", "Нет связи: порт %1 закрыт").arg(port).str(); });
    w.services.host.portMessage(portGoneText(w.form1, w.services.port, unanswered),
                                platform::shownInWindow("Form1", w.form1.design().caption),
                                platform::MessageIcon::Critical);
}

void PortLink::received(const platform::Bytes& arrived)
{
    // A flood is cut as it arrives: what the receive text and the terminal
    // view would drop at once is not copied first.
    platform::Bytes bytes = arrived;
    // Only the last Keep bytes are kept: a delivery of Keep + 10 bytes loses its first 10. The
    // listeners of portReceived still get the whole delivery.
    if (bytes.size() > ReceivedBytes::Keep)
        bytes.erase(bytes.begin(), bytes.end() - ReceivedBytes::Keep);
    // Every delivery, damaged or not, counts as activity for the silence check.
    session_.line_active_at = w_.services.loop.now();
    session_.panel.receive(bytes);
    ui::TextField& terminal = w_[form1::Text_at];
    // The web password, once read, never shows: it comes again in every dump.
    terminal.setText(withSecretMasked(terminal.text() + terminalText(bytes), w_[form1::Label_password_].text()));
    terminal.moveCaretToEnd();
    // The terminal shows the modem's answer before anything is said about it.
    events_.portReceived.notify(arrived);
    w_.services.loop.processEvents();
}

}  // namespace configurator::link
