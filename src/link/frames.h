#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "link/received_bytes.h"
#include "platform/error.h"
#include "platform/say.h"

// Recognisers of the frames the panel sends, working on the bytes received.
// Each only looks: it returns what it found and where the received bytes are
// to be cut (keep the bytes from `keepFrom` on), and leaves the cutting to
// the caller. A frame whose markers have not fully arrived is not found.
namespace devlink {

namespace marker {
inline constexpr std::string_view Clock{"\x43\x4C\x4B\x3A", 4};
inline constexpr std::string_view DumpStart{"\x4C\x4F\x08\x02", 4};
inline constexpr std::string_view DumpEnd{"\x54\x41\x49\x4C\x01\x02\x03", 7};
inline constexpr std::string_view WriteAck{"\x41\x43\x03\x01", 4};
inline constexpr std::string_view WriteNak{"\x4E\x4B\x02\x06", 4};
inline constexpr std::string_view StatusStart{"\x4C\x49\x07\x45", 4};
inline constexpr std::string_view StatusEnd{"\x45\x4E\x05\x09", 4};
}  // namespace marker

// A frame whose markers arrived but whose content does not read: bytes
// missing where a value belongs (a frame cut short), or a clock that is no
// date and time (line noise that looks like a frame). The description tells
// the user in a sentence that the panel's answer was damaged, and what of it.
class DamagedFrame : public platform::Error {
public:
    explicit DamagedFrame(const std::string& whatWasDamaged)
        : platform::Error(platform::errc::TypeMismatch, platform::say(OpeningPhrase) + whatWasDamaged)
    {
    }
    static constexpr platform::Phrase OpeningPhrase = platform::phrase("link", "Ответ прибора повреждён: ");
    static constexpr const char* Opening = OpeningPhrase.russian;
};

// Bytes of a whole dump frame.
inline constexpr std::size_t DumpFrameBytes = 1069;
// A dump longer than this is rebuilt from every second byte.
inline constexpr std::size_t DumpLimit = 2000;

// The panel's clock: the 17 characters of bytes 6 to 22. Found only once a
// byte follows the frame, and not behind the start of a dump. A frame whose
// time is not of the shape "yy/MM/dd,hh:mm:ss" is no clock: it is found (to
// be cut) but not readable.
struct ClockFrame {
    std::string time;  // UTF-8
    std::size_t keepFrom;
    bool readable = true;
};
// The 17 characters are a date and time as the panel reports them.
bool isClockText(const std::string& time);
std::optional<ClockFrame> findClockFrame(const ReceivedBytes& received);

// Progress in percent of a dump that has started: 5 until 33 bytes are
// there, then the share of a whole frame, at most 100.
std::optional<int> dumpProgress(const ReceivedBytes& received);

// A dump whose end marker has arrived: the bytes from the start marker to
// the end of what was received (they may run on past the frame's end). The
// cut keeps the end marker from its second byte on, which matches nothing.
struct DumpFrame {
    std::string bytes;
    std::size_t keepFrom;
};
std::optional<DumpFrame> findDumpFrame(const ReceivedBytes& received);
// The dump made of the bytes from the start marker on: a dump that came
// with every byte doubled is rebuilt from every second byte.
std::string dumpBytes(std::string_view fromStartMarker);

// WriteAck and WriteNak: the marker alone. The result is `keepFrom`.
std::optional<std::size_t> findWriteAck(const ReceivedBytes& received);
std::optional<std::size_t> findWriteNak(const ReceivedBytes& received);

// A status frame: start marker at p, end marker at e (searched from p).
struct StatusFrameAt {
    std::size_t p, e;
    std::size_t keepFrom() const { return e + marker::StatusEnd.size(); }
};
std::optional<StatusFrameAt> findStatusFrame(const ReceivedBytes& received);

// The firmware version of the status frame at p (bytes 4 to 8), present
// only when byte 9 has arrived too.
std::optional<std::string> statusVersion(const ReceivedBytes& received, std::size_t p);

struct StatusFields {
    std::uint8_t input6Level = 0;  // tenths of a volt
    std::uint8_t input8Level = 0;  // units of 0.11 V
    std::uint8_t inputs = 0;       // bit n-1: input n in alarm
    std::uint8_t temperature = 0;  // two's complement, 0x80 no sensor
    std::uint8_t outputs = 0;      // bits 0 to 2: outputs 1 to 3 on
    std::uint8_t guardByte = 0;    // bit 3: armed
    bool guard() const { return (guardByte & 0x08) != 0; }
    bool operator==(const StatusFields&) const = default;
};
// Bytes 9 to 14 of the status frame at p; missing bytes raise DamagedFrame
// (a short frame).
StatusFields readStatusFields(const ReceivedBytes& received, std::size_t p);

// Whole degrees of the temperature byte; empty for "no sensor" (0x80).
std::string temperatureText(std::uint8_t byte);

}  // namespace devlink
