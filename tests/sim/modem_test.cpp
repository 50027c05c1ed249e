/*
 * Tests the simulated modem that sits between the computer's port and a simulated panel. In
 * command mode it echoes AT lines and answers with result lines. A dial connects a data call to
 * the panel, and "+++" framed by a second of silence returns to command mode while the call stays
 * up. AT+CMGS sends text messages that the panel acts on. ModemLine wires together the loop,
 * panel, modem and port and gathers every received byte into one string, so tests compare the
 * exact output, echoes and line ends included. Fields on the modem and panel choose faults.
 */
#include "sim/modem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/virtual_event_loop.h"
#include "sim/panel.h"
#include "sim/simulated_port.h"

#include "command_bytes.h"

namespace sim {
namespace modem_test {

using namespace std::chrono_literals;

// The computer's side of a line to the simulated modem with the panel
// behind it; everything received is collected raw.
struct ModemLine {
    ModemLine()
    {
        port.setSettings("9600,n,8,1");
        // Every arrival is appended and counted in receiveEvents, so an answer delivered in pieces
        // still reads as one text.
        port.onEvent = [this](platform::PortEvent) {
            ++receiveEvents;
            received += platform::textOf(port.readAll());
        };
        port.open();
    }
    void send(const std::string& text) { port.write(platform::bytesOf(text)); }
    // Sends and runs on, returning what arrived meanwhile.
    std::string exchange(const std::string& text, int runMs = 500)
    {
        // The buffer is cleared first, so the return value holds only what arrived during this
        // exchange.
        received.clear();
        send(text);
        loop.runFor(runMs);
        return received;
    }
    // Dials the panel and waits for the outcome of the call.
    std::string call() { return exchange("ATD" + modem.calleeNumber + "\r", modem.ringMs + 200); }
    std::size_t panelHeard() const { return panel.heard().size(); }

