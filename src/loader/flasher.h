#pragma once
#include <memory>
#include <optional>
#include <string>

#include "link/line.h"
#include "loader/loader_window.h"
#include "loader/upload.h"
#include "modem/call_watch.h"
#include "modem/modem_answers.h"

namespace loader {

// The firmware loader put together: its window and the handlers wired to
// its controls (port buttons, CSD switch, dial, hang-up, SMS, the upload
// button, the maker's link, the receive text). The Qt program, the
// scripted upload and the tests all use it.
class Flasher {
public:
    explicit Flasher(Services services);
    ~Flasher();

    LoaderWindow& window() { return *window_; }
    Upload& upload() { return *upload_; }

    // The window's start-up, run once before it is shown.
    void start();

    // Offers a serial device after "COM1:" to "COM16:" in the port list.
    void addPortChoice(const std::string& devicePath, bool select);

    // The call dialled with Cmd_atd, as the modem's answers tell it.
    modem::CallState callState() const { return call_.state(); }
    bool callDown() const { return call_.down(); }
    // What the user was told of the last dial that ended without a call;
    // empty after a new dial.
    const std::string& dialFailure() const { return dialFailure_; }

private:
    void wireModem();
    void uploadClick();
    // The port is closed: the port controls and the CSD box come back for
    // another opening, the modem's and the upload's go.
    void portClosed();
    // The port's device went away: the port is closed, and the user is told
    // unless a running upload tells it.
    void portGone();
    // Follows the modem's answers: a dial that fails or a call that is lost
    // gives dialling back and is told in the result line, through a running
    // upload if there is one.
    void heard(const platform::Bytes& bytes);
    void callChanged(const modem::CallNews& news);
    // Shows why a number or text cannot go to the modem; true if it cannot.
    bool refused(const std::optional<std::string>& problem);

    std::unique_ptr<LoaderWindow> window_;
    devlink::PortLine portLine_;
    devlink::Line line_;
    std::unique_ptr<Upload> upload_;
    modem::AnswerReader answers_;
    modem::CallWatch call_;
    std::string dialled_;
    std::string dialFailure_;
};

}  // namespace loader
