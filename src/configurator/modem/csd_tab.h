#pragma once
#include <memory>
#include <optional>
#include <string>

#include "configurator/editor/commands.h"
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/link/port_status.h"
#include "configurator/link/session.h"
#include "link/line.h"
#include "modem/call_watch.h"
#include "modem/modem_answers.h"

namespace configurator::modem {

// The configurator's CSD tab: the CSD switch, the modem start-up after a
// connect in CSD mode, dialling and hanging up the panel's number, the
// preset SMS commands and sending an SMS. The modem's answers are followed
// as they arrive: `Label_modem_state` tells in a sentence how the modem,
// the call and the last SMS stand, a call that fails or is lost unlocks the
// window as a link that is down, and dialling is possible again at once. A
// call lost under a read or a write says what became of it (a write cut in
// the middle may have left part of the settings in the panel).
// Failures of an SMS also show in `Label_modem_problem`; nothing is retried.
// A port error in any of them shows the port's error box and ends that
// handler only.
class CsdTab : public editor::ModemStart {
public:
    // Hooks Check_csd_mode, Cmd_atd, Cmd_ath, Combo_sms and Command_send_sms,
    // and follows what the port receives. The status line under the tabs
    // follows the call: dialling, connected, and why there is no link once
    // it is down; the session log gets the modem's answers about the call.
    CsdTab(editor::MainWindow& window, link::Session& session, editor::Events& events, const devlink::Line& line,
           link::PortStatusLine& status);
    ~CsdTab();
    CsdTab(const CsdTab&) = delete;
    CsdTab& operator=(const CsdTab&) = delete;

    // The line for what goes to the panel through the call: the poll
    // cycle's commands and the write. Once the modem has said that the call
    // is down, its sends raise devlink::LinkLost, so that nothing meant for
    // the panel reaches the modem, which would take it for commands.
    devlink::Line panelLine();

    void csdSwitch();
    // Enables the modem controls, resets the modem and tells whether it
    // answered. A modem that did not answer may be on another port: the
    // port controls are unlocked for another connect.
    void startModem();
    // The start-up after a connect in CSD mode; `events` hear when it has run.
    void modem_start() override;
    void dial();
    // From the first step until the call is down the poll cycle sends
    // nothing, so nothing breaks the modem's silence around "+++". A click
    // while a hang-up runs is ignored.
    void hangUp();
    void presetChosen();
    void sendSms();
    // What the port received.
    void heard(const platform::Bytes& bytes);

    ::modem::CallState callState() const { return call_.state(); }

    // Failure texts of the SMS sequence, by failure number 1 to 3.
    static std::string smsFailureText(int failure);
    // How long a dial may go without an outcome before the user is told.
    static constexpr int DialOutcomeMs = 90000;

private:
    // Shows the problem, if any, and tells whether there was one.
    bool refused(const std::optional<std::string>& problem);
    void tell(const std::string& sentence);
    void callChanged(const ::modem::CallNews& news);
    void dialOverdue(long dial);
    // After a failed or lost call: the window without a link, dialling and
    // SMS possible again.
    void callDown();

    editor::MainWindow& w_;
    link::Session& session_;
    editor::Events& events_;
    devlink::Line line_;
    link::PortStatusLine& status_;
    ::modem::AnswerReader reader_;
    ::modem::CallWatch call_;
    std::string number_;       // the number last dialled
    long dials_ = 0;           // counts the dials, so an old dial's time-out changes nothing
    bool modemAnswered_ = false;  // an "OK" since the modem start-up began
    bool smsRunning_ = false;
    std::string smsSaid_;      // the modem's line about the SMS being sent
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::Subscription heard_;
};

}  // namespace configurator::modem
