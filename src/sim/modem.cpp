/*
 * Simulates a GSM modem between the computer's port and a Device. Bytes from the computer go
 * through take, which dispatches by mode. Command lines are parsed by runCommand, any byte aborts
 * a dial, data bytes go to the callee while the "+++" escape is watched for, and SMS text is
 * gathered until Ctrl+Z or Escape. Replies go through out, which keeps them in order via
 * senderFreeAt and can split them into pieces. The callee is attached with the modem as its
 * LineEnd, and its bytes pass on only in data mode. Generation counters and the alive flag make
 * callbacks from an abandoned dial, an ended call or a destroyed modem do nothing.
 */
#include "sim/modem.h"

#include <algorithm>
#include <cctype>

namespace sim {
namespace {

constexpr std::uint8_t CtrlZ = 0x1A;
constexpr std::uint8_t Escape = 0x1B;
constexpr std::size_t SubscriberDigits = 9;

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// rfind starting at position 0 can only match at the very start.
bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

std::string digitsOf(const std::string& number)
{
    std::string digits;
    for (char c : number)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

}  // namespace

// Compares only the last nine digits, so "+11 222 333 444" and "0222333444" both reduce to
// "222333444" and match. A number with fewer than nine digits matches nothing, not even itself.
bool sameSubscriber(const std::string& a, const std::string& b)
{
    std::string da = digitsOf(a), db = digitsOf(b);
    if (da.size() < SubscriberDigits || db.size() < SubscriberDigits)
        return false;
    return da.substr(da.size() - SubscriberDigits) == db.substr(db.size() - SubscriberDigits);
}

struct Modem::Impl {
    enum class Mode { Command, Dialling, Data, SmsText };

    Modem& modem;
    platform::EventLoop& loop;
    Device& callee;
    LineEnd* computer = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    Mode mode = Mode::Command;
    bool callUp = false;
    bool echo = true;
    std::string commandLine;
    std::vector<std::string> commands;
    std::string smsNumber, smsText;
    std::vector<Sms> sent;
    // Lambdas capture the value at scheduling time and act only if it is still the same.
    long callGeneration = 0;   // a new call or a hang-up cancels what an old call scheduled
    long dialGeneration = 0;
    platform::EventLoop::Millis senderFreeAt{0};

    // The escape in data mode.
    platform::EventLoop::Millis lastDataAt{0};
    // A count of data bytes. The escape check uses it to see whether any byte followed the third
    // '+'.
    long dataBytes = 0;
    int plusCount = 0;

    Impl(Modem& m, platform::EventLoop& l, Device& c) : modem(m), loop(l), callee(c) {}

    // Sends to the computer after a delay, in order, in pieces if asked.
    void out(const std::string& text, int afterMs)
    {
        // A silent modem answers nothing at all. Command echo and data from the callee are
        // delivered elsewhere, so silence does not affect them.
        if (!computer || modem.silent || text.empty())
            return;
        const std::size_t chunk = modem.deliveryChunk > 0 ? static_cast<std::size_t>(modem.deliveryChunk) : text.size();
        const auto now = loop.now();
        auto due = std::max(now + platform::EventLoop::Millis(afterMs), senderFreeAt);
        for (std::size_t at = 0; at < text.size(); at += chunk) {
            if (at > 0)
                due += platform::EventLoop::Millis(modem.chunkGapMs);
            platform::Bytes piece = platform::bytesOf(text.substr(at, chunk));
            loop.callLater(static_cast<int>((due - now).count()), [this, alive = alive, piece] {
                if (*alive && computer)
                    computer->sendToComputer(piece);
            });
        }
        senderFreeAt = due;
    }

    void result(const std::string& text, int afterMs)
    {
        std::string lines;
        // The unsolicited setting puts stray RING and +CMTI lines before every result, to test how
        // the computer's parser copes with them.
        if (modem.unsolicited)
            lines += "\r\nRING\r\n\r\n+CMTI: \"SM\",1\r\n";
        out(lines + "\r\n" + text + "\r\n", afterMs);
    }

