/*
 * Shows what the panel's status frames report on Form1. Label_clock gets the device clock or a
 * firmware warning. Column 2 of the status grid gets the input, output, temperature and guard
 * states. A click on Label_web opens the address from the GPRS settings. Version advice reads only
 * the last three characters of a version as digit, dot, digit, so "XX4.5" is not newer than
 * "RZ4.5" and gets the update advice.
 */
#include "configurator/link/status_display.h"

#include <optional>
#include <utility>

#include "configurator/editor/form1_controls.h"
#include "platform/say.h"
#include "platform/utf8.h"

namespace configurator::link {

using namespace ::devlink;

namespace {

constexpr int StatusGridStateColumn = 2;
constexpr const char* StatusGrid = "MSFlexGrid_csd_input";

std::string inputState(bool alarm)
{
    return alarm ? platform::say("configurator", "АЛАРМ") : platform::say("configurator", "норма");
}
std::string onOff(bool on) { return on ? StatusDisplay::On : StatusDisplay::Off; }

// Empty when the control is missing or is not a text field, so the web address then lacks that
// part.
std::string textOf(const editor::MainWindow& w, const std::string& name)
{
    ui::Control* c = w.form1.find(name);
    if (c && c->kind() == ui::Kind::TextField)
        return static_cast<ui::TextField*>(c)->text();
    return "";
}

// "4.5" as (4, 5); nothing for anything else.
using VersionNumber = std::pair<int, int>;
std::optional<VersionNumber> versionNumber(const std::string& text)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Exactly three characters are accepted: digit, dot, digit. "4.5" gives (4, 5), while "4.10"
    // or "v4" give nothing.
    if (text.size() != 3 || !digit(text[0]) || text[1] != '.' || !digit(text[2]))
        return std::nullopt;
    return VersionNumber{text[0] - '0', text[2] - '0'};
}

}  // namespace

StatusDisplay::StatusDisplay(editor::MainWindow& window) : w_(window)
{
    ui::Control* web = w_.form1.find("Label_web");
    if (web && web->kind() == ui::Kind::Label)
        static_cast<ui::Label*>(web)->onClick.listen([this] { openWebLink(); });
}

void StatusDisplay::showClock(const std::string& time)
{
    w_[form1::Label_clock].setCaption(platform::say("configurator", "Время Устройства: %1").arg(time));
}

void StatusDisplay::checkVersion(const std::optional<std::string>& version)
{
    const std::string expectedShort = platform::utf8::right(ExpectedVersion, 3);
    // With no version at all, the warning names only the number part of the expected one.
    if (!version) {
        w_[form1::Label_clock].setCaption(
            platform::say("configurator", "ОБНОВИТЕ версию ПО на %1 !!!").arg(expectedShort));
        return;
    }
    w_.showFirmware(*version);
    if (*version != ExpectedVersion)
        w_[form1::Label_clock].setCaption(versionAdvice(*version));
}

std::string StatusDisplay::versionAdvice(const std::string& version)
{
    if (version == ExpectedVersion)
        return {};
    const std::string number = platform::utf8::right(version, 3);
    const std::string expected = platform::utf8::right(ExpectedVersion, 3);
    const std::optional<VersionNumber> reported = versionNumber(number);
    // Pairs compare the first digit, then the second: "RZ4.6" gives (4, 6) > (4, 5), so it is
    // newer. An unreadable number such as "4.x" falls through to the update advice. The expected
    // side always parses, as ExpectedVersion ends in "4.5".
    if (reported && *reported > *versionNumber(expected))
        return platform::say("configurator", "У Вас версия ПО %1 — новее версии %2, которую знает этот конфигуратор.")
            .arg(number)
            .arg(expected);
    return platform::say("configurator", "У Вас версия ПО %1. ОБНОВИТЕ на %2 !!!").arg(number).arg(expected);
}

std::string StatusDisplay::input8LevelText(std::uint8_t byte, const std::string& decimalSeparator)
{
    // byte x 0.11 V, rounded to tenths.
    int tenths = (byte * 11 + 5) / 10;
    // For example, byte 120 gives (1320 + 5) / 10 = 132 tenths, shown as "+13.2V".
    return "+" + std::to_string(tenths / 10) + decimalSeparator + std::to_string(tenths % 10) + "V";
}

void StatusDisplay::showStatus(const StatusFields& f)
{
    ui::Grid& grid = w_.grid(StatusGrid);
    const int col = StatusGridStateColumn;
    // Rows 1 to 4 and row 8 take bit row-1 of the inputs byte; row 8 is set again below with its
    // level in front.
    for (int row : {1, 2, 3, 4, 8})
        grid.setCell(row, col, inputState(f.inputs & (1 << (row - 1))));
    grid.setCell(8, col,
                 input8LevelText(f.input8Level, w_.services.regional.decimalSeparator()) + ", " +
                     inputState(f.inputs & 0x80));
    grid.setCell(12, col, "");
    grid.setCell(12, col, temperatureText(f.temperature));
    // Outputs 1 to 3 are bits 0 to 2 and fill rows 9 to 11 with the On or Off word.
    for (int output = 0; output < 3; ++output)
        grid.setCell(9 + output, col, onOff(f.outputs & (1 << output)));
    grid.setCell(13, col, onOff(f.guard()));
}

void StatusDisplay::openWebLink()
{
    w_.services.host.openUrl("http://" + textOf(w_, "Text_ip") + ":" + textOf(w_, "Text_port"));
}

}  // namespace configurator::link
