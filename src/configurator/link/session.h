#pragma once
#include <optional>

#include "link/panel_protocol.h"
#include "platform/event_loop.h"

namespace configurator::link {

// The configurator's session with the panel: its protocol and how the
// link stands. The port, the poll cycle, the CSD tab and the
// output control share it.
struct Session {
    // The panel's protocol: what has been received and not yet worked
    // through, and the requests waiting for the next status frame.
    devlink::PanelProtocol panel;

    // Link state.
    bool link_ok = false;
    bool est_shnur = false;
    bool autoload_done = false;
    // The modem is hanging up: the poll cycle sends nothing until the call
    // is down, so that nothing breaks the silence around the escape.
    bool modem_hanging_up = false;
    // The panel answers on the open port: set by every status frame,
    // cleared when the port's device goes away or the panel falls silent.
    bool link_up = false;
    // Clock and status frames passed over as damaged since the port was opened.
    int skipped_frames = 0;
    // Damaged frames since the last whole status frame.
    int damaged_in_a_row = 0;
    // When the line last carried something: a byte heard, or a command
    // sent (the panel answers every command).
    platform::EventLoop::Millis line_active_at{0};
    // The request the window waits to see answered: set by the request
    // buttons, cleared by the answer (a dump applied or refused, a write
    // acknowledged or refused, the keep-alive that unlocks the window).
    std::optional<devlink::Request> awaiting;

    // Forgets the commands waiting for the next status frame and what was
    // received and not yet worked through; the link's state stays. The
    // program's start-up does this before any of its events runs.
    void forgetPendingCommands()
    {
        panel.reset();
        autoload_done = false;
        est_shnur = false;
    }

    // A read from the panel runs: requested and not yet answered.
    bool reading() const { return panel.pending(devlink::Request::Read) || awaiting == devlink::Request::Read; }

    // The write's bytes are going out: a link lost now leaves the panel
    // with part of them.
    bool write_under_way = false;
};

}  // namespace configurator::link
