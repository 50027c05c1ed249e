/*
 * Checks the panel-information helpers as plain functions: the clock offset between the panel's
 * time and the computer's, its wording in units, the CRC-32, and the info lines built from device
 * facts. Each table test streams its input into the failure message, so a failing row names
 * itself.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "configurator/app/panel_info.h"
#include "support/editor_window.h"

namespace panel_info_test {

TEST(PanelInfo, ClockOffsetCountsAcrossDaysMonthsAndYears)
{
    // The offset is panel time minus computer time: 27/01/01 00:00:10 against 2026-12-31 23:59:50
    // crosses a year to give 20. Because 2028 has 29 February, 1 March is two days past 28
    // February. A space for the comma, month 13 or no text at all gives no offset.
    const struct {
        const char* panel;
        platform::LocalDateTime computer;
        std::optional<long long> seconds;
    } cases[] = {
        {"26/12/12,14:15:32", {2026, 12, 12, 14, 15, 2}, 30},
        {"26/12/12,14:15:02", {2026, 12, 12, 14, 15, 32}, -30},
        {"27/01/01,00:00:10", {2026, 12, 31, 23, 59, 50}, 20},
        {"28/03/01,00:00:00", {2028, 2, 28, 0, 0, 0}, 2 * 86400},  // a leap year
        {"26/12/12 14:15:32", {2026, 12, 12, 14, 15, 2}, std::nullopt},
        {"26/13/12,14:15:32", {2026, 12, 12, 14, 15, 2}, std::nullopt},
        {"", {2026, 12, 12, 14, 15, 2}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(configurator::app::clockOffsetSeconds({c.panel, c.computer}), c.seconds) << c.panel;
}

TEST(PanelInfo, OffsetsReadInUnits)
{
    // Units go largest first: -3725 is 1 h (3600), 2 min (120) and 5 s, and 90061 is 86400 + 3600
    // + 60 + 1. Zero has a wording of its own, and the sign picks the phrase placed before the
    // units.
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {
        {0, "как у компьютера"},
        {30, "спешат на 30 с"},
        {3600, "спешат на 1 ч"},
        {-3725, "отстают на 1 ч 2 мин 5 с"},
        {90061, "спешат на 1 д 1 ч 1 мин 1 с"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(configurator::app::offsetText(c.seconds), c.text) << c.seconds;
}

TEST(PanelInfo, ChecksumIsTheCommonCrc32)
{
    const char* check = "123456789";
    EXPECT_EQ(configurator::app::crc32(reinterpret_cast<const std::uint8_t*>(check), std::strlen(check)), 0xCBF43926u);
    EXPECT_EQ(configurator::app::crc32(nullptr, 0), 0u);
}

// The firmware and serial number are those the read brought, whatever the
// window's labels hold by the time the facts are asked for.
TEST(PanelInfo, FirmwareAndSerialNumberAreTheReadsNotTheLabels)
{
    support::EditorWindow e;
    // The labels are overwritten first, so a result taken from them would show in the lines.
    e.w[form1::Label_ID].setCaption("typed over");
    e.w[form1::Label_version].setCaption("typed over");
    const configurator::editor::DeviceFacts facts{"Q0012345", "RZ4.5", {2026, 12, 12, 14, 15, 2}};
    const std::vector<std::string> lines = configurator::app::panelInfoLines(e.w, facts, ::image::Image{}, std::nullopt);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "firmware: RZ4.5");
    EXPECT_EQ(lines[1], "serial number: Q0012345");
}

}  // namespace panel_info_test
