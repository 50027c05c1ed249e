/*
 * Sends the modem's command sequences over a devlink::Line with fixed pauses between steps; no
 * reply is read.
 */
#include "modem/at_sequences.h"

namespace modem {

void resetModem(const devlink::Line& line)
{
    for (int i = 0; i < ResetAttentions; ++i) {
        line.sendPaced(std::string("AT") + CommandEnd);
        line.pause(ResetStepPauseMs);
    }
    line.sendPaced(std::string("ATZ") + CommandEnd);
    line.pause(ResetStepPauseMs);
}

void dial(const devlink::Line& line, const std::string& number)
{
    line.remark("dial " + number);
    line.sendPaced("ATD" + number + CommandEnd);
}

void hangUp(const devlink::Line& line, const HangUpTiming& timing)
{
    line.remark("hang up");
    // "+++" between two silences is taken as the escape to command mode, where "ATH" can hang up.
    line.pause(timing.beforeEscapeMs);
    line.sendPaced("+++");
    line.pause(timing.afterEscapeMs);
    line.sendPaced(std::string("ATH") + CommandEnd);
    line.pause(timing.afterAthMs);
    if (timing.sendChup)
        line.sendPaced(std::string("AT+CHUP") + CommandEnd);
}

}  // namespace modem
