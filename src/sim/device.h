#pragma once
#include <string>

#include "platform/bytes.h"

namespace sim {

// The number of the simulated GSM modem's SIM.
inline const std::string DefaultModemNumber = "+380501234567";

// The device's side of a simulated serial line: how it sends to the computer.
class LineEnd {
public:
    virtual ~LineEnd() = default;
    // Bytes start on the line now and reach the computer after their line time.
    virtual void sendToComputer(const platform::Bytes& bytes) = 0;
    // The device goes away once what it has sent has arrived (pulled from
    // the computer, the far end closed): the computer's port closes.
    virtual void vanish() {}
};

// A simulated device at the far end of a serial line.
class Device {
public:
    virtual ~Device() = default;
    // Called when the computer opens its port; the device may start talking.
    virtual void attach(LineEnd& line) = 0;
    // Bytes from the computer, as they finish arriving on the line.
    virtual void receiveFromComputer(const platform::Bytes& bytes) = 0;

    // A device reached through a GSM modem: whether it takes a data call
    // from the calling number, and an SMS that reaches it.
    virtual bool answersCall(const std::string& /*caller*/) const { return true; }
    virtual void receiveSms(const std::string& /*sender*/, const std::string& /*text*/) {}
};

}  // namespace sim
