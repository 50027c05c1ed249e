#pragma once
#include <string>

#include "platform/event_loop.h"

namespace configurator::link {

// The configurator's session with the panel: what has been received and
// not yet worked through, the requests waiting for the next status frame,
// and how the link stands. The port, the poll cycle, the CSD tab and the
// output control share it.
struct Session {
    // Receive text in HexText: three characters per byte received.
    std::string Buffer;
    // The dump text handed from the poll cycle to the image decoder.
    std::string Receive_EEPROM;

    // Pending commands.
    bool receive_command = false;
    bool send_command = false;
    bool set_time = false;
    bool set_output_command = false;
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
    enum class Request { None, Read, Write, Clock };
    Request awaiting = Request::None;

    // Forgets the commands waiting for the next status frame and what was
    // received and not yet worked through; the link's state stays. The
    // program's start-up does this before any of its events runs.
    void forgetPendingCommands()
    {
        set_output_command = false;
        autoload_done = false;
        send_command = false;
        set_time = false;
        receive_command = false;
        est_shnur = false;
        Buffer.clear();
    }

    // A read from the panel runs: requested and not yet answered.
    bool reading() const { return receive_command || awaiting == Request::Read; }

    // The write's bytes are going out: a link lost now leaves the panel
    // with part of them.
    bool write_under_way = false;
};

}  // namespace configurator::link
