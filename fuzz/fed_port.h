#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/unconnected_port.h"

namespace fuzz {

// A port that is always open, sends everything at once and receives what
// the fuzzer gives it.
class FedPort : public platform::UnconnectedPort {
public:
    bool isOpen() const override { return true; }
    platform::Bytes readAll() override
    {
        platform::Bytes all;
        all.swap(pending);
        return all;
    }
    void deliver(const std::uint8_t* data, std::size_t size)
    {
        pending.assign(data, data + size);
        if (onEvent)
            onEvent(platform::PortEvent::Receive);
    }
    platform::Bytes pending;
};

}  // namespace fuzz
