#pragma once
#include <string>

#include "link/line.h"

// The modem's command-mode sequences as both programs send them: plain
// text lines ending with a carriage return, sent paced, with timed waits on
// the program's pause timer. No controls: each program's handler locks and
// unlocks its own buttons around them.
namespace modem {

inline constexpr char CommandEnd = '\r';

// The modem start-up after the port has been opened in CSD mode.
inline constexpr int ResetAttentions = 3;   // "AT" this many times, then "ATZ"
inline constexpr int ResetStepPauseMs = 1000;  // after each of them

// The pauses around the escape "+++" and after "ATH". The modem takes
// "+++" as the escape only with a second of silence before and after it.
struct HangUpTiming {
    int beforeEscapeMs, afterEscapeMs, afterAthMs;
    bool sendChup;  // also "AT+CHUP" after "ATH"
};
inline constexpr HangUpTiming ConfiguratorHangUp{2000, 2000, 500, true};
inline constexpr HangUpTiming LoaderHangUp{2000, 3000, 1000, false};

// "AT" three times and "ATZ", each followed by a pause of 1000 ms. No answer
// is looked at.
void resetModem(const devlink::Line& line);

// "ATD" + number + CR. The number must have passed dialNumberProblem.
void dial(const devlink::Line& line, const std::string& number);

// Pause, "+++", pause, "ATH" + CR, pause, and "AT+CHUP" + CR if the timing
// asks for it.
void hangUp(const devlink::Line& line, const HangUpTiming& timing);

}  // namespace modem