    // Order matters: the panel, modem and port each take the loop, the modem takes the panel, and
    // the port takes the modem, all in their constructors.
    platform::VirtualEventLoop loop;
    Panel panel{loop};
    Modem modem{loop, panel};
    SimulatedPort port{loop, modem};
    std::string received;
    int receiveEvents = 0;
};

// With echo on, the modem repeats the line exactly as typed, "\r" included, then sends
// "\r\nOK\r\n" or "\r\nERROR\r\n". Case does not matter, and bytes before "AT" are skipped. ATE0
// drops the echo and ATZ brings it back. errorTo, silent and unsolicited change the answer as each
// case shows.
TEST(SimModem, CommandModeEchoesAndAnswersWithResultLines)
{
    struct Case {
        const char* what;
        std::function<void(ModemLine&)> before;
        std::string sent, answer;
    } cases[] = {
        {"attention", nullptr, "AT\r", "AT\r\r\nOK\r\n"},
        {"lower case", nullptr, "at\r", "at\r\r\nOK\r\n"},
        {"text mode", nullptr, "AT+CMGF=1\r", "AT+CMGF=1\r\r\nOK\r\n"},
        {"unknown command", nullptr, "ATQQ\r", "ATQQ\r\r\nERROR\r\n"},
        {"no call to end", nullptr, "AT+CHUP\r", "AT+CHUP\r\r\nOK\r\n"},
        {"noise before the command", nullptr, "+++ATH\r", "+++ATH\r\r\nOK\r\n"},
        {"echo off", [](ModemLine& m) { m.exchange("ATE0\r"); }, "AT\r", "\r\nOK\r\n"},
        {"reset turns the echo on", [](ModemLine& m) { m.exchange("ATE0\r"); m.exchange("ATZ\r"); }, "AT\r", "AT\r\r\nOK\r\n"},
        {"error to a chosen command", [](ModemLine& m) { m.modem.errorTo = "AT+CMGF"; }, "AT+CMGF=1\r", "AT+CMGF=1\r\r\nERROR\r\n"},
        {"silent", [](ModemLine& m) { m.modem.silent = true; }, "AT\r", ""},
        {"unsolicited lines", [](ModemLine& m) { m.modem.unsolicited = true; }, "AT\r",
         "AT\r\r\nRING\r\n\r\n+CMTI: \"SM\",1\r\n\r\nOK\r\n"},
    };
    // A fresh ModemLine is built for each case, so echo and fault settings never carry over from
    // one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModemLine m;
        if (c.before)
            c.before(m);
        EXPECT_EQ(m.exchange(c.sent), c.answer);
    }
}

TEST(SimModem, AnswersCanArriveInSmallPieces)
{
    ModemLine m;
    // deliveryChunk = 2 splits answers into two-byte pieces. The echo is turned off first so that
    // only the six-byte answer is timed.
    m.modem.deliveryChunk = 2;
    m.exchange("ATE0\r");
    std::vector<std::chrono::milliseconds> arrivals;
    m.port.onEvent = [&](platform::PortEvent) {
        arrivals.push_back(m.loop.now());
        m.received += platform::textOf(m.port.readAll());
    };
    EXPECT_EQ(m.exchange("AT\r"), "\r\nOK\r\n");
    ASSERT_FALSE(arrivals.empty());
    // Six bytes in pieces of two make three arrivals, so at least two gaps of chunkGapMs lie
    // between the first arrival and the last.
    EXPECT_GE(arrivals.back() - arrivals.front(), std::chrono::milliseconds(2 * m.modem.chunkGapMs));
}

TEST(SimModem, ACallCarriesThePanelsDataUntilTheEscapeAndTheHangUp)
{
    ModemLine m;
    // After the ring time, the echoed dial line is followed by "CONNECT 9600", and the modem
    // passes bytes both ways in data mode.
    EXPECT_EQ(m.call(), "ATD+380671234567\r\r\nCONNECT 9600\r\n");
    ASSERT_TRUE(m.modem.inDataMode());
    // The panel announces itself over the call and answers what it hears.
    m.received.clear();
    // 3500 ms covers one of the panel's three-second announcements, which reaches the computer as
    // exactly one status frame.
    m.loop.runFor(3500);
    EXPECT_EQ(platform::bytesOf(m.received), m.panel.statusFrame());
    m.exchange(platform::textOf(sim_test::Poll));
    EXPECT_EQ(m.panel.heard().back().command, "poll");

    // "+++" needs a second of silence on both sides.
    m.loop.runFor(1000);
    // A full second of silence, then "+++", then 1100 ms more of silence gives OK. The call stays
    // up, but the modem has left data mode.
    EXPECT_EQ(m.exchange("+++", 1100), "\r\nOK\r\n");
    EXPECT_TRUE(m.modem.inCall());
    EXPECT_FALSE(m.modem.inDataMode());
    // The panel's frames no longer reach the computer.
    EXPECT_EQ(m.exchange("", 4000), "");
    // ATH ends the call.
    EXPECT_EQ(m.exchange("ATH\r"), "ATH\r\r\nOK\r\n");
    EXPECT_FALSE(m.modem.inCall());
}

TEST(SimModem, AnEscapeWithoutItsSilenceIsData)
{
    struct Case {
        const char* what;
        int silenceBeforeMs;
        int dataAfterMs;  // data this long after "+++", or none (-1)
    } cases[] = {{"data just before", 500, -1}, {"data just after", 1200, 600}};
    // In the first case only 500 ms of quiet comes before "+++"; in the second, data follows 600
    // ms after it. Either way the modem stays in data mode and sends no OK. In the second case the
    // poll sent after "+++" still reaches the panel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModemLine m;
        m.call();
        m.exchange(platform::textOf(sim_test::Poll), c.silenceBeforeMs);
        std::size_t heard = m.panelHeard();
        m.send("+++");
        if (c.dataAfterMs >= 0) {
            m.loop.runFor(c.dataAfterMs);
            m.send(platform::textOf(sim_test::Poll));
        }
        m.loop.runFor(2000);
        EXPECT_TRUE(m.modem.inDataMode());
        if (c.dataAfterMs >= 0) {
            EXPECT_GT(m.panelHeard(), heard);
        }
        EXPECT_EQ(m.received.find("\r\nOK\r\n"), std::string::npos);
    }
}

