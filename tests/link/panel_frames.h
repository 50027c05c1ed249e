#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/bytes.h"

// The panel's frames put together byte by byte, for the tests of what the
// configurator makes of them.
namespace panel_frames {

using platform::Bytes;

inline Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}
inline Bytes ascii(const std::string& s) { return platform::bytesOf(s); }

inline const Bytes StatusStart{0x4C, 0x49, 0x07, 0x45};
inline const Bytes StatusEnd{0x45, 0x4E, 0x05, 0x09};
inline const Bytes Ack{0x41, 0x43, 0x03, 0x01};
inline const Bytes Nak{0x4E, 0x4B, 0x02, 0x06};

inline Bytes statusFrame(const std::string& version = "RZ4.5", Bytes fields = {0x00, 120, 0x81, 0xFB, 0x05, 0x08})
{
    return concat({StatusStart, ascii(version), fields, StatusEnd});
}
inline Bytes clockFrame(const std::string& time = "10/12/09,14:05:33") { return concat({ascii("CLK: \""), ascii(time)}); }
// A dump whose image starts at offset 768 (the alarm texts) with `text`.
inline Bytes dumpFrame(const std::string& text = "")
{
    Bytes image(1024 + 33 + 1);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7);
    std::copy(text.begin(), text.end(), image.begin() + 768);
    return concat({{0x4C, 0x4F, 0x08, 0x02}, image, ascii("TAIL"), {0x01, 0x02, 0x03}});
}

}  // namespace panel_frames
