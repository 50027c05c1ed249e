// What a modem answers, read by both programs to follow a call and an SMS:
// random bytes in random pieces reach
//  - the answer reader alone, which must read the same answers whether the
//    bytes come whole or cut into the pieces, each answer a short printable line;
//  - a configurator connected in CSD mode that is dialling, has a call
//    standing, or is sending an SMS, with the poll cycle running between
//    the pieces; each input starts after a hang-up. Nothing may crash, and whenever the window tells the user
//    to press the dial button, that button can be pressed.
//
// Input: a first byte choosing what the window does (bits 0-1: 0 dial,
// 1 dial and the call connects, 2 send an SMS, 3 nothing), then records of
// a delay byte (x 20 ms after the record before), a length byte (0 to 255)
// and the piece.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "configurator/app/configurator.h"
#include "configurator/files/file_commands.h"
#include "fed_port.h"
#include "modem/modem_answers.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "platform/scripted_host.h"
#include "platform/virtual_event_loop.h"

namespace {

using fuzz::FedPort;

// What the modem says when the call stands.
constexpr char Connect[] = "\r\nCONNECT 9600\r\n";

struct Piece {
    int atMs;
    platform::Bytes bytes;
};

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void readerReadsTheSameHoweverCut(const std::vector<Piece>& pieces)
{
    platform::Bytes whole;
    modem::AnswerReader cut;
    std::vector<modem::HeardAnswer> inPieces;
    for (const Piece& p : pieces) {
        whole.insert(whole.end(), p.bytes.begin(), p.bytes.end());
        for (auto& a : cut.read(p.bytes))
            inPieces.push_back(a);
    }
    modem::AnswerReader once;
    const std::vector<modem::HeardAnswer> atOnce = once.read(whole);
    check(atOnce == inPieces);
    for (const modem::HeardAnswer& a : atOnce) {
        check(!a.line.empty() && a.line.size() <= modem::AnswerReader::LongestLine);
        for (char c : a.line)
            check(c >= 0x20 && c <= 0x7E);
    }
}

struct CsdWindow {
    CsdWindow()
    {
        app.start();
        w.check("Check_csd_mode").userClick();
        w.button("Cmd(0)").userClick();
        w.text("Text_vyr_phone").setText("+380671234567");
    }
    platform::VirtualEventLoop loop;
    FedPort port;
    platform::ScriptedHost host;
    platform::FixedClock clock;
    platform::FixedRegional regional;
    configurator::files::NoCaptionFile noCaptionFile;
    configurator::app::Configurator app{
        {loop, port, host, clock, regional}, "/nonexistent/fuzz-backups", {.captions = &noCaptionFile}};
    configurator::editor::MainWindow& w = app.window();
};

void windowFollowsTheModem(int action, const std::vector<Piece>& pieces)
{
    static CsdWindow* c = new CsdWindow;
    // Each input starts from a window whose call is down, with nothing left
    // of a line the input before began.
    c->port.deliver(reinterpret_cast<const std::uint8_t*>("\r\n"), 2);
    c->w.button("Cmd_ath").userClick();
    c->w.text("Text_at").setText("");
    c->host.messages.clear();
    for (const Piece& p : pieces)
        c->loop.callLater(p.atMs, [bytes = p.bytes] { c->port.deliver(bytes.data(), bytes.size()); });
    switch (action) {
    case 0:
        c->w.button("Cmd_atd").userClick();
        break;
    case 1:
        c->w.button("Cmd_atd").userClick();
        c->port.deliver(reinterpret_cast<const std::uint8_t*>(Connect), sizeof Connect - 1);
        break;
    case 2:
        c->w.button("Command_send_sms").userClick();  // runs its 11 s
        break;
    default:
        break;
    }
    c->loop.runFor(pieces.empty() ? 2000 : pieces.back().atMs + 2000);
    const std::string& state = c->w.label("Label_modem_state").caption();
    if (state.find("«" + c->w.button("Cmd_atd").caption() + "»") != std::string::npos)
        check(c->w.button("Cmd_atd").enabled());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int action = data[0] & 3;
    std::vector<Piece> pieces;
    int at = 0;
    std::size_t i = 1;
    while (i + 2 <= size && pieces.size() < 64) {
        at += data[i] * 20;
        std::size_t length = std::min<std::size_t>(data[i + 1], size - i - 2);
        pieces.push_back({at, platform::Bytes(data + i + 2, data + i + 2 + length)});
        i += 2 + length;
    }
    readerReadsTheSameHoweverCut(pieces);
    windowFollowsTheModem(action, pieces);
    return 0;
}
