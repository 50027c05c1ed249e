#pragma once
#include <optional>
#include <string>

#include "modem/modem_answers.h"

// A data call that a program dials through the modem, followed by the
// modem's result lines: whether it connected, failed, or was lost after it
// stood, and what to tell the user in each case.
namespace modem {

enum class CallState {
    Idle,      // no call: before the first dial, after a hang-up
    Dialling,  // "ATD" sent, no outcome heard yet
    Standing,  // "CONNECT" heard
    Failed,    // the dial ended without a call (busy, no answer, no carrier, ...)
    Lost,      // "NO CARRIER" after the call stood
};

// What a result line changed about the call.
struct CallNews {
    CallState now;
    HeardAnswer answer;
};

class CallWatch {
public:
    CallState state() const { return state_; }
    // No call is standing now that anything was heard of: sends meant for
    // the panel would reach the modem's command interpreter.
    bool down() const { return state_ == CallState::Failed || state_ == CallState::Lost; }

    void dialled() { state_ = CallState::Dialling; }
    void hungUp() { state_ = CallState::Idle; }

    // The news this answer brings, if it changes the call: while dialling,
    // "CONNECT" or one of the dial's failures; while the call stands,
    // "NO CARRIER". Anything else (an "OK" to another command, "RING") is none.
    std::optional<CallNews> heard(const HeardAnswer& answer);

private:
    CallState state_ = CallState::Idle;
};

// The sentence that tells the user about the call. `number` is the dialled
// number, `dialCaption` the caption of the program's dial button (empty
// where there is no button to press).
std::string dialingSentence(const std::string& number);
std::string callSentence(const CallNews& news, const std::string& number, const std::string& dialCaption);

}  // namespace modem
