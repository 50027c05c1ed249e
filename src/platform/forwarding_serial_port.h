#pragma once
#include "platform/serial_port.h"

namespace platform {

// A serial port that hands every call to another port and passes that
// port's events on: the base of ports that watch or alter what goes
// through. The inner port's event handler belongs to this object while it
// lives.
class ForwardingSerialPort : public SerialPort {
public:
    explicit ForwardingSerialPort(SerialPort& inner) : inner_(inner)
    {
        inner_.onEvent = [this](PortEvent e) { deliver(e); };
    }
    ~ForwardingSerialPort() override { inner_.onEvent = nullptr; }
    ForwardingSerialPort(const ForwardingSerialPort&) = delete;
    ForwardingSerialPort& operator=(const ForwardingSerialPort&) = delete;

    void setPortNumber(int number) override { inner_.setPortNumber(number); }
    void setDevicePath(const std::string& path) override { inner_.setDevicePath(path); }
    void setSettings(const std::string& settings) override { inner_.setSettings(settings); }
    void setHandshaking(int mode) override { inner_.setHandshaking(mode); }
    void open() override { inner_.open(); }
    std::string deviceName() const override { return inner_.deviceName(); }
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    int outBufferCount() const override { return inner_.outBufferCount(); }
    void write(const Bytes& bytes) override { inner_.write(bytes); }
    Bytes readAll() override { return inner_.readAll(); }
    void note(const std::string& text) override { inner_.note(text); }

protected:
    // An event of the inner port, on its way to this port's handler.
    virtual void deliver(PortEvent e)
    {
        if (onEvent)
            onEvent(e);
    }
    SerialPort& inner() { return inner_; }

private:
    SerialPort& inner_;
};

}  // namespace platform
