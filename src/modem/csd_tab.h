#pragma once
#include <optional>
#include <string>

#include "editor/main_window.h"
#include "link/line.h"

namespace modem {

// The configurator's CSD tab: the CSD switch, the modem start-up after a
// connect in CSD mode, dialling and hanging up the panel's number, the
// preset SMS commands and sending an SMS. Failures of the modem show in
// `Text_at` and `Label_modem_problem`; nothing is retried. A port error in
// any of them shows the port's error box and ends that handler only.
class CsdTab {
public:
    // Hooks Check_csd_mode, Cmd_atd, Cmd_ath, Combo_sms, Command_send_sms
    // and the window's modem_start.
    CsdTab(editor::MainWindow& window, const devlink::Line& line);

    void csdSwitch();
    // Enables the modem controls and resets the modem.
    void startModem();
    void dial();
    // From the first step until the call is down the poll cycle sends
    // nothing, so nothing breaks the modem's silence around "+++". A click
    // while a hang-up runs is ignored.
    void hangUp();
    void presetChosen();
    void sendSms();

    // Failure texts of the SMS sequence, by failure number 1 to 3.
    static const std::string& smsFailureText(int failure);

private:
    // Shows the problem, if any, and tells whether there was one.
    bool refused(const std::optional<std::string>& problem);

    editor::MainWindow& w_;
    devlink::Line line_;
};

}  // namespace modem
