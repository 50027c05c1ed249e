/*
 * Builds the loader window from form1Table and gives each SMS failure in the user's language
 * unless the caption file replaced it.
 */
#include "loader/loader_window.h"

#include "loader/layout.h"

namespace loader {

std::string HeldTexts::modemFailure(std::size_t index) const
{
    const std::string& held = modem.at(index);
    return held == BuiltInModemFailures.at(index).russian ? platform::say(BuiltInModemFailures.at(index)).str() : held;
}

LoaderWindow::LoaderWindow(Services s) : ui::MainForm(form1Table(), s.loop), services(s) {}

}  // namespace loader