    void take(std::uint8_t byte)
    {
        switch (mode) {
        case Mode::Command:
            takeCommandByte(byte);
            break;
        case Mode::Dialling:
            // Any character aborts the dialling.
            ++dialGeneration;
            mode = Mode::Command;
            result("NO CARRIER", 0);
            break;
        case Mode::Data:
            takeDataByte(byte);
            break;
        case Mode::SmsText:
            takeSmsByte(byte);
            break;
        }
    }

    void takeCommandByte(std::uint8_t byte)
    {
        if (echo)
            out(std::string(1, static_cast<char>(byte)), 0);
        // LF is echoed but ignored, and only CR ends a command line.
        if (byte == '\n')
            return;
        if (byte != '\r') {
            commandLine += static_cast<char>(byte);
            return;
        }
        std::string line;
        line.swap(commandLine);
        // Anything before "AT" on the line is not a command.
        std::size_t at = upper(line).find("AT");
        if (at == std::string::npos)
            return;
        runCommand(line.substr(at));
    }

    void runCommand(const std::string& line)
    {
        commands.push_back(line);
        const std::string cmd = upper(line);
        const int delay = modem.answerDelayMs;
        // errorTo takes precedence over every other command and is matched by prefix without
        // regard to case. For example, "AT+CMGS" makes every SMS send fail.
        if (!modem.errorTo.empty() && startsWith(cmd, upper(modem.errorTo))) {
            result("ERROR", delay);
        } else if (cmd == "AT") {
            result("OK", delay);
        } else if (cmd == "ATZ") {
            echo = true;
            result("OK", delay);
        } else if (cmd == "ATE0" || cmd == "ATE1" || cmd == "ATE") {
            echo = cmd != "ATE0";
            result("OK", delay);
        } else if (cmd == "ATH" || cmd == "ATH0" || cmd == "AT+CHUP") {
            endCall();
            result("OK", delay);
        } else if (cmd == "AT+CMGF=1" || cmd == "AT+CMGF=0") {
            result("OK", delay);
        } else if (cmd == "ATO") {
            if (callUp) {
                mode = Mode::Data;
                result("CONNECT 9600", delay);
            } else {
                result("NO CARRIER", delay);
            }
        } else if (startsWith(cmd, "ATD") && !callUp) {
            dial(line.substr(3));
        } else if (startsWith(cmd, "AT+CMGS=\"")) {
            // Index 9 is just past the opening quote. For example, in AT+CMGS="123" the closing
            // quote is at 12, so the number is "123".
            std::size_t close = line.find('"', 9);
            if (close == std::string::npos) {
                result("ERROR", delay);
                return;
            }
            // With noSmsPrompt there is no reply at all, and the modem stays in command mode.
            if (modem.noSmsPrompt)
                return;
            smsNumber = line.substr(9, close - 9);
            smsText.clear();
            mode = Mode::SmsText;
            out("\r\n> ", delay);
        } else {
            result("ERROR", delay);
        }
    }

    void dial(std::string number)
    {
        if (!number.empty() && number.back() == ';')
            number.pop_back();
        mode = Mode::Dialling;
        const long generation = ++dialGeneration;
        // Dialling ends after ringMs. The reply is dialOutcome if one is set; otherwise the number
        // must match calleeNumber and the callee must accept ownNumber before the call connects.
        loop.callLater(modem.ringMs, [this, alive = alive, generation, number] {
            if (!*alive || generation != dialGeneration || mode != Mode::Dialling)
                return;
            mode = Mode::Command;
            if (!modem.dialOutcome.empty())
                result(modem.dialOutcome, 0);
            else if (!sameSubscriber(number, modem.calleeNumber) || !callee.answersCall(modem.ownNumber))
                result("NO CARRIER", 0);
            else
                connect();
        });
    }

    void connect()
    {
        mode = Mode::Data;
        callUp = true;
        plusCount = 0;
        lastDataAt = loop.now();
        const long generation = ++callGeneration;
        result("CONNECT 9600", 0);
        callee.attach(modem);
        // The planned drop is tied to this call's generation, so a hang-up or a later call cancels
        // it.
        if (modem.dropCallAfterMs > 0)
            loop.callLater(modem.dropCallAfterMs, [this, alive = alive, generation] {
                if (*alive && generation == callGeneration)
                    drop();
            });
    }

    void drop()
    {
        if (!callUp)
            return;
        endCall();
        result("NO CARRIER", 0);
    }

