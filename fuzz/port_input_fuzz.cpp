// Whatever arrives from the port, the program's most exposed input: random
// bytes in random pieces reach the receive handler of a started, connected
// window, and the poll cycle runs between pieces (frame recognisers, dump
// decoding, status display, error recovery). Nothing may crash.
//
// Input: records of two header bytes and a piece. Header: the piece's
// length (1 to 4096) from the low 12 bits, then bit 15: a poll cycle runs
// after the piece, bit 14: the read button is clicked before it.
#include <cstdint>
#include <cstring>
#include <deque>

#include "configurator/app/configurator.h"
#include "configurator/files/file_commands.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "platform/scripted_host.h"
#include "platform/virtual_event_loop.h"
#include "fed_port.h"

namespace {

struct ConnectedWindow {
    ConnectedWindow()
    {
        app.start();
        w.button("Cmd(0)").userClick();
    }
    platform::VirtualEventLoop loop;
    fuzz::FedPort port;
    platform::ScriptedHost host;
    platform::FixedClock clock;
    platform::FixedRegional regional;
    configurator::files::NoCaptionFile noCaptionFile;
    configurator::app::Configurator app{
        {loop, port, host, clock, regional}, configurator::app::defaultBackupFolder(), {.captions = &noCaptionFile}};
    configurator::editor::MainWindow& w = app.window();
    configurator::link::Session& session = app.session();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ConnectedWindow* c = new ConnectedWindow;
    configurator::editor::MainWindow& w = c->w;
    configurator::link::Session& session = c->session;
    // Each input starts from a freshly connected window's link state.
    session.panel.reset();
    session.autoload_done = session.est_shnur = session.link_ok = false;
    while (size >= 2) {
        unsigned header = data[0] | (data[1] << 8);
        data += 2;
        size -= 2;
        std::size_t length = std::min<std::size_t>(size, (header & 0x0FFF) + 1);
        if (header & 0x4000)
            w.button("Command_receiv").userClick();
        c->port.deliver(data, length);
        data += length;
        size -= length;
        if (header & 0x8000)
            c->loop.runFor(2000);
    }
    c->loop.runFor(2000);
    c->host.messages.clear();
    return 0;
}
