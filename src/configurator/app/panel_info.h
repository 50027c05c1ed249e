#pragma once
#include <optional>
#include <string>
#include <vector>

#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "image/image_map.h"
#include "platform/clock.h"

// The facts about a panel that an installer files after a visit.
namespace configurator::app {

// The panel's clock as it reported it ("yy/MM/dd,hh:mm:ss") and the
// computer's clock when the report came.
struct ClockReading {
    std::string panel;
    platform::LocalDateTime computer;
};

// Seconds the panel's clock is ahead of the computer's (negative: behind);
// nothing for a clock text of another shape.
std::optional<long long> clockOffsetSeconds(const ClockReading& reading);

// How the panel's clock stands against the computer's, in the program's
// language: "спешат на 30 с", "отстают на 1 ч 2 мин 5 с", "как у компьютера".
std::string offsetText(long long seconds);

// CRC-32 (the one of zip files) of the bytes.
std::uint32_t crc32(const std::uint8_t* bytes, std::size_t count);

// One line per fact: the firmware version and serial number of the read
// (`facts`), the clock offset, the states of inputs, outputs and guard as the
// window's status display shows them, the temperatures, the checksums of
// the configuration read.
std::vector<std::string> panelInfoLines(const editor::MainWindow& w, const editor::DeviceFacts& facts,
                                        const ::image::Image& configuration, const std::optional<ClockReading>& clock);

}  // namespace configurator::app