    // Only the state changes here: ATH follows this with "OK", and drop follows it with "NO
    // CARRIER".
    void endCall()
    {
        if (!callUp)
            return;
        callUp = false;
        ++callGeneration;
        mode = Mode::Command;
    }

    void takeDataByte(std::uint8_t byte)
    {
        const auto now = loop.now();
        const platform::EventLoop::Millis guard(modem.guardMs);
        // The first '+' counts only after guardMs of data silence, and each '+' still reaches the
        // callee. For example, with guardMs 1000, data at 0 and '+' at 1000, 1010 and 1020, the
        // check at 2020 finds no new bytes and answers "OK". The call stays up for ATO.
        if (byte == '+') {
            if (plusCount == 0)
                plusCount = now - lastDataAt >= guard ? 1 : 0;
            else if (plusCount < 3)
                ++plusCount;
            else
                plusCount = 0;
        } else {
            plusCount = 0;
        }
        lastDataAt = now;
        const long seen = ++dataBytes;
        callee.receiveFromComputer(platform::Bytes{byte});
        if (plusCount == 3) {
            const long generation = callGeneration;
            loop.callLater(modem.guardMs, [this, alive = alive, seen, generation] {
                if (!*alive || seen != dataBytes || generation != callGeneration || mode != Mode::Data)
                    return;
                plusCount = 0;
                mode = Mode::Command;
                commandLine.clear();
                result("OK", 0);
            });
        }
    }

    void takeSmsByte(std::uint8_t byte)
    {
        // Escape abandons the message, so nothing is recorded or delivered.
        if (byte == Escape) {
            mode = Mode::Command;
            result("OK", modem.answerDelayMs);
            return;
        }
        if (byte == CtrlZ) {
            mode = Mode::Command;
            // A refused message is not recorded.
            if (!modem.smsRefusal.empty()) {
                result(modem.smsRefusal, modem.smsSendMs);
                return;
            }
            sent.push_back({smsNumber, smsText});
            // The reference starts at 1 and is shared by all messages, whatever their numbers.
            const int number = static_cast<int>(sent.size());
            // Only a message to the callee's number reaches it, after smsSendMs.
            if (sameSubscriber(smsNumber, modem.calleeNumber)) {
                std::string text = smsText;
                loop.callLater(modem.smsSendMs, [this, alive = alive, text] {
                    if (*alive)
                        callee.receiveSms(modem.ownNumber, text);
                });
            }
            if (!modem.noSmsFinalOk) {
                std::string lines;
                if (modem.unsolicited)
                    lines += "\r\nRING\r\n";
                out(lines + "\r\n+CMGS: " + std::to_string(number) + "\r\n\r\nOK\r\n", modem.smsSendMs);
            }
            return;
        }
        // CR is echoed as a fresh prompt but stays in the text.
        if (echo)
            out(byte == '\r' ? std::string("\r\n> ") : std::string(1, static_cast<char>(byte)), 0);
        smsText += static_cast<char>(byte);
    }
};

Modem::Modem(platform::EventLoop& loop, Device& callee) : impl_(std::make_unique<Impl>(*this, loop, callee)) {}

// Queued lambdas hold the flag, not Impl, so clearing it makes them do nothing.
Modem::~Modem() { *impl_->alive = false; }

void Modem::attach(LineEnd& line) { impl_->computer = &line; }

void Modem::receiveFromComputer(const platform::Bytes& bytes)
{
    for (std::uint8_t b : bytes)
        impl_->take(b);
}

// In command mode, such as after the escape, the callee's bytes are dropped, not held.
void Modem::sendToComputer(const platform::Bytes& bytes)
{
    if (impl_->mode == Impl::Mode::Data && impl_->computer)
        impl_->computer->sendToComputer(bytes);
}

void Modem::dropCall() { impl_->drop(); }

bool Modem::inCall() const { return impl_->callUp; }
bool Modem::inDataMode() const { return impl_->mode == Impl::Mode::Data; }
bool Modem::echo() const { return impl_->echo; }
const std::vector<std::string>& Modem::commands() const { return impl_->commands; }
const std::vector<Modem::Sms>& Modem::sentSms() const { return impl_->sent; }

}  // namespace sim
