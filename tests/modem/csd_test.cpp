/*
 * Tests the configurator's CSD tab against a simulated modem and panel: the CSD tick box, the
 * modem reset on connect, calls with their automatic read and hang-up, refused input, SMS sending
 * and port errors. CsdSession extends PanelSession with the modem placed between the port and the
 * panel and CSD mode ticked, and wraps the field edits and clicks the tests repeat. Each test
 * clicks controls, advances the loop with runUntil or runFor, then checks the timed port writes,
 * the control states, the host's message boxes and what the panel heard. Durations are measured on
 * loop.now(), so a click that runs a whole sequence shows up as a jump in that clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/commands.h"
#include "modem/csd_tab.h"
#include "platform/error.h"
#include "support/panel_session.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// The default number for dial and sendSms; because it starts with a plus, the SMS test expects
// type ",145" for it.
const std::string PanelNumber = "+380671234567";

// The configurator with the simulated modem on its port and the panel
// behind it, CSD mode ticked.
struct CsdSession : support::PanelSession {
    // The box is ticked before any connect, because once connected it is disabled, as ModemStartUp
    // checks.
    CsdSession() : PanelSession(ThroughModem{}) { w.check("Check_csd_mode").userClick(); }

    // This only reaches the modem after connect(), since the dial button stays disabled until the
    // start-up ends.
    void dial(const std::string& number = PanelNumber)
    {
        w.text("Text_vyr_phone").setText(number);
        w.button("Cmd_atd").userClick();
    }
    // Connects, dials and runs until the automatic read over the call has
    // been applied and the controls are unlocked.
    void callAndRead()
    {
        connect();
        dial();
        // The 30 s cap covers the ring and the automatic read; if it runs out, ASSERT records the
        // failure and returns from this helper only.
        ASSERT_TRUE(runUntil([&] { return readDone(); }, 30000));
    }
    // Both conditions are checked: the label text alone does not show that the controls have been
    // unlocked again.
    bool readDone() const { return w.label("Label_ok").caption() == "L    OK" && w.button("Command_send").enabled(); }
    void hangUp() { w.button("Cmd_ath").userClick(); }
    // The click returns only after the whole SMS sequence has run on the loop clock, which is at
    // least 11 s with the configurator's timing.
    void sendSms(const std::string& number, const std::string& text)
    {
        w.text("Text_vyr_phone").setText(number);
        w.text("Text_sms").setText(text);
        w.button("Command_send_sms").userClick();
    }
    // What the program wrote from the given write on, as one text.
    std::string writtenFrom(std::size_t first) const
    {
        std::string text;
        for (std::size_t i = first; i < port.writes().size(); ++i)
            text += platform::textOf(port.writes()[i].bytes);
        return text;
    }
    std::string problem() const { return w.label("Label_modem_problem").caption(); }
};

// Where "+++" lies among the writes, and the silence on either side of it.
struct Escape {
    bool found = false;
    milliseconds silenceBefore{0}, silenceAfter{0};
};
// Finds the first three consecutive writes that are each exactly "+", at or after index from.
// silenceBefore runs from the previous write, or from time 0 when the escape is the very first
// write. silenceAfter runs to the next write, or is 1000000 ms when nothing follows, so that any
// minimum passes. For example, writes at 5000, 6100, 6101, 6102 and 7200 ms give 1100 ms before
// and 1098 ms after. An escape that is not found yields found == false.
Escape escapeIn(const std::vector<sim::SimulatedPort::Write>& writes, std::size_t from)
{
    // The bound keeps i + 2 in range; with fewer than three writes from from onward the loop never
    // runs.
    for (std::size_t i = from; i + 2 < writes.size(); ++i) {
        if (platform::textOf(writes[i].bytes) != "+" || platform::textOf(writes[i + 1].bytes) != "+" ||
            platform::textOf(writes[i + 2].bytes) != "+")
            continue;
        Escape e{true, writes[i].at - (i > 0 ? writes[i - 1].at : 0ms), 0ms};
        // A paced byte is handed over about 1 ms after the one before it.
        e.silenceAfter = i + 3 < writes.size() ? writes[i + 3].at - writes[i + 2].at : milliseconds(1000000);
        return e;
    }
    return {};
}

// Each case clicks the box 0, 1 or 2 times. Only a tick followed by an untick gives 115200 and a
// locked settings field.
TEST(CsdSwitch, SetsTheLineSettingsAndTheSetClockButton)
{
    struct Case {
        const char* what;
        int clicks;
        std::string settings;
        bool editable, setClockShown;
    } cases[] = {
        {"never touched", 0, "9600,n,8,1", true, false},
        {"ticked", 1, "9600,n,8,1", true, true},
        {"ticked and unticked", 2, "115200,n,8,1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::PanelSession s;
        for (int i = 0; i < c.clicks; ++i)
            s.w.check("Check_csd_mode").userClick();
        EXPECT_EQ(s.w.text("txtComSet").text(), c.settings);
        EXPECT_EQ(s.w.text("txtComSet").enabled(), c.editable);
        EXPECT_EQ(s.w.button("Command_set_time").visible(), c.setClockShown);
        s.connect();
        // The baud the port was opened with must equal the one parsed from the settings text the
        // case expects, so connect takes its line settings from that field.
        EXPECT_EQ(s.port.settings().baud, platform::PortSettings::parse(c.settings).baud);
    }
}

TEST(ModemStartUp, ResetsTheModemOneSecondApartAndEnablesTheModemControls)
{
    CsdSession s;
    for (const char* name : {"Cmd_atd", "Cmd_ath", "Command_send_sms"})
        EXPECT_FALSE(s.enabled(name)) << name;
    const milliseconds opened = s.loop.now();
    s.connect();
    // The connect click returns once the start-up is over.
    EXPECT_GE(s.loop.now() - opened, 4000ms);
    EXPECT_LT(s.loop.now() - opened, 4100ms);
    const auto& writes = s.port.writes();
    EXPECT_EQ(s.writtenFrom(0), "AT\rAT\rAT\rATZ\r");
    for (std::size_t command = 1; command < 4; ++command) {
        // "AT\r" goes out one byte per write, so the commands start at writes 0, 3, 6 and 9, and
        // the gap is measured between those starts.
        auto gap = writes[command * 3].at - writes[command * 3 - 3].at;
        EXPECT_GE(gap, 1000ms);
        EXPECT_LT(gap, 1010ms);
    }
    for (const char* name : {"Cmd_atd", "Cmd_ath", "Command_send_sms", "Text_vyr_phone", "Text_sms"})
        EXPECT_TRUE(s.enabled(name)) << name;
    EXPECT_FALSE(s.enabled("Check_csd_mode"));
    // The terminal field shows what the modem answered during the reset.
    EXPECT_NE(s.w.text("Text_at").text().find("OK"), std::string::npos);
}

TEST(CsdCall, ReadsWritesAndHangsUpOverTheCall)
{
    CsdSession s;
    s.callAndRead();
    EXPECT_TRUE(s.modem.inCall());
    // The first request the panel hears over the new call is the automatic read.
    EXPECT_EQ(s.heard().front(), "read");
    EXPECT_FALSE(s.enabled("Cmd_atd"));

    s.w.text("phone(2)").setText("+380501112233");
    s.w.button("Command_send").userClick();
    ASSERT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "S    OK"; }));
    EXPECT_EQ(s.panel.writesStored(), 1);
    // The test waits until the send button is enabled again, so the hang-up does not start while
    // the write is still running.
    s.runUntil([&] { return s.w.button("Command_send").enabled(); });

    const std::size_t before = s.port.writes().size();
    const milliseconds start = s.loop.now();
    s.hangUp();
    // 4500 ms is the sum of the configurator's hang-up pauses, the same bound the sequence test
    // uses for ConfiguratorHangUp.
    EXPECT_GE(s.loop.now() - start, 4500ms);
    EXPECT_EQ(s.writtenFrom(before), "+++ATH\rAT+CHUP\r");
    Escape e = escapeIn(s.port.writes(), before);
    ASSERT_TRUE(e.found);
    EXPECT_GE(e.silenceAfter, 1000ms);
    EXPECT_FALSE(s.modem.inCall());
    EXPECT_TRUE(s.enabled("Cmd_atd"));
    EXPECT_TRUE(s.enabled("Command_send_sms"));
}

TEST(CsdCall, AClickOnHangUpWhileTheHangUpRunsIsIgnored)
{
    CsdSession s;
    s.callAndRead();
    const std::size_t before = s.port.writes().size();
    // The second click is scheduled 3 s into the first hang-up, which lasts at least 4.5 s, so it
    // arrives while the first is still running; the written text must still hold a single escape
    // and ATH.
    s.loop.callLater(3000, [&] { s.hangUp(); });
    s.hangUp();
    EXPECT_EQ(s.writtenFrom(before), "+++ATH\rAT+CHUP\r");
    EXPECT_FALSE(s.modem.inCall());
}

// However the hang-up falls against the poll timer, nothing goes out in the
// modem's second of silence before and after "+++", and the call ends.
TEST(CsdCall, TheHangUpKeepsTheEscapeSilentAtEveryPhaseOfThePollTimer)
{
    // Sixteen starting phases, 0 to 1875 ms in 125 ms steps, spread across one 2000 ms period.
    for (int offset = 0; offset < 2000; offset += 125) {
        SCOPED_TRACE(offset);
        CsdSession s;
        s.callAndRead();
        // Aligns the clock to a multiple of 2000 ms, so that offset alone decides where the
        // hang-up falls within the period.
        s.runUntil([&] { return s.loop.now().count() % 2000 == 0; }, 2000);
        s.loop.runFor(offset);
        const std::size_t before = s.port.writes().size();
        s.hangUp();
        Escape e = escapeIn(s.port.writes(), before);
        ASSERT_TRUE(e.found);
        EXPECT_GE(e.silenceBefore, 1000ms);
        EXPECT_GE(e.silenceAfter, 1000ms);
        EXPECT_FALSE(s.modem.inCall());
        // After the call nothing more goes to the modem.
        const std::size_t after = s.port.writes().size();
        // Runs ten more seconds to catch any poll that still writes after the call has ended.
        s.loop.runFor(10000);
        EXPECT_EQ(s.port.writes().size(), after);
    }
}

TEST(CsdCall, ADroppedCallLeavesTheProgramUsableAndANewCallWorks)
{
    CsdSession s;
    // The simulated modem ends the call by itself 20 s after it is set up, while the program still
    // counts itself in the call.
    s.modem.dropCallAfterMs = 20000;
    s.callAndRead();
    ASSERT_TRUE(s.runUntil([&] { return !s.modem.inCall(); }, 30000));
    // Half a second lets the modem's NO CARRIER reach the terminal field.
    s.loop.runFor(500);
    EXPECT_NE(s.w.text("Text_at").text().find("NO CARRIER"), std::string::npos);
    EXPECT_TRUE(s.host.messages.empty());

    // This is reset first so that the second call stays up; the hang-up then brings the dial
    // button back.
    s.modem.dropCallAfterMs = 0;
    s.hangUp();
    ASSERT_TRUE(s.enabled("Cmd_atd"));
    const std::size_t heard = s.panel.heard().size();
    s.dial();
    // Waits for at least two requests the panel had not heard before the second dial.
    ASSERT_TRUE(s.runUntil([&] { return s.panel.heard().size() > heard + 1; }, 20000));
    EXPECT_TRUE(s.modem.inCall());
    EXPECT_TRUE(s.runUntil([&] { return s.w.button("Command_receiv").enabled(); }, 10000));
}

TEST(CsdCall, FailedCallsShowOnlyInTheTerminal)
{
    for (const char* outcome : {"BUSY", "NO ANSWER"}) {
        SCOPED_TRACE(outcome);
        CsdSession s;
        s.modem.dialOutcome = outcome;
        s.connect();
        s.dial();
        // Half a second past the ring time lets the modem's outcome line arrive before the checks.
        s.loop.runFor(s.modem.ringMs + 500);
        EXPECT_NE(s.w.text("Text_at").text().find(outcome), std::string::npos);
        EXPECT_TRUE(s.host.messages.empty());
        EXPECT_EQ(s.problem(), "");
        EXPECT_TRUE(s.panel.heard().empty());
    }
}

TEST(CsdInput, NumbersAndTextsThatWouldBreakTheCommandsAreRefusedAndNothingIsSent)
{
    struct Case {
        std::string number, text;
        bool refused;
    } cases[] = {
        {"+38067xxxxxxx", "Shhrtd9f", true},    // the start-up placeholder
        {"", "Shhrtd9f", true},
        {"+", "Shhrtd9f", true},
        {"0671234567\rATH", "Shhrtd9f", true},
        {"067\"1234567", "Shhrtd9f", true},
        {"0671234567;", "Shhrtd9f", true},
        {"067 123 45 67", "Shhrtd9f", true},
        {"0671234567\x1A", "Shhrtd9f", true},
        {"++380671234567", "Shhrtd9f", true},
        {"+380671234567", "Shh\x1Artd9f", true},
        {"+380671234567", "Shhrtd9f\x1B", true},
        {"*100#", "Shhrtd9f", false},
        {"0671234567", "любой текст", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number + " / " + c.text);
        CsdSession s;
        s.connect();
        const std::size_t before = s.port.writes().size();
        s.sendSms(c.number, c.text);
        // A text holding Ctrl-Z (0x1A) or ESC (0x1B) is refused at the SMS click. In every other
        // case the dial button is clicked too, so a bad number yields two boxes, one per button,
        // and a bad text yields one.
        const bool textRefused = c.text.find_first_of("\x1A\x1B") != std::string::npos;
        if (!textRefused) {
            s.w.button("Cmd_atd").userClick();
        }
        if (c.refused) {
            EXPECT_EQ(s.port.writes().size(), before);
            ASSERT_EQ(s.host.messages.size(), textRefused ? 1u : 2u);
            // The first box names Ctrl-Z for a refused text, or shows the example number format
            // for a refused number.
            EXPECT_NE(s.host.messages[0].text.find(textRefused ? "Ctrl-Z" : "+380671234567"), std::string::npos);
            EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Exclamation);
            for (const char* name : {"Cmd_atd", "Command_send_sms"})
                EXPECT_TRUE(s.enabled(name)) << name;
        } else {
            EXPECT_TRUE(s.host.messages.empty());
            // Accepted input goes out as ATD followed by the number, even a service code such as
            // "*100#" or with a Cyrillic text in the SMS field.
            EXPECT_NE(s.writtenFrom(before).find("ATD" + c.number + "\r"), std::string::npos);
        }
    }
}

TEST(CsdSms, SendsThePresetToThePanelWithTheNumbersType)
{
    struct Case {
        std::string number, type;
    } cases[] = {{"+380671234567", ",145"}, {"0671234567", ",129"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CsdSession s;
        s.connect();
        // Selecting preset 2 fills the SMS text field, which the sequence then sends.
        s.w.list("Combo_sms").userSelect(2);
        EXPECT_EQ(s.w.text("Text_sms").text(), "Mkweay1b");
        const std::size_t before = s.port.writes().size();
        const milliseconds start = s.loop.now();
        s.w.text("Text_vyr_phone").setText(c.number);
        s.w.button("Command_send_sms").userClick();
        EXPECT_GE(s.loop.now() - start, 11000ms);
        // A number with a plus is sent with type ",145" and one without with ",129"; the text ends
        // with Ctrl-Z and CR.
        EXPECT_EQ(s.writtenFrom(before), "AT+CMGF=1\rAT+CMGS=\"" + c.number + "\"" + c.type + "\rMkweay1b\x1A\r");
        EXPECT_EQ(s.problem(), "");
        EXPECT_TRUE(s.enabled("Command_send_sms"));
        ASSERT_EQ(s.panel.smsReceived().size(), 1u);
        EXPECT_EQ(s.panel.smsReceived()[0].text, "Mkweay1b");
        EXPECT_FALSE(s.panel.csdAllowed);
    }
}

TEST(CsdSms, ModemFailuresShowTheirTexts)
{
    struct Case {
        const char* what;
        std::function<void(sim::Modem&)> fault;
        // The label shows only the last failure, so a case expects the number of the last step
        // that failed.
        int failure;  // the last failure shown, 0 for none
    } cases[] = {
        {"no answer at all", [](sim::Modem& m) { m.silent = true; }, 3},
        {"text mode refused", [](sim::Modem& m) { m.errorTo = "AT+CMGF"; }, 1},
        {"no prompt, so no OK either", [](sim::Modem& m) { m.noSmsPrompt = true; }, 3},
        {"no final OK", [](sim::Modem& m) { m.noSmsFinalOk = true; }, 3},
        {"answers after their windows", [](sim::Modem& m) { m.answerDelayMs = 2500; }, 2},
        {"unsolicited lines and answers in pieces",
         [](sim::Modem& m) {
             m.unsolicited = true;
             m.deliveryChunk = 3;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CsdSession s;
        s.connect();
        c.fault(s.modem);
        s.sendSms(PanelNumber, "Shhrtd9f");
        // smsFailureText turns the failure number into the label text; an empty label means the
        // SMS went through.
        EXPECT_EQ(s.problem(), c.failure ? modem::CsdTab::smsFailureText(c.failure) : "");
        EXPECT_TRUE(s.enabled("Command_send_sms"));
        EXPECT_TRUE(s.host.messages.empty());
    }
}

TEST(CsdSms, TheSmsCommandsOpenAPanelThatRefusedTheCall)
{
    CsdSession s;
    s.panel.forbidCsdCalls();
    s.connect();
    s.dial();
    s.loop.runFor(s.modem.ringMs + 500);
    EXPECT_FALSE(s.modem.inCall());
    // The panel refused the call, so the modem reports NO CARRIER; the hang-up then re-enables the
    // dial and SMS buttons.
    EXPECT_NE(s.w.text("Text_at").text().find("NO CARRIER"), std::string::npos);
    s.hangUp();

    for (int preset : {0, 1}) {
        s.w.list("Combo_sms").userSelect(preset);
        s.w.button("Command_send_sms").userClick();
        EXPECT_EQ(s.problem(), "");
    }
    s.w.button("Cmd_atd").userClick();
    // After the two SMS presets have been sent, a fresh dial reaches the automatic read.
    EXPECT_TRUE(s.runUntil([&] { return s.readDone(); }, 30000));
}

TEST(CsdPortError, ShowsTheErrorBoxAndEndsOnlyThatHandler)
{
    struct Case {
        const char* button;
        std::vector<const char*> enabledAfter, disabledAfter;
    } cases[] = {
        {"Command_send_sms", {"Cmd_atd", "Cmd_ath"}, {"Command_send_sms"}},
        {"Cmd_atd", {"Cmd_ath"}, {"Cmd_atd"}},
        {"Cmd_ath", {"Cmd_atd", "Command_send_sms"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CsdSession s;
        s.connect();
        s.w.text("Text_vyr_phone").setText(PanelNumber);
        // Only the line's first callable has a body, and it throws a DeviceIo platform::Error; the
        // other parts do nothing or are left default.
        devlink::Line failing{
            [](const std::string&) { throw platform::Error(platform::errc::DeviceIo, "Device I/O error"); },
            [](const std::string&) {}, [](int) {}, {}};
        // A second tab is built on the session's window over the failing line, so the click below
        // hits the throwing call.
        modem::CsdTab tab(s.w, failing);
        s.w.button(c.button).userClick();
        ASSERT_EQ(s.host.messages.size(), 1u);
        EXPECT_EQ(s.host.messages[0].title, "Error#57");
        EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Critical);
        for (const char* name : c.enabledAfter)
            EXPECT_TRUE(s.enabled(name)) << name;
        for (const char* name : c.disabledAfter)
            EXPECT_FALSE(s.enabled(name)) << name;
        // After the error the modem_hanging_up flag must be clear, even in the case that clicked
        // the hang-up button.
        EXPECT_FALSE(s.w.modem_hanging_up);
    }
}

}  // namespace
