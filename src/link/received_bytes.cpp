/*
 * Holds received bytes in one string: each append grows it and then trims it, and keepFrom drops
 * the bytes before a position.
 */
#include "link/received_bytes.h"

#include <algorithm>

namespace devlink {

void ReceivedBytes::append(const platform::Bytes& bytes)
{
    bytes_.append(bytes.begin(), bytes.end());
    trim();
}

void ReceivedBytes::append(std::string_view bytes)
{
    bytes_.append(bytes);
    trim();
}

void ReceivedBytes::trim()
{
    // At 3001 bytes the first 801 go, leaving 2200; at exactly 3000 nothing is cut.
    if (bytes_.size() > Limit)
        bytes_.erase(0, bytes_.size() - Keep);
}

void ReceivedBytes::keepFrom(std::size_t from)
{
    // A `from` past the end empties the buffer instead of erasing beyond it.
    bytes_.erase(0, std::min(from, bytes_.size()));
}

std::size_t ReceivedBytes::find(std::string_view pattern, std::size_t from) const
{
    if (pattern.empty())
        return npos;
    return bytes_.find(pattern, from);
}

}  // namespace devlink
