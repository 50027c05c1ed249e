/*
 * Tests CSD mode, in which the configurator reaches the panel through a simulated modem: start-up,
 * dialling, reading and writing over the call, hang-up, lost calls, input checks and SMS sending.
 * CsdSession is a PanelSession built with ThroughModem and with the CSD box ticked. Its helpers
 * dial, send an SMS, join written bytes into text, read the state, problem and status labels, and
 * check that the window has no link. escapeIn finds the three paced "+" writes and measures the
 * silence around them. Tests drive virtual time with runFor and runUntil and compare the port's
 * write log, its timestamps and the window's labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configurator/modem/csd_tab.h"
#include "link/commands.h"
#include "platform/error.h"
#include "support/panel_session.h"

namespace csd_test {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

const std::string PanelNumber = "+380671234567";

// The configurator with the simulated modem on its port and the panel
// behind it, CSD mode ticked.
struct CsdSession : support::PanelSession {
    // The box is ticked by a user click, so its handlers run just as they do in use.
    CsdSession() : PanelSession(ThroughModem{}) { w.check("Check_csd_mode").userClick(); }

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
        // A fatal assertion in this void helper returns only from the helper. The calling test
        // keeps running, though it is already marked failed.
        ASSERT_TRUE(runUntil([&] { return readDone(); }, 30000));
    }
    // A read is done when Label_ok shows the read-OK text and the write button is enabled again.
    bool readDone() const { return w.label("Label_ok").caption() == "L    OK" && w.button("Command_send").enabled(); }
    void hangUp() { w.button("Cmd_ath").userClick(); }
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
        // Every write from `first` on is joined into one string, so paced single bytes compare as
        // whole commands such as "ATH\r".
        for (std::size_t i = first; i < port.writes().size(); ++i)
            text += platform::textOf(port.writes()[i].bytes);
        return text;
    }
    std::string problem() const { return w.label("Label_modem_problem").caption(); }
    // The status line under the tabs.
    std::string statusLine() const { return w.label("Label_port_state").caption(); }
    std::string state() const { return w.label("Label_modem_state").caption(); }
    bool stateSays(const std::string& words) const { return state().find(words) != std::string::npos; }
    // The live states and output requests of the status grid, all empty.
    bool statusGridEmpty() const
    {
        const ui::Grid& g = w.grid("MSFlexGrid_csd_input");
        // Row 0 is the header and is skipped. Columns 2 and 3 hold the live state and the output
        // request.
        for (int row = 1; row < g.rows(); ++row)
            for (int col : {2, 3})
                if (!g.cell(row, col).empty())
                    return false;
        return true;
    }
    // Without a link: reading, writing and setting the clock wait for the
    // next call, everything else is usable.
    void expectNoLink() const
    {
        for (const char* name : {"Command_receiv", "Command_send", "Command_set_time"})
            EXPECT_FALSE(enabled(name)) << name;
        for (const char* name : {"Command_flat", "Command_open_file", "Command_save_file", "SSTab1", "Cmd_atd",
                                 "Cmd_ath", "Command_send_sms"})
            EXPECT_TRUE(enabled(name)) << name;
        // Without a link, nothing waits in the panel protocol to be sent.
        EXPECT_FALSE(session.panel.nextRequest().has_value());
        EXPECT_TRUE(statusGridEmpty());
        EXPECT_FALSE(w.label("Label_link").visible());
    }
};

// Where "+++" lies among the writes, and the silence on either side of it.
struct Escape {
    bool found = false;
    milliseconds silenceBefore{0}, silenceAfter{0};
};
Escape escapeIn(const std::vector<sim::SimulatedPort::Write>& writes, std::size_t from)
{
    // A match needs three writes in a row that are each exactly "+". With `i + 2 < size` the scan
    // never reads past the end.
    for (std::size_t i = from; i + 2 < writes.size(); ++i) {
        if (platform::textOf(writes[i].bytes) != "+" || platform::textOf(writes[i + 1].bytes) != "+" ||
            platform::textOf(writes[i + 2].bytes) != "+")
            continue;
        // The silence before is the gap to the previous write, or the time since zero when "+" is
        // the first write. When nothing follows, the silence after is set to 1000000 ms so that
        // any minimum passes.
        Escape e{true, writes[i].at - (i > 0 ? writes[i - 1].at : 0ms), 0ms};
        // A paced byte is handed over about 1 ms after the one before it.
        e.silenceAfter = i + 3 < writes.size() ? writes[i + 3].at - writes[i + 2].at : milliseconds(1000000);
        return e;
    }
    return {};
}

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
    // Ticking CSD keeps 9600 and shows the set-clock button. Unticking switches to 115200 and
    // leaves the settings field disabled, while an untouched box keeps the default, which can be
    // edited.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::PanelSession s;
        for (int i = 0; i < c.clicks; ++i)
            s.w.check("Check_csd_mode").userClick();
        EXPECT_EQ(s.w.text("txtComSet").text(), c.settings);
        EXPECT_EQ(s.w.text("txtComSet").enabled(), c.editable);
        EXPECT_EQ(s.w.button("Command_set_time").visible(), c.setClockShown);
        s.connect();
        EXPECT_EQ(s.port.settings().baud, platform::PortSettings::parse(c.settings).baud);
    }
}

TEST(ModemStartUp, ResetsTheModemOneSecondApartAndEnablesTheModemControls)
{
    CsdSession s;
    for (const char* name : {"Cmd_atd", "Cmd_ath", "Command_send_sms"})
        EXPECT_FALSE(s.enabled(name)) << name;
    const milliseconds opened = s.loop.now();
    // connect returns only after the start-up has run in virtual time. The four commands one
    // second apart take between 4000 and 4100 ms in all.
    s.connect();
    // The connect click returns once the start-up is over.
    EXPECT_GE(s.loop.now() - opened, 4000ms);
    EXPECT_LT(s.loop.now() - opened, 4100ms);
    const auto& writes = s.port.writes();
    EXPECT_EQ(s.writtenFrom(0), "AT\rAT\rAT\rATZ\r");
    // "AT\r" takes three writes, so command k starts at write 3k. For k = 1 to 3, write 3k is
    // compared with write 3k−3, and each gap must be 1000 to 1010 ms.
    for (std::size_t command = 1; command < 4; ++command) {
        auto gap = writes[command * 3].at - writes[command * 3 - 3].at;
        EXPECT_GE(gap, 1000ms);
        EXPECT_LT(gap, 1010ms);
    }
    for (const char* name : {"Cmd_atd", "Cmd_ath", "Command_send_sms", "Text_vyr_phone", "Text_sms"})
        EXPECT_TRUE(s.enabled(name)) << name;
    EXPECT_FALSE(s.enabled("Check_csd_mode"));
    EXPECT_NE(s.w.text("Text_at").text().find("OK"), std::string::npos);
    EXPECT_TRUE(s.stateSays("Модем отвечает")) << s.state();
    EXPECT_TRUE(s.stateSays("«Позвонить»")) << s.state();
    EXPECT_FALSE(s.enabled("Cmd(0)"));
}

// What --dial does: it follows the end of the modem start-up and dials once
// the connect click has returned.
TEST(ModemStartUp, ItsEndIsToldSoThatADialCanFollow)
{
    CsdSession s;
    int starts = 0;
    bool modemControlsReady = false;
    // The subscriber runs during connect. It records whether dialling is already enabled and
    // defers the dial with callLater(0), so the dial starts only after connect has returned.
    platform::Subscription dialAfterStart = s.app.events().modemStarted.subscribe([&] {
        ++starts;
        modemControlsReady = s.enabled("Cmd_atd");
        s.loop.callLater(0, [&] { s.dial(); });
    });
    s.connect();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(modemControlsReady);
    EXPECT_TRUE(s.runUntil([&] { return s.readDone(); }, 30000));
}

// A modem that answers nothing is most likely on another port: the user is
// told and may choose another one and connect again.
TEST(ModemStartUp, ASilentModemIsToldAndAnotherPortCanBeTried)
{
    CsdSession s;
    // A silent modem gives the state "not answering" with no message box, and the port controls
    // are unlocked for another try.
    s.modem.silent = true;
    s.connect();
    EXPECT_TRUE(s.stateSays("Модем не отвечает")) << s.state();
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com"})
        EXPECT_TRUE(s.enabled(name)) << name;
    EXPECT_TRUE(s.host.messages.empty());

    s.modem.silent = false;
    s.w.list("cmbPort").setListIndex(1);
    s.connect();
    EXPECT_EQ(s.port.portNumber(), 2);
    EXPECT_TRUE(s.stateSays("Модем отвечает")) << s.state();
    EXPECT_FALSE(s.enabled("Cmd(0)"));
    s.dial();
    EXPECT_TRUE(s.runUntil([&] { return s.readDone(); }, 30000));
}

TEST(CsdCall, ReadsWritesAndHangsUpOverTheCall)
{
    CsdSession s;
    s.callAndRead();
    EXPECT_TRUE(s.modem.inCall());
    EXPECT_EQ(s.heard().front(), "read");
    // While the call stands, dialling is disabled.
    EXPECT_FALSE(s.enabled("Cmd_atd"));

    s.w.text("phone(2)").setText("+380501112233");
    s.w.button("Command_send").userClick();
    // Written, then read back over the call and found whole.
    ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }));
    // "S    OK" marks a write that was read back whole over the call.
    EXPECT_EQ(s.w.label("Label_ok").caption(), "S    OK");
    EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Information) << s.host.messages[0].text;
    s.host.messages.clear();
    EXPECT_EQ(s.panel.writesStored(), 1);
    s.runUntil([&] { return s.w.button("Command_send").enabled(); });

    const std::size_t before = s.port.writes().size();
    const milliseconds start = s.loop.now();
    s.hangUp();
    // The hang-up blocks for at least 4.5 s of virtual time. It writes "+++", then ATH and
    // AT+CHUP, and the second after the escape stays silent.
    EXPECT_GE(s.loop.now() - start, 4500ms);
    EXPECT_EQ(s.writtenFrom(before), "+++ATH\rAT+CHUP\r");
    Escape e = escapeIn(s.port.writes(), before);
    ASSERT_TRUE(e.found);
    EXPECT_GE(e.silenceAfter, 1000ms);
    EXPECT_FALSE(s.modem.inCall());
    EXPECT_TRUE(s.stateSays("Звонок завершён")) << s.state();
    EXPECT_EQ(s.statusLine(), "Нет связи: звонок завершён");
    s.expectNoLink();
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(CsdCall, AClickOnHangUpWhileTheHangUpRunsIsIgnored)
{
    CsdSession s;
    s.callAndRead();
    const std::size_t before = s.port.writes().size();
    // A second click is queued 3 s into the running hang-up. The write log still shows a single
    // sequence, so that click is dropped.
    s.loop.callLater(3000, [&] { s.hangUp(); });
    s.hangUp();
    EXPECT_EQ(s.writtenFrom(before), "+++ATH\rAT+CHUP\r");
    EXPECT_FALSE(s.modem.inCall());
}

// However the hang-up falls against the poll timer, nothing goes out in the
// modem's second of silence before and after "+++", and the call ends.
TEST(CsdCall, TheHangUpKeepsTheEscapeSilentAtEveryPhaseOfThePollTimer)
{
    // Sixteen offsets, 125 ms apart, cover a 2000 ms period. runUntil first brings the loop time
    // to a multiple of 2000 ms, so each case starts the hang-up at a known phase.
    for (int offset = 0; offset < 2000; offset += 125) {
        SCOPED_TRACE(offset);
        CsdSession s;
        s.callAndRead();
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
        s.loop.runFor(10000);
        // Ten more seconds pass with no new write.
        EXPECT_EQ(s.port.writes().size(), after);
    }
}

TEST(CsdCall, ALostCallIsToldTheWindowUnlocksAndDiallingAgainWorks)
{
    CsdSession s;
    // The simulated modem drops the call on its own, and the test waits up to 30 s for the message
    // that follows.
    s.modem.dropCallAfterMs = 20000;
    s.callAndRead();
    ASSERT_FALSE(s.statusGridEmpty());
    ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }, 30000));
    EXPECT_FALSE(s.modem.inCall());
    ASSERT_EQ(s.host.messages.size(), 1u);
    // The message box repeats the modem state text word for word.
    EXPECT_EQ(s.host.messages[0].text, s.state());
    EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_TRUE(s.stateSays("Связь с прибором потеряна")) << s.state();
    EXPECT_TRUE(s.stateSays("NO CARRIER")) << s.state();
    EXPECT_FALSE(s.stateSays("Запись")) << s.state();  // nothing was being written
    EXPECT_EQ(s.statusLine(), "Нет связи: звонок прервался (модем: NO CARRIER)");
    s.expectNoLink();
    // Nothing goes to the modem, which would take it for commands.
    const std::size_t written = s.port.writes().size();
    s.loop.runFor(10000);
    // Nothing is written for ten seconds, and no second message appears.
    EXPECT_EQ(s.port.writes().size(), written);
    EXPECT_EQ(s.host.messages.size(), 1u);

    // Dialling again needs no hang-up first; the settings in the window stay
    // and can be written over the new call.
    s.modem.dropCallAfterMs = 0;
    s.w.text("phone(2)").setText("+380501112233");
    s.dial();
    EXPECT_EQ(s.statusLine(), "Звоню на номер " + PanelNumber + "…");
    // The redial needs no hang-up. The edited phone number survives the lost call and is written
    // over the new one.
    ASSERT_TRUE(s.runUntil([&] { return s.w.button("Command_send").enabled(); }, 20000));
    EXPECT_TRUE(s.stateSays("Соединение с прибором установлено")) << s.state();
    EXPECT_TRUE(s.statusLine().starts_with("Прибор на связи: ")) << s.statusLine();
    EXPECT_EQ(s.w.text("phone(2)").text(), "+380501112233");
    s.w.button("Command_send").userClick();
    ASSERT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "S    OK"; }));
    EXPECT_EQ(s.panel.writesStored(), 1);
}

// A call that drops while the configuration is being written: not another
// byte of the image goes to the modem, which would read it as commands.
TEST(CsdCall, ACallLostDuringAWriteEndsTheWriteAtOnce)
{
    CsdSession s;
    s.callAndRead();
    // The write starts at the next poll and takes 16 blocks of half a second.
    std::string progressAtDrop;
    std::size_t commands = 0;
    milliseconds dropped{0};
    // Five seconds in, the write is under way. The progress text, the count of modem commands and
    // the time are recorded, and then the call is dropped.
    s.loop.callLater(5000, [&] {
        progressAtDrop = s.w.label("Label_ok").caption();
        commands = s.modem.commands().size();
        dropped = s.loop.now();
        s.modem.dropCall();
    });
    s.w.button("Command_send").userClick();
    s.loop.runFor(25000);
    // The progress recorded at the drop must be a percentage other than 100%.
    ASSERT_TRUE(progressAtDrop.size() >= 2 && progressAtDrop.back() == '%' && progressAtDrop != "100%")
        << progressAtDrop;
    for (const auto& write : s.port.writes())
        EXPECT_LT(write.at, dropped + 100ms) << platform::textOf(write.bytes);
    EXPECT_EQ(s.modem.commands().size(), commands);
    EXPECT_EQ(s.panel.writesStored(), 0);
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text, s.state());
    // The user learns that the write was cut, that the panel may hold part
    // of it, and that the window keeps the settings to write again.
    EXPECT_TRUE(s.stateSays("Запись прервана на середине: прибор мог сохранить только часть настроек")) << s.state();
    EXPECT_TRUE(s.stateSays("Настройки в окне сохранены")) << s.state();
    EXPECT_EQ(s.statusLine(), "Нет связи: звонок прервался (модем: NO CARRIER)");
    // The progress label is cleared and write_under_way is reset, so no write is left in progress.
    EXPECT_EQ(s.w.label("Label_ok").caption(), "");
    EXPECT_FALSE(s.session.write_under_way);
    s.expectNoLink();
}

// A call lost while a write waits for the next status frame: nothing of
// it has gone out, and the message says so.
TEST(CsdCall, ACallLostBeforeAWaitingWriteWentOutSaysNothingWasWritten)
{
    CsdSession s;
    s.callAndRead();
    // The call is dropped before the click, so the write waits for a status frame that never comes
    // and nothing of it goes out.
    s.modem.dropCall();
    s.w.button("Command_send").userClick();
    ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }, 5000));
    EXPECT_TRUE(s.stateSays("Настройки в прибор не записаны")) << s.state();
    EXPECT_FALSE(s.stateSays("Запись прервана")) << s.state();
    EXPECT_EQ(s.panel.writesStored(), 0);
}

// Each way a dial can fail is told in a sentence with the modem's word;
// nothing is hung up, as no call stands, and dialling is possible at once.
TEST(CsdCall, EachFailedDialIsToldAndDiallingAgainWorks)
{
    struct Case {
        const char* what;
        std::function<void(CsdSession&)> fault;
        std::string number;
        std::string says, modemWord;
    } cases[] = {
        {"busy", [](CsdSession& s) { s.modem.dialOutcome = "BUSY"; }, PanelNumber, "занят", "BUSY"},
        {"no answer", [](CsdSession& s) { s.modem.dialOutcome = "NO ANSWER"; }, PanelNumber, "не ответил",
         "NO ANSWER"},
        {"another number", [](CsdSession&) {}, "+380991112233", "не принял звонок", "NO CARRIER"},
        {"calls forbidden in the panel", [](CsdSession& s) { s.panel.forbidCsdCalls(); }, PanelNumber,
         "не принял звонок", "NO CARRIER"},
        {"no network", [](CsdSession& s) { s.modem.dialOutcome = "NO DIALTONE"; }, PanelNumber, "не в сети GSM",
         "NO DIALTONE"},
        {"dialling refused", [](CsdSession& s) { s.modem.errorTo = "ATD"; }, PanelNumber, "отказался", "ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CsdSession s;
        s.connect();
        c.fault(s);
        const std::size_t before = s.port.writes().size();
        s.dial(c.number);
        EXPECT_TRUE(s.stateSays("Звоню на номер " + c.number)) << s.state();
        // The simulated ring time plus half a second lets the outcome arrive.
        s.loop.runFor(s.modem.ringMs + 500);
        EXPECT_TRUE(s.stateSays(c.says)) << s.state();
        EXPECT_TRUE(s.stateSays(c.modemWord)) << s.state();
        EXPECT_EQ(s.statusLine(), "Нет связи: звонок не состоялся (модем: " + c.modemWord + ")");
        EXPECT_TRUE(s.host.messages.empty());
        s.expectNoLink();
        // Only the ATD command went out; nothing was hung up.
        EXPECT_EQ(s.writtenFrom(before), "ATD" + c.number + "\r");
        EXPECT_TRUE(s.panel.heard().empty());

        // Every fault is undone, on the modem and on the panel, so the next dial in the same
        // session must lead to a full read.
        s.modem.dialOutcome.clear();
        s.modem.errorTo.clear();
        s.panel.csdAllowed = true;
        s.panel.registeredModems = {sim::DefaultModemNumber};
        s.dial();
        EXPECT_TRUE(s.runUntil([&] { return s.readDone(); }, 30000));
    }
}

TEST(CsdCall, ADialWithoutAnyOutcomeIsToldAfterAWhile)
{
    CsdSession s;
    s.connect();
    s.modem.silent = true;
    s.modem.dialOutcome = "NO ANSWER";  // not said, as the modem is silent
    s.dial();
    // One second before DialOutcomeMs the state still says it is calling. One second after, it
    // says the modem gave no outcome and points to the hang-up button.
    s.loop.runFor(configurator::modem::CsdTab::DialOutcomeMs - 1000);
    EXPECT_TRUE(s.stateSays("Звоню")) << s.state();
    s.loop.runFor(2000);
    EXPECT_TRUE(s.stateSays("не сообщил")) << s.state();
    EXPECT_TRUE(s.stateSays("«Отбой»")) << s.state();
    s.hangUp();
    EXPECT_TRUE(s.enabled("Cmd_atd"));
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
        // A text holding Ctrl-Z (0x1A) or ESC (0x1B) is refused at the SMS step with one message.
        // Otherwise dialling is also clicked, so a bad number is refused twice.
        const bool textRefused = c.text.find_first_of("\x1A\x1B") != std::string::npos;
        if (!textRefused) {
            s.w.button("Cmd_atd").userClick();
        }
        if (c.refused) {
            EXPECT_EQ(s.port.writes().size(), before);
            ASSERT_EQ(s.host.messages.size(), textRefused ? 1u : 2u);
            // The first message names Ctrl-Z for a bad text, or shows the example number the test
            // looks for when the number is bad.
            EXPECT_NE(s.host.messages[0].text.find(textRefused ? "Ctrl-Z" : "+380671234567"), std::string::npos);
            EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Exclamation);
            for (const char* name : {"Cmd_atd", "Command_send_sms"})
                EXPECT_TRUE(s.enabled(name)) << name;
        } else {
            EXPECT_TRUE(s.host.messages.empty());
            // "*100#" and a number without "+" are accepted, and ATD followed by the number is
            // written.
            EXPECT_NE(s.writtenFrom(before).find("ATD" + c.number + "\r"), std::string::npos);
        }
    }
}

TEST(CsdSms, SendsThePresetToThePanelWithTheNumbersType)
{
    struct Case {
        // A number starting with "+" gets type ,145 and any other gets ,129.
        std::string number, type;
    } cases[] = {{"+380671234567", ",145"}, {"0671234567", ",129"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CsdSession s;
        s.connect();
        s.w.list("Combo_sms").userSelect(2);
        EXPECT_EQ(s.w.text("Text_sms").text(), "Mkweay1b");
        const std::size_t before = s.port.writes().size();
        const milliseconds start = s.loop.now();
        s.w.text("Text_vyr_phone").setText(c.number);
        s.w.button("Command_send_sms").userClick();
        // The SMS sequence takes at least 11 s of virtual time.
        EXPECT_GE(s.loop.now() - start, 11000ms);
        // The sequence is text mode, then CMGS with the quoted number and its type, then the text
        // ended by Ctrl-Z and CR.
        EXPECT_EQ(s.writtenFrom(before), "AT+CMGF=1\rAT+CMGS=\"" + c.number + "\"" + c.type + "\rMkweay1b\x1A\r");
        EXPECT_EQ(s.problem(), "");
        EXPECT_EQ(s.state(), "СМС отправлено на номер " + c.number + " (модем: +CMGS: 1).");
        EXPECT_TRUE(s.enabled("Command_send_sms"));
        ASSERT_EQ(s.panel.smsReceived().size(), 1u);
        EXPECT_EQ(s.panel.smsReceived()[0].text, "Mkweay1b");
        // After this preset reaches it, the panel no longer allows CSD calls.
        EXPECT_FALSE(s.panel.csdAllowed);
    }
}

TEST(CsdSms, ModemFailuresShowTheirTexts)
{
    struct Case {
        const char* what;
        std::function<void(sim::Modem&)> fault;
        int failure;  // the last failure shown, 0 for none
        std::string outcome;  // the start of the sentence told after it
    } cases[] = {
        {"no answer at all", [](sim::Modem& m) { m.silent = true; }, 3, "Отправка СМС не подтверждена модемом."},
        {"text mode refused", [](sim::Modem& m) { m.errorTo = "AT+CMGF"; }, 1,
         "СМС отправлено на номер +380671234567 (модем: +CMGS: 1)."},
        {"no prompt, so no OK either", [](sim::Modem& m) { m.noSmsPrompt = true; }, 3,
         "Отправка СМС не подтверждена модемом."},
        {"no final OK", [](sim::Modem& m) { m.noSmsFinalOk = true; }, 3, "Отправка СМС не подтверждена модемом."},
        {"refused by the network", [](sim::Modem& m) { m.smsRefusal = "+CMS ERROR: 500"; }, 3,
         "Отправка СМС не подтверждена модемом (модем: +CMS ERROR: 500)."},
        {"answers after their windows", [](sim::Modem& m) { m.answerDelayMs = 2500; }, 2,
         "СМС отправлено на номер +380671234567 (модем: +CMGS: 1)."},
        {"unsolicited lines and answers in pieces",
         [](sim::Modem& m) {
             m.unsolicited = true;
             m.deliveryChunk = 3;
         },
         0, "СМС отправлено на номер +380671234567 (модем: +CMGS: 1)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CsdSession s;
        s.connect();
        c.fault(s.modem);
        s.sendSms(PanelNumber, "Shhrtd9f");
        // smsFailureText(n) gives the text of failure n; 0 means the problem label stays empty.
        EXPECT_EQ(s.problem(), c.failure ? configurator::modem::CsdTab::smsFailureText(c.failure) : "");
        // Only the start of the state is compared, since the outcome sentence may go on after it.
        EXPECT_EQ(s.state().substr(0, c.outcome.size()), c.outcome);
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
    // The failed dial shows NO CARRIER in the terminal and ends with no call standing.
    EXPECT_NE(s.w.text("Text_at").text().find("NO CARRIER"), std::string::npos);
    // The failed dial gave the SMS back: no hang-up is needed.

    for (int preset : {0, 1}) {
        // Presets 0 and 1 are each sent without any problem. The dial after them must reach a full
        // read, so the panel takes calls again.
        s.w.list("Combo_sms").userSelect(preset);
        s.w.button("Command_send_sms").userClick();
        EXPECT_EQ(s.problem(), "");
    }
    s.w.button("Cmd_atd").userClick();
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
        // Every send on this line throws a DeviceIo error. A second CsdTab uses it, and the button
        // clicks are expected to reach its handlers.
        devlink::Line failing{
            [](const std::string&) { throw platform::Error(platform::errc::DeviceIo, "Device I/O error"); },
            [](const std::string&) {}, [](int) {}, {}};
        configurator::link::PortStatusLine status{s.w};
        configurator::modem::CsdTab tab(s.w, s.session, s.app.events(), failing, status);
        s.w.button(c.button).userClick();
        // One critical error box appears per click. Only the clicked handler ends: its own button
        // stays disabled, and modem_hanging_up is false even after a failed hang-up.
        ASSERT_EQ(s.host.messages.size(), 1u);
        EXPECT_EQ(s.host.messages[0].title, "Error#57");
        EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Critical);
        for (const char* name : c.enabledAfter)
            EXPECT_TRUE(s.enabled(name)) << name;
        for (const char* name : c.disabledAfter)
            EXPECT_FALSE(s.enabled(name)) << name;
        EXPECT_FALSE(s.session.modem_hanging_up);
    }
}

}  // namespace csd_test
