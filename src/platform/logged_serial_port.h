#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forwarding_serial_port.h"

namespace platform {

// A port that writes everything going through it to a session log, for a
// person who helps an installer: one entry per write and per delivery,
// flushed at once, so that the log is complete up to the moment a program
// stops:
//
//   14:05:33.120 ## user pressed "Считать настройки"
//   14:05:33.121 -> 01 01 01 09 0B 0D                   |......|
//   14:05:33.412 <- 4C 4F 08 02 0F 02 00 A4 0B 80 ...   |LO........|  1069 bytes
//               +32 04 00 0B 00 8B 04 8F 00 61 74 ...   |........at|
//
// (the hexadecimal column is shortened here: it holds RowBytes bytes)
//
// Time of day with milliseconds; the direction ("->" sent, "<-" received,
// "**" what the port did: opening, closing, line errors, the device gone;
// "##" what the program was asked to do); the bytes in hexadecimal and as
// text (other than printable ASCII shown as "."). A command sent one byte
// at a time is gathered into one entry, and so are bytes that arrive in
// pieces one right after another. An entry of more than RowBytes bytes
// goes on over further rows, each with the offset of its first byte. An
// event that repeats is written once, with the count of repeats.
//
// No frame of the panel, its boot loader or a modem is longer than a few
// hundred bytes: bytes that come on without a pause past FloodBytes are
// noise (a babbling device, a wrong speed). Their first FloodBytes are an
// entry; the rest is only counted, in one line once they stop or something
// else comes:
//
//   14:05:40.002 ** <- flood: 7340032 more bytes without a pause, not logged
class LoggedSerialPort : public ForwardingSerialPort {
public:
    // Time since the local midnight.
    using TimeOfDay = std::function<std::chrono::milliseconds()>;

    static constexpr std::size_t RowBytes = 32;
    // Single bytes written, or pieces received, no further apart than this
    // are one entry.
    static constexpr std::chrono::milliseconds GatherGap{200};
    // The most bytes of one entry; what comes on without a pause is counted.
    static constexpr std::size_t FloodBytes = 4096;

    LoggedSerialPort(SerialPort& inner, std::ostream& log, TimeOfDay timeOfDay);
    // Writes what is still gathered.
    ~LoggedSerialPort() override;

    void setPortNumber(int number) override;
    void setDevicePath(const std::string& path) override;
    void setSettings(const std::string& settings) override;
    void setHandshaking(int mode) override;
    void open() override;
    void close() override;
    void write(const Bytes& bytes) override;
    Bytes readAll() override;
    void note(const std::string& text) override;

    // Writes out the entry being gathered and the count of a repeated
    // event; whatever comes next does the same.
    void settle();

private:
    void deliver(PortEvent e) override;
    // Adds bytes to the entry being gathered, or starts a new one.
    void gather(const std::string& direction, const Bytes& bytes);
    void put(const std::string& text);
    // A line of the port's own doings ("**") or of the program's ("##").
    void line(const std::string& direction, const std::string& text);

    std::ostream& log_;
    TimeOfDay timeOfDay_;
    std::string portName_ = "port 1";
    std::string settings_;
    int handshaking_ = 0;

    // The entry being gathered, not yet logged.
    std::string gathering_;  // its direction; empty when none
    Bytes gathered_;
    std::chrono::milliseconds gatheredFrom_{0}, gatheredLast_{0};
    bool flooding_ = false;       // the entry went past FloodBytes
    std::uintmax_t flooded_ = 0;  // its bytes past them, counted only
    std::string lastEvent_;  // the last entry, when it was an event
    int repeats_ = 0;        // how often it came again since
};

// "HH:MM:SS.mmm" of a time since midnight.
std::string timeOfDayText(std::chrono::milliseconds sinceMidnight);
// "43 4C 4B 3A" and "CLK:" of the same bytes.
std::string hexColumn(const Bytes& bytes);
std::string printableColumn(const Bytes& bytes);
// One entry of bytes as it stands in the log, rows ended by newlines.
std::string bytesEntryText(std::chrono::milliseconds at, const std::string& direction, const Bytes& bytes);

}  // namespace platform
