#pragma once
#include "configurator/editor/commands.h"
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/link/port_status.h"
#include "configurator/link/request_buttons.h"
#include "configurator/link/session.h"
#include "configurator/link/status_display.h"
#include "link/panel_protocol.h"
#include "link/line.h"

namespace configurator::link {

// The poll cycle `view_buffer`: every 2 s it works through what the panel has
// sent and, when a whole status frame is there, sends exactly one command,
// the pending one of highest priority or the keep-alive. It drives the
// panel's protocol (devlink::PanelProtocol) and answers each of its events
// on the window; the request buttons (RequestButtons) queue the requests and
// lock the working controls, and the answers unlock them. A panel that falls silent on the cable ends the link: what
// was asked is dropped with a message that says why. A clock or status
// frame damaged on the line is cut, told and passed over; only a damaged
// dump fails its read.
class PollCycle {
public:
    // Hooks Timer_period. `status` is the status line under the tabs. Tells
    // `events` of every dump applied, write sent and answered, clock seen,
    // and asks them before the automatic first read; the automatic read and
    // the read-back of a write go through `requests` as the user's do.
    PollCycle(editor::MainWindow& window, Session& session, editor::Events& events, editor::ImageTransfer& image,
              const devlink::Line& line, StatusDisplay& display, PortStatusLine& status, RequestButtons& requests);

    // The panel announces itself every few seconds and answers every
    // command: a line silent this long means the panel is gone.
    static constexpr int SilentLinkMs = 10000;

    // Damaged frames in a row, with no whole status frame between them,
    // that are told in a message.
    static constexpr int DamagedInARowTold = 3;


    // One cycle. A tick that comes while a cycle still runs (waiting inside a
    // send or a pause) is skipped.
    void view_buffer();
    bool cycleRunning() const { return running_; }

private:
    // True when the panel has fallen silent; the link is then ended.
    bool fellSilent();
    // One pass of the panel's protocol over what has arrived, each event
    // answered as it comes.
    void runCycle();
    void answer(const devlink::panel_event::Clock& clock);
    void answer(const devlink::panel_event::DumpProgress& progress);
    void answer(devlink::panel_event::Dump& dump);
    void answer(const devlink::panel_event::WriteAck&);
    void answer(const devlink::panel_event::WriteNak&);
    void answer(const devlink::panel_event::Status& status);
    void answer(const devlink::panel_event::Damaged& damaged);
    // After a whole status frame: the pending request of highest priority,
    // or the keep-alive.
    void dispatch();
    void sendWrite();
    void keepAlive();
    void applyDump(std::string bytes);
    void answerWrite(bool accepted, const char* caption);
    void recover(const std::string& description);
    // A damaged frame, already cut: counted, told on the status line (by
    // the kind of `frame`), in the session log and to `events`; the link
    // goes on. The third in a row is also told in a message.
    void skipDamaged(const std::string& description, const std::string& frame);

    editor::MainWindow& w_;
    Session& session_;
    editor::Events& events_;
    editor::ImageTransfer& image_;
    devlink::Line line_;
    StatusDisplay& display_;
    PortStatusLine& status_;
    bool running_ = false;
    RequestButtons& requests_;
    // The firmware the panel's status frames last named.
    std::string firmware_;
};

}  // namespace configurator::link
