#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace devlink {

// What the panel (or the modem in front of it) has sent and the configurator
// has not yet worked through, as bytes. Positions are 0-based; `npos` means
// "not found".
class ReceivedBytes {
public:
    static constexpr std::size_t npos = std::string::npos;

    // It stays short whatever arrives: once longer than Limit bytes it keeps
    // its last Keep, which hold the longest frame (a dump, 1069 bytes) twice over.
    static constexpr std::size_t Limit = 3000;
    static constexpr std::size_t Keep = 2200;

    // Appends what arrived and keeps the buffer short at once.
    void append(const platform::Bytes& bytes);
    void append(std::string_view bytes);
    void trim();
    void clear() { bytes_.clear(); }
    // Keeps only the bytes from `from` on.
    void keepFrom(std::size_t from);

    // First occurrence of `pattern` at or after `from`.
    std::size_t find(std::string_view pattern, std::size_t from = 0) const;
    // Byte `k` of a frame that starts at `at`; none when it has not arrived.
    bool has(std::size_t at, std::size_t k) const { return at + k < bytes_.size(); }
    std::uint8_t at(std::size_t at, std::size_t k) const { return static_cast<std::uint8_t>(bytes_[at + k]); }

    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace devlink
