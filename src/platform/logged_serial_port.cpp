/*
 * Writes a session log of a serial port by wrapping another port. Each override first passes the
 * call on to ForwardingSerialPort and then logs what happened. A write of more than one byte
 * becomes an entry at once. Single-byte writes and received pieces go through gather, which holds
 * them in gathered_ until the direction changes, a pause longer than GatherGap comes, or
 * FloodBytes fill up. settle is the one place that writes out the held entry, the flood count and
 * the repeat count, and line calls it before every "**" or "##" line so the log stays in time
 * order.
 */
#include "platform/logged_serial_port.h"

#include <algorithm>
#include <cstdio>

#include "platform/error.h"

namespace platform {
namespace {

// A value outside the listed cases gets "unknown event".
const char* eventName(PortEvent e)
{
    switch (e) {
    case PortEvent::Receive: return "receive";
    case PortEvent::Break: return "line break";
    case PortEvent::Framing: return "framing error";
    case PortEvent::Overrun: return "overrun";
    case PortEvent::ReceiveOverflow: return "receive buffer overflow";
    case PortEvent::Parity: return "parity error";
    case PortEvent::TransmitOverflow: return "transmit buffer overflow";
    case PortEvent::ReadFailed: return "read failed";
    case PortEvent::Gone: return "device gone, the port closed itself";
    }
    return "unknown event";
}

// The text appended after a failed opening or write: "Error#", the error's number, then its
// description.
std::string errorText(const Error& e) { return "Error#" + std::to_string(e.number()) + " " + e.description(); }

// "HH:MM:SS.mmm -> ": the width every row's bytes start at.
constexpr std::size_t PrefixWidth = 16;

}  // namespace

std::string timeOfDayText(std::chrono::milliseconds sinceMidnight)
{
    // Hours wrap at 24. For example, 50,533,120 ms gives 14 hours, 842 % 60 = 2 minutes, 50533 %
    // 60 = 13 seconds and 120 ms, so "14:02:13.120".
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
    // Each byte becomes two upper-case digits, with single spaces between bytes and none at the
    // end. Bytes 0x0B, 0xA4 give "0B A4", so n bytes take 3n−1 characters.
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

std::string bytesEntryText(std::chrono::milliseconds at, const std::string& direction, const Bytes& bytes)
{
    // The text column starts at the same place on every row, so that
    // frames read as a table.
    const std::size_t hexWidth = LoggedSerialPort::RowBytes * 3;
    std::string text;
    // Rows start every RowBytes bytes, so 70 bytes give rows at offsets 0, 32 and 64. The `from ==
    // 0` test makes an empty byte list still produce one row, and the break below stops the loop
    // after it.
    for (std::size_t from = 0; from < bytes.size() || from == 0; from += LoggedSerialPort::RowBytes) {
        const Bytes row(bytes.begin() + static_cast<long>(from),
                        bytes.begin() + static_cast<long>(std::min(bytes.size(), from + LoggedSerialPort::RowBytes)));
        // The first row is prefixed with the time and direction, "14:05:33.121 -> ", which is
        // exactly 16 characters. Later rows get "+32 ", padded on the left up to PrefixWidth.
        std::string prefix = from == 0 ? timeOfDayText(at) + ' ' + direction + ' ' : '+' + std::to_string(from) + ' ';
        if (prefix.size() < PrefixWidth)
            prefix.insert(0, PrefixWidth - prefix.size(), ' ');
        std::string hex = hexColumn(row);
        // The hex column is padded to 96 characters so the '|' lines up. A full row's hex is 95
        // characters, which leaves one space before '|'.
        hex.resize(hexWidth, ' ');
        text += prefix + hex + '|' + printableColumn(row) + '|';
        // Only the first row of a multi-row entry carries the total count.
        if (from == 0 && bytes.size() > LoggedSerialPort::RowBytes)
            text += "  " + std::to_string(bytes.size()) + " bytes";
        text += '\n';
        if (bytes.empty())
            break;
    }
    return text;
}

// The stream is kept by reference, so it must outlive this port. timeOfDay_ is asked again for
// every entry.
LoggedSerialPort::LoggedSerialPort(SerialPort& inner, std::ostream& log, TimeOfDay timeOfDay)
    : ForwardingSerialPort(inner), log_(log), timeOfDay_(std::move(timeOfDay))
{
}

// Settling here puts held bytes, a flood count or a repeat count into the log before the port goes
// away.
LoggedSerialPort::~LoggedSerialPort() { settle(); }

void LoggedSerialPort::setPortNumber(int number)
{
    ForwardingSerialPort::setPortNumber(number);
    // portName_ is whichever of the number or the path was set last. It appears only in the open
    // line.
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
    // The text is built before the attempt so it serves both the success line and the failure
    // line. A failure is logged and then rethrown unchanged.
    std::string what = "open " + portName_ + " " + settings_ + " handshaking " + std::to_string(handshaking_);
    try {
        ForwardingSerialPort::open();
    } catch (const Error& e) {
        line("**", what + ": " + errorText(e));
        throw;
    }
    line("**", what);
}

void LoggedSerialPort::close()
{
    // A close is logged only if the port was open before, so closing twice writes one line.
    const bool wasOpen = isOpen();
    ForwardingSerialPort::close();
    if (wasOpen)
        line("**", "close");
}

void LoggedSerialPort::write(const Bytes& bytes)
{
    try {
        ForwardingSerialPort::write(bytes);
    } catch (const Error& e) {
        line("**", "write of " + std::to_string(bytes.size()) + " bytes failed: " + errorText(e));
        throw;
    }
    // A failed write is logged and rethrown, so its bytes never appear as sent. An empty write
    // logs nothing. A larger write settles first so that anything held before it appears above it.
    if (bytes.size() == 1) {
        gather("->", bytes);  // one byte after another: a paced command
    } else if (!bytes.empty()) {
        settle();
        put(bytesEntryText(timeOfDay_(), "->", bytes));
    }
}

Bytes LoggedSerialPort::readAll()
{
    Bytes bytes = ForwardingSerialPort::readAll();
    // An empty read neither logs nor moves gatheredLast_, so it does not stretch or break an
    // entry.
    if (!bytes.empty())
        gather("<-", bytes);
    return bytes;
}

void LoggedSerialPort::gather(const std::string& direction, const Bytes& bytes)
{
    const std::chrono::milliseconds now = timeOfDay_();
    // The gap is measured from the last piece, not the first. Pieces at 0, 150 and 300 ms form one
    // entry, and a gap of exactly 200 ms still joins.
    if (gathering_ != direction || now - gatheredLast_ > GatherGap) {
        settle();
        gathering_ = direction;
        gatheredFrom_ = now;
    }
    gatheredLast_ = now;
    // gatheredLast_ is updated above, so a flood goes on for as long as its pauses stay within
    // GatherGap.
    if (flooding_) {
        flooded_ += bytes.size();
        return;
    }
    // Only enough bytes to fill exactly FloodBytes are kept. With 4000 held and 200 arriving, 96
    // are kept and the other 104 start the count below.
    const std::size_t kept = std::min(FloodBytes - gathered_.size(), bytes.size());
    gathered_.insert(gathered_.end(), bytes.begin(), bytes.begin() + static_cast<long>(kept));
    if (gathered_.size() < FloodBytes)
        return;
    // A flood: its beginning is written now, the rest only counted.
    put(bytesEntryText(gatheredFrom_, gathering_, gathered_));
    // gathering_ is left set so that later pieces in the same direction keep counting and settle
    // can name the direction in the flood line.
    gathered_.clear();
    flooding_ = true;
    flooded_ = bytes.size() - kept;
}

void LoggedSerialPort::note(const std::string& text)
{
    line("##", text);
    ForwardingSerialPort::note(text);
}

void LoggedSerialPort::deliver(PortEvent e)
{
    // Receive events are not logged, because the bytes themselves arrive through readAll. A repeat
    // is counted only when nothing is being gathered; otherwise line writes out the held bytes and
    // then the event anew.
    if (e != PortEvent::Receive) {
        const std::string name = eventName(e);
        if (name == lastEvent_ && gathering_.empty()) {
            ++repeats_;  // counted, written once something else comes
        } else {
            line("**", name);
            lastEvent_ = name;
        }
    }
    // The event is forwarded after logging, so its line comes before anything the receiver of the
    // event logs.
    ForwardingSerialPort::deliver(e);
}

void LoggedSerialPort::settle()
{
    // When the flood ended exactly at FloodBytes, flooded_ is 0 and no flood line is written.
    if (flooding_) {
        if (flooded_ > 0)
            put(timeOfDayText(gatheredLast_) + " ** " + gathering_ + " flood: " + std::to_string(flooded_) +
                " more bytes without a pause, not logged\n");
        flooding_ = false;
        flooded_ = 0;
        gathering_.clear();
    } else if (!gathering_.empty()) {
        Bytes bytes;
        // The swaps leave gathered_ and gathering_ empty before the text is written.
        bytes.swap(gathered_);
        std::string direction;
        direction.swap(gathering_);
        put(bytesEntryText(gatheredFrom_, direction, bytes));
    }
    if (repeats_ > 0) {
        const int repeats = repeats_;
        repeats_ = 0;
        // The repeat line carries the current time, not the time of the last repeat.
        put(timeOfDayText(timeOfDay_()) + " ** " + lastEvent_ + ": " + std::to_string(repeats) + " more time(s)\n");
    }
    // Clearing this after every settle means an event that follows any other entry is written
    // again rather than counted.
    lastEvent_.clear();
}

void LoggedSerialPort::line(const std::string& direction, const std::string& text)
{
    settle();
    put(timeOfDayText(timeOfDay_()) + ' ' + direction + ' ' + text + '\n');
}

void LoggedSerialPort::put(const std::string& text)
{
    log_ << text;
    // Flushing after every text keeps the log complete up to the moment the program stops.
    log_.flush();
}

}  // namespace platform
