/*
 * Turns received bytes into typed modem answers. read feeds each byte into line_, lineEnded
 * classifies each finished line with answerOf, and the prompt is reported as soon as its two bytes
 * arrive. line_ and overlong_ carry a partial line across calls, so a result split between two
 * reads is still recognised.
 */
#include "modem/modem_answers.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace modem {

namespace {

bool isLineBreak(std::uint8_t b) { return b == '\r' || b == '\n'; }
bool isPrintable(char c) { return c >= 0x20 && c <= 0x7E; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool startsWith(std::string_view line, std::string_view word)
{
    // Only the line's letters are upper-cased, so each word must be written in upper case;
    // "connect 9600" matches "CONNECT".
    return line.size() >= word.size() &&
           std::equal(word.begin(), word.end(), line.begin(), [](char w, char l) { return w == upper(l); });
}

bool digitsAfter(std::string_view line, std::size_t at)
{
    while (at < line.size() && line[at] == ' ')
        ++at;
    // At least one digit must follow the optional spaces, and nothing but digits may follow it:
    // "+CMGS:" alone or "+CMGS: 1a" is no answer.
    return at < line.size() &&
           std::all_of(line.begin() + static_cast<long>(at), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Answer> answerOf(std::string_view line)
{
    struct Word {
        std::string_view text;
        Answer answer;
    };
    static constexpr Word whole[] = {
        {"OK", Answer::Ok},           {"ERROR", Answer::Error},         {"NO CARRIER", Answer::NoCarrier},
        {"BUSY", Answer::Busy},       {"NO ANSWER", Answer::NoAnswer},  {"NO DIALTONE", Answer::NoDialtone},
        {"NO DIAL TONE", Answer::NoDialtone}, {"RING", Answer::Ring},
    };
    // The equal length makes these exact matches: "OKAY" is not Ok.
    for (const Word& w : whole)
        if (line.size() == w.text.size() && startsWith(line, w.text))
            return w.answer;
    // "CONNECT" must stand alone or be followed by a space: "CONNECT 9600" is Connect, "CONNECTED"
    // is nothing.
    if (startsWith(line, "CONNECT") && (line.size() == 7 || line[7] == ' '))
        return Answer::Connect;
    static constexpr Word numbered[] = {
        {"+CMGS:", Answer::SmsSent}, {"+CMS ERROR:", Answer::SmsError}, {"+CME ERROR:", Answer::Error}};
    for (const Word& w : numbered)
        if (startsWith(line, w.text) && digitsAfter(line, w.text.size()))
            return w.answer;
    return std::nullopt;
}

}  // namespace

std::vector<HeardAnswer> AnswerReader::read(const platform::Bytes& bytes)
{
    std::vector<HeardAnswer> heard;
    for (std::uint8_t b : bytes) {
        if (isLineBreak(b)) {
            lineEnded(heard);
            continue;
        }
        if (overlong_)
            continue;
        // The 65th byte of a line, or any non-printable byte such as a panel frame byte, drops the
        // rest of that line.
        if (line_.size() == LongestLine || !isPrintable(static_cast<char>(b))) {
            // No answer is this long or holds such a byte: the rest of the line is not kept.
            overlong_ = true;
            line_.clear();
            continue;
        }
        line_ += static_cast<char>(b);
        // line_ equals "> " only right after a line break, so the prompt counts only at a line
        // start. If that line then ends, answerOf finds nothing, so the prompt is not reported
        // twice.
        if (line_ == "> ")
            heard.push_back({Answer::Prompt, line_});
    }
    return heard;
}

void AnswerReader::lineEnded(std::vector<HeardAnswer>& heard)
{
    // The empty line between CR and LF classifies as no answer.
    if (!overlong_)
        if (std::optional<Answer> answer = answerOf(line_))
            heard.push_back({*answer, line_});
    line_.clear();
    overlong_ = false;
}

}  // namespace modem
