#pragma once
#include <QSerialPort>
#include <string>

#include "platform/port_settings.h"
#include "platform/serial_port.h"

namespace qt {

// The serial port on QSerialPort. Port number n is the n-th serial port of
// the system: "COMn" on Windows, /dev/ttyS(n-1) elsewhere.
class QtSerialPort : public platform::SerialPort {
public:
    QtSerialPort();

    void setPortNumber(int number) override;
    void setDevicePath(const std::string& path) override;
    void setSettings(const std::string& settings) override;
    void setHandshaking(int mode) override;
    void open() override;
    // The device the next open() uses.
    std::string deviceName() const override { return path_; }
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }

    int outBufferCount() const override;
    void write(const platform::Bytes& bytes) override;
    platform::Bytes readAll() override;

    static std::string pathOfPortNumber(int number);

private:
    void onError(QSerialPort::SerialPortError error);
    // The device will not come back on this opening: the port closes and
    // reports Gone once the toolkit has left its notification.
    void goneForGood();
    // The far end has hung up or the device has gone (checked on the open
    // descriptor: a hang-up, an error or no descriptor at all).
    bool hungUp() const;

    QSerialPort port_;
    // The port is closing, or about to close for its device is gone: what
    // it reports meanwhile is no news.
    bool closing_ = false;
    int opening_ = 0;  // counts the openings, so that a late close spares a new one
    // The last error reported since data last arrived: the same error again
    // means the port keeps failing, and it is closed rather than reported
    // over and over.
    QSerialPort::SerialPortError lastError_ = QSerialPort::NoError;
    std::string path_;
    platform::PortSettings settings_;
    int handshaking_ = 0;
};

}  // namespace qt
