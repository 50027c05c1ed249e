#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/bytes.h"

// What a GSM modem says of its own accord, read from everything the port
// receives: its result lines ("OK", "CONNECT 9600", "BUSY", "+CMGS: 1", ...)
// and the SMS prompt "> ". Bytes in, typed answers out; nothing else is
// looked at, so the panel's frames during a call pass by unnoticed.
namespace modem {

enum class Answer {
    Ok,
    Error,       // "ERROR", "+CME ERROR: n"
    Connect,     // "CONNECT", "CONNECT 9600", ...
    NoCarrier,
    Busy,
    NoAnswer,
    NoDialtone,
    Ring,
    SmsSent,     // "+CMGS: n"
    SmsError,    // "+CMS ERROR: n"
    Prompt,      // "> " at the start of a line: the modem waits for the SMS text
};

struct HeardAnswer {
    Answer answer;
    std::string line;  // as received, printable ASCII only: "CONNECT 9600", "+CMS ERROR: 500"
    bool operator==(const HeardAnswer&) const = default;
};

// Reads the modem's answers out of received bytes, however they are cut
// into pieces. A result line is a whole line (between CR or LF) that is one
// of the modem's words, letter case ignored; a line that is anything else
// (an echo, a frame of the panel, noise) is no answer, and a line longer
// than any answer is dropped as it arrives, so a flood costs no memory.
class AnswerReader {
public:
    static constexpr std::size_t LongestLine = 64;

    // The answers that these bytes complete, in order.
    std::vector<HeardAnswer> read(const platform::Bytes& bytes);

private:
    void lineEnded(std::vector<HeardAnswer>& heard);

    std::string line_;
    bool overlong_ = false;
};

}  // namespace modem
