#pragma once
#include <string>

#include "platform/serial_port.h"

namespace platform {

// A serial port with nothing on its line: for a window that never talks to
// a panel (benchmarks, fuzzing, tests of the editor alone).
class UnconnectedPort : public SerialPort {
public:
    void setPortNumber(int) override {}
    void setDevicePath(const std::string&) override {}
    void setSettings(const std::string&) override {}
    void setHandshaking(int) override {}
    void open() override {}
    void close() override {}
    bool isOpen() const override { return false; }
    int outBufferCount() const override { return 0; }
    void write(const Bytes&) override {}
    Bytes readAll() override { return {}; }
};

}  // namespace platform
