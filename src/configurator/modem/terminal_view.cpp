/*
 * Keeps Text_at short and scrolled to its end, and masks the web password in its text again
 * whenever Label_password_ changes.
 */
#include "configurator/modem/terminal_view.h"

#include "configurator/editor/form1_controls.h"
#include "link/terminal_text.h"
#include "platform/utf8.h"

namespace configurator::modem {

namespace {
constexpr std::size_t Longest = 120;
constexpr std::size_t Kept = 60;
}  // namespace

void wireTerminalView(editor::MainWindow& w)
{
    ui::TextField& terminal = w[form1::Text_at];
    terminal.onChange.listen([&terminal] {
        // Length counts UTF-8 characters: a text of 121 characters is cut to its last 60.
        if (platform::utf8::length(terminal.text()) > Longest)
            terminal.setText(platform::utf8::right(terminal.text(), Kept));
        terminal.moveCaretToEnd();
    });
    const ui::TextField& password = w[form1::Label_password_];
    w[form1::Label_password_].observe([&terminal, &password] {
        terminal.setText(devlink::withSecretMasked(terminal.text(), password.text()));
    });
}

}  // namespace configurator::modem
