/*
 * Tests the AT command sequences on a bare line whose far end is a TableModem: reset, dial,
 * hang-up timing for both programs, the heardResult matcher, the two Answers views and the SMS
 * sequence with its failures. TableModem gathers the computer's bytes up to each CR, and for a
 * line found in its table it schedules the answer delayMs later on the event loop. SmsRun sets up
 * the SMS answers and builds an Answers over the line's raw received text, then records each
 * failure number the sequence reports, in order. Times are read from the loop clock, so minimum
 * waits and upper bounds are checked directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "modem/at_sequences.h"
#include "modem/sms.h"
#include "sim/device.h"
#include "support/bare_line.h"

namespace sequences_test {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// A modem that answers each line the computer finishes with CR from a table,
// after a delay; unknown lines get no answer.
struct TableModem : sim::Device {
    explicit TableModem(platform::EventLoop& loop) : loop(loop) {}
    void attach(sim::LineEnd& l) override { line = &l; }
    // The key is the whole line including its CR, e.g. "AT\r". heard is cleared after every CR,
    // matched or not, so an unknown line never spoils the next one.
    void receiveFromComputer(const platform::Bytes& bytes) override
    {
        for (std::uint8_t b : bytes) {
            heard += static_cast<char>(b);
            if (b != '\r')
                continue;
            auto it = answers.find(heard);
            if (it != answers.end()) {
                std::string answer = it->second;
                // The answer is captured by value because it is sent later, after the map entry
                // may have changed.
                loop.callLater(delayMs, [this, answer] { line->sendToComputer(platform::bytesOf(answer)); });
            }
            heard.clear();
        }
    }

    platform::EventLoop& loop;
    sim::LineEnd* line = nullptr;
    std::map<std::string, std::string> answers;
    // The answer delay in milliseconds; the failure tests raise it to push answers past their
    // windows.
    int delayMs = 100;
    std::string heard;
};

using BareLine = support::BareLineOf<TableModem>;

TEST(ModemSequences, ResetSendsThreeAttentionsAndAResetOneSecondApart)
{
    BareLine b;
    modem::resetModem(b.line());
    auto commands = b.commands();
    ASSERT_EQ(commands.size(), 4u);
    const char* expected[] = {"AT\r", "AT\r", "AT\r", "ATZ\r"};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].bytes, expected[i]);
        if (i > 0) {
            auto gap = commands[i].at - commands[i - 1].at;
            EXPECT_GE(gap, 1000ms);
            EXPECT_LT(gap, 1010ms);
        }
    }
    // The reset returns a second after the last command.
    EXPECT_GE(b.loop.now(), 4000ms);
    EXPECT_LT(b.loop.now(), 4020ms);
    // Every write carries one byte, so commands are paced byte by byte.
    for (const auto& w : b.port.writes())
        EXPECT_EQ(w.bytes.size(), 1u);
}

TEST(ModemSequences, DialSendsTheNumberAfterAtd)
{
    BareLine b;
    modem::dial(b.line(), "+380671234567");
    EXPECT_EQ(platform::textOf(b.port.written()), "ATD+380671234567\r");
}

TEST(ModemSequences, HangUpKeepsItsSilencesAroundTheEscapeInBothPrograms)
{
    struct Case {
        const char* program;
        modem::HangUpTiming timing;
        std::vector<std::string> commands;
        // least is the sum of the timing's pauses: 4500 ms for the configurator and 6000 ms for
        // the loader.
        milliseconds least;  // sum of the pauses
    } cases[] = {
        {"configurator", modem::ConfiguratorHangUp, {"+++", "ATH\r", "AT+CHUP\r"}, 4500ms},
        {"loader", modem::LoaderHangUp, {"+++", "ATH\r"}, 6000ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        BareLine b;
        modem::hangUp(b.line(), c.timing);
        auto commands = b.commands();
        ASSERT_EQ(commands.size(), c.commands.size());
        for (std::size_t i = 0; i < commands.size(); ++i)
            EXPECT_EQ(commands[i].bytes, c.commands[i]);
        const auto& writes = b.port.writes();
        // Nothing is written before the first "+", so the silence before the escape counts from
        // time 0.
        EXPECT_EQ(writes.front().at, milliseconds(c.timing.beforeEscapeMs));
        // Silence after the escape: from its last byte to "ATH".
        milliseconds escapeEnd = writes[2].at;
        EXPECT_GE(commands[1].at - escapeEnd, milliseconds(c.timing.afterEscapeMs));
        if (c.timing.sendChup) {
            EXPECT_GE(commands[2].at - commands[1].at, milliseconds(c.timing.afterAthMs));
        }
        EXPECT_GE(b.loop.now(), c.least);
        // The 50 ms margin above the pauses leaves room only for the byte pacing.
        EXPECT_LT(b.loop.now(), c.least + 50ms);
    }
}

TEST(ModemAnswers, OnlyResultLinesCount)
{
    using modem::LetterCase;
    struct Case {
        std::string received;
        const char* answer;
        LetterCase letterCase;
        bool heard;
    } cases[] = {
        {"AT+CMGF=1\r\r\nOK\r\n", "OK", LetterCase::Exact, true},
        {"\r\nOK\r\n", "OK", LetterCase::Exact, true},
        {"\r\nOK", "OK", LetterCase::Exact, false},          // the line has not ended yet
        {"OK\r\n", "OK", LetterCase::Exact, false},          // the tail of an answer from before
        {"BOOK\r\n", "OK", LetterCase::Exact, false},        // inside a longer line
        {"> OK IS FINE\x1A\r", "OK", LetterCase::Exact, false},  // the echo of a message text
        {"\r\nok\r\n", "OK", LetterCase::Exact, false},
        {"\r\nok\r\n", "OK", LetterCase::Ignored, true},
        {"\r\nERROR\r\n", "OK", LetterCase::Exact, false},
        {"AT+CMGS=\"+380\",145\r\r\n> ", "> ", LetterCase::Exact, true},
        {"> ", "> ", LetterCase::Exact, true},
        {"AT+CMGS=\"+380\",145\r\r\n>", "> ", LetterCase::Exact, false},
        {"\r\n>", ">", LetterCase::Ignored, true},
        {"x> ", "> ", LetterCase::Exact, false},
        {"", "OK", LetterCase::Exact, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        EXPECT_EQ(modem::heardResult(c.received, c.answer, c.letterCase), c.heard);
    }
}

TEST(ModemAnswers, TheReceivedViewHearsWhatTheRawViewHears)
{
    platform::VirtualEventLoop loop;
    devlink::PanelProtocol panel;
    // One complete result line is in the panel's received bytes while a Read request is pending.
    panel.receive({0x0D, 0x0A, 0x4F, 0x4B, 0x0D, 0x0A});
    panel.request(devlink::Request::Read);
    modem::Answers received = modem::receivedAnswers(panel, loop);
    EXPECT_TRUE(received.heard("OK"));
    EXPECT_FALSE(received.heard("> "));
    received.forget();
    EXPECT_TRUE(panel.received().empty());
    // forget drops the received bytes but must leave the pending request in place.
    EXPECT_TRUE(panel.pending(devlink::Request::Read));  // forgetting answers drops no request
    EXPECT_FALSE(received.heard("OK"));

    std::string buffer = "x";
    ui::ControlRow design;
    design.kind = ui::Kind::TextField;
    design.name = "txt_buffer";
    ui::TextField shown(design);
    shown.setText("AT+CMGF=1\r\r\nok\r\n");
    modem::Answers raw = modem::shownAnswers(buffer, shown, loop);
    // buffer holds only "x", so the match comes from the shown field's "ok"; this view therefore
    // ignores letter case.
    EXPECT_TRUE(raw.heard("OK"));
    raw.forget();
    // forget on the shown view empties both the buffer and the field.
    EXPECT_EQ(buffer, "");
    EXPECT_EQ(shown.text(), "");
}

// The SMS sequence on a line whose answers are collected raw.
struct SmsRun {
    explicit SmsRun(const modem::SmsTiming& timing) : timing(timing)
    {
        // The text-mode answer starts with the echo of the command, as a modem with echo sends it;
        // both number forms get a prompt.
        b.device.answers = {{"AT+CMGF=1\r", "AT+CMGF=1\r\r\nOK\r\n"},
                            {"AT+CMGS=\"+380671234567\",145\r", "\r\n> "},
                            {"AT+CMGS=\"0671234567\",129\r", "\r\n> "},
                            {"Shhrtd9f\x1A\r", "Shhrtd9f\r\n+CMGS: 7\r\n\r\nOK\r\n"}};
    }
    void send(const std::string& number, const std::string& text)
    {
        // heard matches exact-case results in the line's raw received text, and forget clears that
        // text, so each step only sees answers that arrived after it.
        modem::Answers answers{[this](std::string_view a) { return modem::heardResult(b.received, a, modem::LetterCase::Exact); },
                               [this] { b.received.clear(); }};
        // Each reported failure is appended, so the vector keeps their order and any repeats.
        modem::sendSms(b.line(), answers, timing, number, text, [this](int f) { failures.push_back(f); });
    }
    modem::SmsTiming timing;
    BareLine b;
    std::vector<int> failures;
};

TEST(SmsSequence, SendsTheThreeStepsWithFullWaitsInBothPrograms)
{
    struct Case {
        const char* program;
        modem::SmsTiming timing;
        milliseconds least;
    } cases[] = {{"configurator", modem::ConfiguratorSms, 11000ms}, {"loader", modem::LoaderSms, 9000ms}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        SmsRun run(c.timing);
        // A timing whose prompt is ">" gets a prompt with no trailing space, so the test uses the
        // form that timing listens for.
        if (c.timing.prompt == ">")
            run.b.device.answers["AT+CMGS=\"+380671234567\",145\r"] = "\r\n>";
        run.send("+380671234567", "Shhrtd9f");
        EXPECT_TRUE(run.failures.empty());
        auto commands = run.b.commands(200);
        ASSERT_EQ(commands.size(), 3u);
        EXPECT_EQ(commands[0].bytes, "AT+CMGF=1\r");
        EXPECT_EQ(commands[1].bytes, "AT+CMGS=\"+380671234567\",145\r");
        EXPECT_EQ(commands[2].bytes, "Shhrtd9f\x1A\r");
        EXPECT_GE(commands[1].at - commands[0].at, milliseconds(c.timing.textModeMs));
        EXPECT_GE(commands[2].at - commands[1].at, milliseconds(c.timing.promptMs));
        // The waits last their full time even when the answer came at once.
        EXPECT_GE(run.b.loop.now(), c.least);
        EXPECT_LT(run.b.loop.now(), c.least + 200ms);
    }
}

TEST(SmsSequence, ANumberWithoutPlusIsSentAsANationalNumber)
{
    SmsRun run(modem::ConfiguratorSms);
    run.send("0671234567", "");
    auto commands = run.b.commands(200);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[1].bytes, "AT+CMGS=\"0671234567\",129\r");
    // An empty text is still sent as Ctrl-Z and CR.
    EXPECT_EQ(commands[2].bytes, "\x1A\r");  // an empty text still ends the message
}

TEST(SmsSequence, MissingLateOrMisleadingAnswersAreReportedAsFailures)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> answers;  // replaces the modem's answers
        int delayMs;
        std::vector<int> failures;
    } cases[] = {
        {"no answer at all", {}, 100, {1, 2, 3}},
        {"no prompt", {{"AT+CMGF=1\r", "\r\nOK\r\n"}}, 100, {2, 3}},
        {"no final OK", {{"AT+CMGF=1\r", "\r\nOK\r\n"}, {"AT+CMGS=\"+380671234567\",145\r", "\r\n> "}}, 100, {3}},
        {"an echo holding OK is no confirmation",
         {{"AT+CMGF=1\r", "\r\nOK\r\n"}, {"AT+CMGS=\"+380671234567\",145\r", "\r\n> "}, {"OK\r\nOK\x1A\r", "OK\r\nOK"}},
         100,
         {3}},
        {"answers after their window do not count", {{"AT+CMGF=1\r", "\r\nOK\r\n"}, {"AT+CMGS=\"+380671234567\",145\r", "\r\n> "}}, 2100, {1, 2, 3}},
        {"a late text-mode answer does not confirm the message", {{"AT+CMGF=1\r", "\r\nOK\r\n"}}, 3000, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmsRun run(modem::ConfiguratorSms);
        run.b.device.answers = c.answers;
        run.b.device.delayMs = c.delayMs;
        // Only the echo case has three answers. It sends a text that holds OK, so an echo of the
        // message must not be taken as the final OK.
        run.send("+380671234567", c.answers.size() == 3 ? "OK\r\nOK" : "Shhrtd9f");
        EXPECT_EQ(run.failures, c.failures);
    }
}

}  // namespace sequences_test
