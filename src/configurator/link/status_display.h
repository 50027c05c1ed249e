#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "configurator/editor/main_window.h"
#include "link/frames.h"

namespace configurator::link {

// What the panel reports, shown on the main window: its clock, firmware
// version, the live states in the status grid, and the web link.
class StatusDisplay {
public:
    // Hooks the web link Label_web when the window has one.
    explicit StatusDisplay(editor::MainWindow& window);

    static constexpr const char* ExpectedVersion = "RZ4.5";
    // An output's and the guard's state in the status grid. The words stay
    // as they are in the grid, as the output request reads them back; the
    // window translates them where it shows them, as its own texts.
    static constexpr const char* On = "ВКЛ";
    static constexpr const char* Off = "выкл";
    void showClock(const std::string& time);
    // The firmware version a status frame named, with a warning in
    // Label_clock when it is missing or not the expected one.
    void checkVersion(const std::optional<std::string>& version);
    void showStatus(const devlink::StatusFields& fields);
    // Opens the panel's web server from the GPRS settings.
    void openWebLink();

    // What Label_clock says of the firmware version a status frame
    // reports ("RZ4.3"): nothing for the expected one, the advice to update
    // for an older or unknown one, and for a newer one that the panel's
    // firmware is newer than this configurator knows.
    static std::string versionAdvice(const std::string& version);

    // "+13.2V": the input 8 level with the computer's decimal separator.
    static std::string input8LevelText(std::uint8_t byte, const std::string& decimalSeparator);

private:
    editor::MainWindow& w_;
};

}  // namespace configurator::link
