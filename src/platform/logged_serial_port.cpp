#include "platform/logged_serial_port.h"

#include <cstdio>

#include "platform/error.h"

namespace platform {
namespace {

const char* eventName(PortEvent e)
{
    switch (e) {
    case PortEvent::Receive: return "receive";
    case PortEvent::Break: return "line break or device gone";
    case PortEvent::Framing: return "framing error";
    case PortEvent::Overrun: return "overrun";
    case PortEvent::ReceiveOverflow: return "receive buffer overflow";
    case PortEvent::Parity: return "parity error";
    case PortEvent::TransmitOverflow: return "transmit buffer overflow";
    }
    return "unknown event";
}

std::string errorText(const Error& e) { return "Error#" + std::to_string(e.number()) + " " + e.description(); }

}  // namespace

std::string timeOfDayText(std::chrono::milliseconds sinceMidnight)
{
    long long ms = sinceMidnight.count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", ms / 3600000 % 24, ms / 60000 % 60,
                  ms / 1000 % 60, ms % 1000);
    return text;
}

std::string hexColumn(const Bytes& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

std::string printableColumn(const Bytes& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::uint8_t b : bytes)
        text += (b >= 0x20 && b < 0x7F) ? static_cast<char>(b) : '.';
    return text;
}

LoggedSerialPort::LoggedSerialPort(SerialPort& inner, std::ostream& log, TimeOfDay timeOfDay)
    : ForwardingSerialPort(inner), log_(log), timeOfDay_(std::move(timeOfDay))
{
}

void LoggedSerialPort::setPortNumber(int number)
{
    ForwardingSerialPort::setPortNumber(number);
    portName_ = "port " + std::to_string(number);
}

void LoggedSerialPort::setDevicePath(const std::string& path)
{
    ForwardingSerialPort::setDevicePath(path);
    portName_ = path;
}

void LoggedSerialPort::setSettings(const std::string& settings)
{
    ForwardingSerialPort::setSettings(settings);
    settings_ = settings;
}

void LoggedSerialPort::setHandshaking(int mode)
{
    ForwardingSerialPort::setHandshaking(mode);
    handshaking_ = mode;
}

void LoggedSerialPort::open()
{
    std::string what = "open " + portName_ + " " + settings_ + " handshaking " + std::to_string(handshaking_);
    try {
        ForwardingSerialPort::open();
    } catch (const Error& e) {
        line("**", what + ": " + errorText(e));
        throw;
    }
    line("**", what);
}

void LoggedSerialPort::write(const Bytes& bytes)
{
    try {
        ForwardingSerialPort::write(bytes);
    } catch (const Error& e) {
        line("**", "write of " + std::to_string(bytes.size()) + " bytes failed: " + errorText(e));
        throw;
    }
    if (!bytes.empty())
        bytesLine("->", bytes);
}

Bytes LoggedSerialPort::readAll()
{
    Bytes bytes = ForwardingSerialPort::readAll();
    if (!bytes.empty())
        bytesLine("<-", bytes);
    return bytes;
}

void LoggedSerialPort::deliver(PortEvent e)
{
    if (e != PortEvent::Receive)
        line("**", eventName(e));
    ForwardingSerialPort::deliver(e);
}

void LoggedSerialPort::line(const std::string& direction, const std::string& text)
{
    log_ << timeOfDayText(timeOfDay_()) << ' ' << direction << ' ' << text << '\n';
    log_.flush();
}

void LoggedSerialPort::bytesLine(const std::string& direction, const Bytes& bytes)
{
    // The text column starts at the same place on every line of up to
    // sixteen bytes, so that short frames read as a table.
    const std::size_t textColumn = 16 * 3 + 1;
    std::string hex = hexColumn(bytes);
    if (hex.size() < textColumn)
        hex.resize(textColumn, ' ');
    else
        hex += "  ";
    line(direction, hex + '|' + printableColumn(bytes) + '|');
}

}  // namespace platform
