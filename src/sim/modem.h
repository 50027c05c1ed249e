#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "sim/device.h"

namespace sim {

// A GSM modem on the computer's serial port, from the modem's side, with a
// device behind it that it reaches by a CSD data call and by SMS.
//
// Command mode: the AT lines end with CR; each is echoed while echo is on
// (ATE1, the state after ATZ) and answered with a result line framed by
// CR LF ("OK", "ERROR"). ATD<number> rings, then answers "CONNECT 9600" and
// passes the call's data both ways until "+++" with a second of silence
// before and after returns it to command mode ("OK"); ATH or AT+CHUP ends
// the call ("OK"), a dropped line shows "NO CARRIER". AT+CMGS="<number>",<type>
// prompts "> " for the text, which ends with Ctrl-Z (ESC cancels) and is
// answered "+CMGS: <n>" and "OK"; the text reaches the device behind when
// the number is its number. In data mode every byte, "+++" included, goes
// on to the device.
class Modem : public Device, private LineEnd {
public:
    Modem(platform::EventLoop& loop, Device& callee);
    ~Modem() override;
    Modem(const Modem&) = delete;
    Modem& operator=(const Modem&) = delete;

    void attach(LineEnd& line) override;
    void receiveFromComputer(const platform::Bytes& bytes) override;

    // The numbers of this modem's SIM and of the device behind it. A number
    // reaches the device when its last nine digits match.
    std::string ownNumber = "+380501234567";
    std::string calleeNumber = "+380671234567";

    // Timing.
    int answerDelayMs = 100;   // from a command line to its result
    int ringMs = 6000;         // from ATD to the call's outcome
    int smsSendMs = 1500;      // from Ctrl-Z to "+CMGS"
    int guardMs = 1000;        // silence around "+++"

    // Faults for tests.
    bool silent = false;             // answers nothing at all
    std::string dialOutcome;         // "BUSY", "NO ANSWER", "NO CARRIER": the call fails so
    std::string errorTo;             // a command that starts so is answered "ERROR" ("AT+CMGF")
    bool noSmsPrompt = false;        // AT+CMGS gets no prompt (and no answer)
    bool noSmsFinalOk = false;       // the SMS is sent without "+CMGS" and "OK"
    std::string smsRefusal;          // "+CMS ERROR: 500": the network refuses the SMS so
    int dropCallAfterMs = 0;         // >0: the call drops this long after it connected
    bool unsolicited = false;        // "RING" and "+CMTI" lines before every answer
    int deliveryChunk = 0;           // >0: answers leave in pieces of this many bytes
    int chunkGapMs = 20;             // between such pieces

    // The call drops now, as the network ends it: "NO CARRIER".
    void dropCall();

    // State, for tests.
    bool inCall() const;
    bool inDataMode() const;
    bool echo() const;
    // Every complete command line heard in command mode, without its CR.
    const std::vector<std::string>& commands() const;
    struct Sms {
        std::string number, text;
    };
    const std::vector<Sms>& sentSms() const;

private:
    void sendToComputer(const platform::Bytes& bytes) override;  // from the callee

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether two telephone numbers name the same line: their last nine digits match.
bool sameSubscriber(const std::string& a, const std::string& b);

}  // namespace sim
