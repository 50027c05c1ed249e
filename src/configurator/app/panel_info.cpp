/*
 * Builds the text lines an installer files about a panel: firmware and serial from the read, the
 * panel's clock against the computer's, the live states copied from the status grid, and two
 * checksums of the configuration image. Clock text is parsed as yy/MM/dd,hh:mm:ss. Both clocks are
 * turned into seconds from a common day count, and their difference is spelled out in days, hours,
 * minutes and seconds.
 */
#include "configurator/app/panel_info.h"

#include "configurator/editor/form1_controls.h"
#include "platform/say.h"

#include <cstdio>
#include <numeric>

namespace configurator::app {
namespace {

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
long long daysFromCivil(int y, int m, int d)
{
    // Years are counted from March, so February and its leap day fall at the end of the shifted
    // year. For year 1970, month 1, day 1 this gives y 1969, era 4, yoe 369, doy 306, doe 135080,
    // and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

long long secondsOf(const platform::LocalDateTime& t)
{
    // Both times are local and taken field by field with no time zone, so their difference is the
    // plain gap between the two readings.
    return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::optional<platform::LocalDateTime> parsePanelClock(const std::string& text)
{
    // yy/MM/dd,hh:mm:ss
    int yy, mo, dd, hh, mi, ss;
    char tail;
    // The text must be exactly 17 characters, and the six fields must be read with the trailing %c
    // finding nothing; a count other than 6 refuses the text.
    if (text.size() != 17 ||
        std::sscanf(text.c_str(), "%2d/%2d/%2d,%2d:%2d:%2d%c", &yy, &mo, &dd, &hh, &mi, &ss, &tail) != 6)
        return std::nullopt;
    if (mo < 1 || mo > 12 || dd < 1 || dd > 31 || hh > 23 || mi > 59 || ss > 59)
        return std::nullopt;
    return platform::LocalDateTime{2000 + yy, mo, dd, hh, mi, ss};
}

std::string hex(std::uint32_t value, int digits)
{
    char text[16];
    // Zero-padded to the given number of digits: a sum of 10 with 2 digits gives "0x0A".
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

}  // namespace

std::optional<long long> clockOffsetSeconds(const ClockReading& reading)
{
    auto panel = parsePanelClock(reading.panel);
    if (!panel)
        return std::nullopt;
    return secondsOf(*panel) - secondsOf(reading.computer);
}

std::string offsetText(long long seconds)
{
    if (seconds == 0)
        return platform::say("configurator", "как у компьютера");
    // The sign only picks the phrase. The units come from the size: 3725 gives "1 ч", leaving 125,
    // then "2 мин", then "5 с". A unit larger than what is left is skipped, so 3605 gives "1 ч 5
    // с".
    long long left = seconds < 0 ? -seconds : seconds;
    std::string text;
    const struct {
        long long size;
        platform::Phrase amount;
    } units[] = {{86400, platform::phrase("configurator", "%1 д")},
                 {3600, platform::phrase("configurator", "%1 ч")},
                 {60, platform::phrase("configurator", "%1 мин")},
                 {1, platform::phrase("configurator", "%1 с")}};
    for (const auto& u : units) {
        if (left >= u.size || (u.size == 1 && left > 0)) {
            text += (text.empty() ? "" : " ") + platform::say(u.amount).arg(left / u.size);
            left %= u.size;
        }
    }
    return seconds > 0 ? platform::say("configurator", "спешат на %1").arg(text)
                       : platform::say("configurator", "отстают на %1").arg(text);
}

std::uint32_t crc32(const std::uint8_t* bytes, std::size_t count)
{
    // The reflected polynomial, with an all-ones start and a final inversion, as in the common
    // CRC-32.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

std::vector<std::string> panelInfoLines(const editor::MainWindow& w, const editor::DeviceFacts& facts,
                                        const ::image::Image& configuration, const std::optional<ClockReading>& clock)
{
    std::vector<std::string> lines;
    lines.push_back("firmware: " + facts.firmware);
    lines.push_back("serial number: " + facts.serial);

    if (!clock) {
        lines.push_back("clock: " + platform::say("configurator", "не сообщены (прибор сообщает свои часы только "
                                                                  "после того, как их установят)"));
    } else if (auto offset = clockOffsetSeconds(*clock)) {
        char computer[32];
        const auto& c = clock->computer;
        // The computer's time is written in the panel's own shape, with a two-digit year, so the
        // two can be compared by eye.
        std::snprintf(computer, sizeof computer, "%02d/%02d/%02d,%02d:%02d:%02d", c.year % 100, c.month, c.day,
                      c.hour, c.minute, c.second);
        lines.push_back("clock: " + platform::say("configurator", "прибор %1, компьютер %2, %3")
                                        .arg(clock->panel)
                                        .arg(computer)
                                        .arg(offsetText(*offset)));
    } else {
        lines.push_back("clock: " +
                        platform::say("configurator", "прибор \"%1\", это не дата и время").arg(clock->panel));
    }

    // The live states as the status grid shows them: name column, state column.
    const ui::Grid& g = w[form1::MSFlexGrid_csd_input];
    auto state = [&](int row) { return g.cell(row, 2); };
    auto named = [&](const std::string& what, int number, int row) {
        return what + " " + std::to_string(number) + " (" + g.cell(row, 0) + "): " + state(row);
    };
    // Inputs 1 to 4 and 8 sit on grid rows of the same number, and outputs 1 to 3 on rows 9 to 11.
    // The outside temperature is on row 12 and the guard on row 13.
    for (int input : {1, 2, 3, 4, 8})
        lines.push_back(named("input", input, input));
    for (int output = 1; output <= 3; ++output)
        lines.push_back(named("output", output, 8 + output));
    lines.push_back("guard: " + state(13));
    lines.push_back("temperature outside: " + (state(12).empty() ? platform::say("configurator", "нет датчика").str()
                                                                        : state(12) + " C"));
    lines.push_back("temperature inside: " + platform::say("configurator", "прибор её не сообщает"));

    // The bytes are summed as unsigned, and only the low byte is kept.
    const unsigned sum = std::accumulate(configuration.begin(), configuration.end(), 0u) & 0xFF;
    lines.push_back("configuration checksum: sum " + hex(sum, 2) + ", CRC-32 " +
                    hex(crc32(configuration.data(), configuration.size()), 8));
    return lines;
}

}  // namespace configurator::app
