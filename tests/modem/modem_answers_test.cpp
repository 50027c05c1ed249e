/*
 * Tests AnswerReader, which turns raw bytes from the modem into HeardAnswer values, each an Answer
 * kind paired with the line's text. readAll pushes one string through a fresh reader. The first
 * test is a table of received streams and the answers expected from them: which lines count as
 * results, how the prompt is treated, and what spoils or drops a line. The second test checks that
 * the reader carries unfinished lines across calls, so that any split of the bytes gives the same
 * answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modem/modem_answers.h"

namespace modem_answers_test {

using modem::Answer;
using modem::AnswerReader;
using modem::HeardAnswer;

// A fresh reader for each call, so no unfinished line carries over from one case into the next.
std::vector<HeardAnswer> readAll(const std::string& received)
{
    AnswerReader reader;
    return reader.read(platform::bytesOf(received));
}

TEST(ModemAnswers, OnlyWholeResultLinesAndThePromptAreAnswers)
{
    struct Case {
        const char* what;
        std::string received;
        std::vector<HeardAnswer> heard;
    } cases[] = {
        {"the outcomes of a dial",
         "\r\nBUSY\r\n\r\nNO ANSWER\r\n\r\nNO CARRIER\r\n\r\nNO DIALTONE\r\n",
         {{Answer::Busy, "BUSY"},
          {Answer::NoAnswer, "NO ANSWER"},
          {Answer::NoCarrier, "NO CARRIER"},
          {Answer::NoDialtone, "NO DIALTONE"}}},
        {"a connect with and without its speed", "\r\nCONNECT 9600/RLP\r\n\r\nCONNECT\r\n",
         {{Answer::Connect, "CONNECT 9600/RLP"}, {Answer::Connect, "CONNECT"}}},
        {"letter case and a bare LF or CR as the line break", "ok\nBusy\r",
         {{Answer::Ok, "ok"}, {Answer::Busy, "Busy"}}},
        {"an SMS sent and refused", "\r\n+CMGS: 12\r\n\r\nOK\r\n\r\n+CMS ERROR: 500\r\n\r\n+CME ERROR: 10\r\n",
         {{Answer::SmsSent, "+CMGS: 12"},
          {Answer::Ok, "OK"},
          {Answer::SmsError, "+CMS ERROR: 500"},
          {Answer::Error, "+CME ERROR: 10"}}},
        {"the prompt at the start of a line, once, with or without what follows", "\r\n> Shhrtd9f",
         {{Answer::Prompt, "> "}}},
        {"an echo of a command is none", "ATD+380671234567\r", {}},
        {"a word inside a longer line is none", "\r\nSMS OK\r\nOK?\r\nCONNECTED\r\nBUSY \r\n+CMGS: x\r\n", {}},
        {"a prompt inside a line is none", "text > more\r\n", {}},
        {"a byte that is no text spoils its line only", "\x01\x02OK\r\nOK\r\n", {{Answer::Ok, "OK"}}},
        {"the panel's frame around a result line",
         std::string("\x43\x4C\x4B\x3A\x00\xFF", 6) + "\r\nNO CARRIER\r\n" + std::string("\x80\x0D\x0A", 3),
         {{Answer::NoCarrier, "NO CARRIER"}}},
        {"a line longer than any answer is dropped whole", std::string(200, 'O') + "OK\r\nOK\r\n",
         {{Answer::Ok, "OK"}}},
        {"an unfinished line is no answer yet", "\r\nOK", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readAll(c.received), c.heard);
    }
}

// The port delivers the modem's answers in pieces of any size: every cut of
// a stream into two deliveries must give the answers of the whole.
TEST(ModemAnswers, TheAnswersDoNotDependOnHowTheBytesArrive)
{
    // The stream mixes command echoes, a line of non-text bytes and a prompt followed by Ctrl-Z
    // with six answers: OK, CONNECT 9600, the prompt, +CMGS: 3, OK and NO CARRIER.
    const std::string stream = "AT\r\r\nOK\r\nATD+380671234567\r\r\nCONNECT 9600\r\n\x01\x02\r\n> \x1A\r\n"
                               "+CMGS: 3\r\n\r\nOK\r\n\r\nNO CARRIER\r\n";
    const std::vector<HeardAnswer> whole = readAll(stream);
    ASSERT_EQ(whole.size(), 6u);
    // cut runs up to and including the size, which covers both an empty first read and an empty
    // second read.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        AnswerReader reader;
        std::vector<HeardAnswer> heard = reader.read(platform::bytesOf(stream.substr(0, cut)));
        // The second part goes to the same reader, so a line cut in two must be completed from the
        // bytes it kept.
        for (const HeardAnswer& a : reader.read(platform::bytesOf(stream.substr(cut))))
            heard.push_back(a);
        EXPECT_EQ(heard, whole);
    }
}

}  // namespace modem_answers_test
