/*
 * Recognises the panel's frames in the received bytes: clock, dump, write acknowledgement and
 * refusal, and status. Each recogniser finds its markers with ReceivedBytes::find, then returns
 * the frame's content and the position to keep from. Status fields and the firmware version are
 * read at fixed offsets from the start marker. dumpProgress and temperatureText turn raw values
 * into what is shown.
 */
#include "link/frames.h"

#include <cmath>

#include "platform/cp1251.h"

namespace devlink {

namespace {

// Bytes first..last of the frame at p, as characters.
std::string frameChars(const ReceivedBytes& received, std::size_t p, std::size_t first, std::size_t last)
{
    // first and last are inclusive and relative to p: 6..22 gives 17 bytes.
    return platform::cp1251::toUtf8(received.bytes().substr(p + first, last - first + 1));
}

std::optional<std::size_t> findMarkerFrame(const ReceivedBytes& received, std::string_view marker)
{
    std::size_t p = received.find(marker);
    if (p == ReceivedBytes::npos)
        return std::nullopt;
    // The cut falls just after the marker.
    return p + marker.size();
}

}  // namespace

bool isClockText(const std::string& time)
{
    static constexpr std::string_view shape = "00/00/00,00:00:00";
    if (time.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = time[i] >= '0' && time[i] <= '9';
        // A '0' in the shape takes any digit, and every other character must match:
        // "12/34/56,12:34:56" passes, "12-34-56,12:34:56" fails.
        if (shape[i] == '0' ? !digit : time[i] != shape[i])
            return false;
    }
    return true;
}

std::optional<ClockFrame> findClockFrame(const ReceivedBytes& received)
{
    constexpr std::size_t FrameBytes = 23;
    std::size_t p = received.find(marker::Clock);
    if (p == ReceivedBytes::npos || !received.has(p, FrameBytes))
        return std::nullopt;
    // Behind a dump's start the letters CLK: may be configuration text (an
    // alarm text, a topic); cutting there would lose the dump. A real clock
    // frame behind a dump is taken once the dump has been cut out.
    std::size_t dump = received.find(marker::DumpStart);
    if (dump != ReceivedBytes::npos && dump < p)
        return std::nullopt;
    std::string time = frameChars(received, p, 6, 22);
    const bool readable = isClockText(time);
    // An unreadable clock is still returned, so the caller can cut it away.
    return ClockFrame{std::move(time), p + FrameBytes, readable};
}

std::optional<int> dumpProgress(const ReceivedBytes& received)
{
    std::size_t p = received.find(marker::DumpStart);
    if (p == ReceivedBytes::npos)
        return std::nullopt;
    const std::size_t arrived = received.size() - p;
    // Until more than 33 bytes have arrived, progress stays at 5.
    if (arrived <= 33)
        return 5;
    // Counted as the panel's first configurators did: three characters a
    // byte, less one, against the characters of a whole frame less one.
    const double q = static_cast<double>(3 * arrived - 1) * 100.0 / static_cast<double>(3 * DumpFrameBytes);
    if (q >= 100.0)
        return 100;
    return static_cast<int>(std::lround(q));
}

std::string dumpBytes(std::string_view s)
{
    // Dumps up to 2000 bytes are returned unchanged.
    if (s.size() <= DumpLimit)
        return std::string(s);
    // Rebuilt from bytes 4, 6, 8, ... up to the third last.
    std::string bytes(marker::DumpStart);
    // k takes even indices from 4 while k + 3 <= size: a 10-byte s gives s[4] and s[6] after the
    // start marker.
    for (std::size_t k = 4; k + 3 <= s.size(); k += 2)
        bytes += s[k];
    return bytes;
}

std::optional<DumpFrame> findDumpFrame(const ReceivedBytes& received)
{
    std::size_t p = received.find(marker::DumpStart);
    if (p == ReceivedBytes::npos)
        return std::nullopt;
    // Searched from the start marker, so an end marker before it does not count.
    std::size_t t = received.find(marker::DumpEnd, p);
    if (t == ReceivedBytes::npos)
        return std::nullopt;
    // The bytes run to the end of what was received, not to the end marker.
    return DumpFrame{dumpBytes(std::string_view(received.bytes()).substr(p)), t + 1};
}

std::optional<std::size_t> findWriteAck(const ReceivedBytes& received)
{
    return findMarkerFrame(received, marker::WriteAck);
}

std::optional<std::size_t> findWriteNak(const ReceivedBytes& received)
{
    return findMarkerFrame(received, marker::WriteNak);
}

std::optional<StatusFrameAt> findStatusFrame(const ReceivedBytes& received)
{
    std::size_t p = received.find(marker::StatusStart);
    if (p == ReceivedBytes::npos)
        return std::nullopt;
    // The end marker is searched from the start marker on.
    std::size_t e = received.find(marker::StatusEnd, p);
    if (e == ReceivedBytes::npos)
        return std::nullopt;
    return StatusFrameAt{p, e};
}

std::optional<std::string> statusVersion(const ReceivedBytes& received, std::size_t p)
{
    if (!received.has(p, 9))
        return std::nullopt;
    return frameChars(received, p, 4, 8);
}

StatusFields readStatusFields(const ReceivedBytes& received, std::size_t p)
{
    if (!received.has(p, 14))
        throw DamagedFrame(platform::say("link", "кадр состояния пришёл неполным или искажённым (помехи на линии или "
                                                 "старая версия ПО прибора). Обмен продолжится со следующего кадра."));
    StatusFields f;
    // Fixed offsets from the start marker, bytes 9 to 14.
    f.input6Level = received.at(p, 9);
    f.input8Level = received.at(p, 10);
    f.inputs = received.at(p, 11);
    f.temperature = received.at(p, 12);
    f.outputs = received.at(p, 13);
    f.guardByte = received.at(p, 14);
    return f;
}

std::string temperatureText(std::uint8_t byte)
{
    if (byte == 0x80)
        return "";
    // Two's complement: 0xE2 (226) gives "-30", and 0xFF gives "-1".
    if (byte > 127)
        return "-" + std::to_string(256 - byte);
    return std::to_string(byte);
}

}  // namespace devlink