// dialOutcome forces "BUSY" or "NO ANSWER". A panel that forbids data calls or does not know the
// caller gives "NO CARRIER". In every case no call remains up, and AT is answered normally
// afterwards.
TEST(SimModem, CallsThatFailSayWhy)
{
    struct Case {
        const char* what;
        std::function<void(ModemLine&)> before;
        std::string outcome;
    } cases[] = {
        {"busy", [](ModemLine& m) { m.modem.dialOutcome = "BUSY"; }, "BUSY"},
        {"no answer", [](ModemLine& m) { m.modem.dialOutcome = "NO ANSWER"; }, "NO ANSWER"},
        {"CSD calls forbidden", [](ModemLine& m) { m.panel.csdAllowed = false; }, "NO CARRIER"},
        {"modem not registered", [](ModemLine& m) { m.panel.registeredModems.clear(); }, "NO CARRIER"},
        {"another number", [](ModemLine& m) { m.modem.calleeNumber = "+380991112233"; m.panel.registeredModems.clear(); }, "NO CARRIER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModemLine m;
        // before is called without a check, because every case here sets one.
        c.before(m);
        std::string answer = m.exchange("ATD+380671234567\r", m.modem.ringMs + 200);
        EXPECT_NE(answer.find("\r\n" + c.outcome + "\r\n"), std::string::npos) << answer;
        EXPECT_FALSE(m.modem.inCall());
        EXPECT_EQ(m.exchange("AT\r"), "AT\r\r\nOK\r\n");  // back in command mode
    }
}

TEST(SimModem, ADroppedCallShowsNoCarrierAndAnyKeyAbortsTheDialling)
{
    ModemLine m;
    // The call drops 5000 ms after it starts, so running 5100 ms shows "NO CARRIER" and no call.
    m.modem.dropCallAfterMs = 5000;
    m.call();
    m.received.clear();
    m.loop.runFor(5100);
    EXPECT_FALSE(m.modem.inCall());
    EXPECT_NE(m.received.find("\r\nNO CARRIER\r\n"), std::string::npos);

    m.send("ATD+380671234567\r");
    m.loop.runFor(1000);
    // Any byte sent while dialling, here "+", stops the dial with "NO CARRIER".
    EXPECT_EQ(m.exchange("+", m.modem.ringMs), "\r\nNO CARRIER\r\n");
    EXPECT_FALSE(m.modem.inCall());
}

TEST(SimModem, SmsCommandsReachThePanelAndOpenItForCalls)
{
    ModemLine m;
    m.panel.forbidCsdCalls();
    EXPECT_NE(m.call().find("NO CARRIER"), std::string::npos);
    // Each message goes the same way. AT+CMGS with the number gets the "> " prompt. The text
    // ending in Ctrl-Z is echoed and answered with "+CMGS:", the running count of sent messages,
    // and OK.
    for (const std::string& command : {Panel::RegisterModemSms, Panel::AllowCsdSms}) {
        EXPECT_EQ(m.exchange("AT+CMGS=\"+380671234567\",145\r"), "AT+CMGS=\"+380671234567\",145\r\r\n> ");
        std::string answer = m.exchange(command + "\x1A", 2000);
        EXPECT_EQ(answer, command + "\r\n+CMGS: " + std::to_string(m.modem.sentSms().size()) + "\r\n\r\nOK\r\n");
    }
    EXPECT_TRUE(m.panel.isRegistered(m.modem.ownNumber));
    EXPECT_TRUE(m.panel.csdAllowed);
    EXPECT_NE(m.call().find("CONNECT 9600"), std::string::npos);

    // Forbidding takes effect on the next call.
    m.loop.runFor(1000);
    // The escape and hang-up come first, because messages are sent in command mode.
    m.exchange("+++", 1100);
    m.exchange("ATH\r");
    // A number in national form with type 129 is accepted as well.
    m.exchange("AT+CMGS=\"0671234567\",129\r");
    m.exchange(Panel::ForbidCsdSms + "\x1A", 2000);
    EXPECT_FALSE(m.panel.csdAllowed);
    // Once forbidden, the next call is refused.
    EXPECT_NE(m.call().find("NO CARRIER"), std::string::npos);
}

// Shows how text entry and SMS faults behave. With no prompt, the text is echoed but nothing
// answers and nothing reaches the panel. With no final OK, the text arrives but gets no result
// lines. A network refusal sends its error line. Escape cancels with OK and nothing sent. A "\r"
// inside the text brings a new "> " and the message is still sent. reachedPanel counts the
// messages the panel received.
TEST(SimModem, SmsFaultsAndTextEntry)
{
    struct Case {
        const char* what;
        std::function<void(ModemLine&)> before;
        std::string text;
        std::string prompt, after;
        std::size_t reachedPanel;
    } cases[] = {
        {"no prompt", [](ModemLine& m) { m.modem.noSmsPrompt = true; }, "Shhrtd9f\x1A", "AT+CMGS=\"+380671234567\",145\r", "Shhrtd9f\x1A", 0},
        {"no final OK", [](ModemLine& m) { m.modem.noSmsFinalOk = true; }, "Shhrtd9f\x1A", "AT+CMGS=\"+380671234567\",145\r\r\n> ", "Shhrtd9f", 1},
        {"refused by the network", [](ModemLine& m) { m.modem.smsRefusal = "+CMS ERROR: 500"; }, "Shhrtd9f\x1A", "AT+CMGS=\"+380671234567\",145\r\r\n> ", "Shhrtd9f\r\n+CMS ERROR: 500\r\n", 0},
        {"escape cancels", nullptr, "Shhr\x1B", "AT+CMGS=\"+380671234567\",145\r\r\n> ", "Shhr\r\nOK\r\n", 0},
        {"a new line in the text", nullptr, "a\rb\x1A", "AT+CMGS=\"+380671234567\",145\r\r\n> ", "a\r\n> b\r\n+CMGS: 1\r\n\r\nOK\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModemLine m;
        if (c.before)
            c.before(m);
        EXPECT_EQ(m.exchange("AT+CMGS=\"+380671234567\",145\r"), c.prompt);
        EXPECT_EQ(m.exchange(c.text, 2000), c.after);
        EXPECT_EQ(m.panel.smsReceived().size(), c.reachedPanel);
    }
}

}  // namespace modem_test
}  // namespace sim
