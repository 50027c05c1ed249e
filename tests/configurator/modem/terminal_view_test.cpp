/*
 * Tests for the modem terminal: the text field trims itself to its last characters once it grows
 * too long, received bytes become shown text with a placeholder for bytes that are no text, and a
 * password is masked wherever it stands whole. The last test drives a simulated panel session to
 * check that the web password, once read, never appears in the terminal.
 */
#include <gtest/gtest.h>

#include "link/terminal_text.h"
#include "configurator/modem/terminal_view.h"
#include "support/editor_window.h"
#include "support/panel_session.h"
#include "platform/utf8.h"

namespace terminal_view_test {

TEST(TerminalView, KeepsTheLast60CharactersOnceItHoldsMoreThan120)
{
    support::EditorWindow e;
    ui::TextField& terminal = e.w.text("Text_at");
    struct Case {
        std::size_t length;
        std::size_t shown;
    } cases[] = {{120, 120}, {121, 60}, {500, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Each case starts from an empty field, so the trimming seen is that of this text alone.
        // With 121 characters, one over the limit, only the rightmost 60 stay: those built at i =
        // 61 to 120.
        terminal.setText("");
        std::string received;
        for (std::size_t i = 0; i < c.length; ++i)
            received += i % 2 ? "Ж" : "a";  // two-byte characters count as one
        terminal.setText(received);
        // Lengths are counted in characters, not bytes: 120 characters here take 180 bytes (60 of
        // "a", 60 two-byte "Ж"), so counting bytes would trim at another point.
        EXPECT_EQ(platform::utf8::length(terminal.text()), c.shown);
        EXPECT_EQ(terminal.text(), platform::utf8::right(received, c.shown));
        // The caret ends just after the last kept character.
        EXPECT_EQ(terminal.caret(), static_cast<int>(c.shown));
    }
}

TEST(TerminalText, BytesThatAreNoTextShowAsAPlaceholderAndLinesBreakOnce)
{
    const std::string dot = devlink::NoTextByte;
    struct Case {
        const char* what;
        std::string received, shown;
    } cases[] = {
        {"a command's echo and its answer", "AT\r\r\nOK\r\n", "AT\r\nOK\r\n"},
        {"Windows-1251 letters and a tab", "\xCF\xF0\xE8\xE1\xEE\xF0\t1", "Прибор\t1"},
        {"a frame of the panel", std::string("CLK:\x00\x01\xFF\x1A", 8), "CLK:" + dot + dot + "я" + dot},
        {"DEL, the undefined 0x98 and the soft hyphen", "a\x7F\x98\xAD" "b", "a" + dot + dot + dot + "b"},
    };
    // In the first case "\r\r\n" collapses to a single "\r\n". The explicit length 8 in the third
    // case keeps the embedded zero byte, which would otherwise end the literal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(devlink::terminalText(platform::bytesOf(c.received)), c.shown);
    }
}

TEST(TerminalText, ASecretIsMaskedAsAWholeAndOnlyWhereItStands)
{
    const struct {
        const char* what;
        std::string text, password, shown;
    } cases[] = {
        {"in the middle of a dump", "··DEV1pw4Kx9··", "pw4Kx9", "··DEV1******··"},
        {"twice", "pw4Kx9 pw4Kx9", "pw4Kx9", "****** ******"},
        {"Cyrillic, one star a letter", "аПарольб", "Пароль", "а******б"},
        {"its unused bytes are no part of it", "x pw4 y", std::string("pw4\0\0\0", 6), "x *** y"},
        {"only a part of it: not yet", "··pw4K", "pw4Kx9", "··pw4K"},
        {"no password read", "OK", "", "OK"},
        {"a password of unused bytes only", "OK", std::string("\0\0", 2), "OK"},
    };
    // A six-letter Cyrillic password takes twelve bytes but gets six stars. Trailing zero bytes
    // are dropped before matching, so "pw4\0\0\0" masks three characters. A text holding only the
    // start of the password is left unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(devlink::withSecretMasked(c.text, c.password), c.shown) << c.what;
}

// The panel's web password arrives in every configuration dump: once read,
// the terminal never shows it, neither the first dump's nor a later one's.
TEST(TerminalView, ThePanelsWebPasswordNeverStaysInSight)
{
    support::PanelSession s;
    // The password the simulated panel will report, taken before the link comes up so it can be
    // looked for later.
    const std::string password = s.panel.webPassword;
    ui::TextField& terminal = s.w.text("Text_at");
    bool seenAfterRead = false;
    // Runs on every change of the terminal, so a password shown even briefly between two updates
    // is caught. It counts only once the password label already shows it.
    terminal.observe([&] {
        if (s.w.text("Label_password_").text() == password && terminal.text().find(password) != std::string::npos)
            seenAfterRead = true;
    });
    // Bringing the link up reads the password, so the first dump must already arrive masked.
    s.linkUpAndUnlocked();
    ASSERT_EQ(s.w.text("Label_password_").text(), password);
    EXPECT_EQ(terminal.text().find(password), std::string::npos) << terminal.text();

    // Asks for a fresh dump, waits until the send button is enabled again and lets three more
    // seconds of traffic arrive, so later dumps are checked too.
    s.w.button("Command_receiv").userClick();
    s.runUntil([&] { return s.w.button("Command_send").enabled(); });
    s.loop.runFor(3000);
    EXPECT_FALSE(seenAfterRead);
    // Even its first six characters must be absent, which rules out a partly masked password.
    EXPECT_EQ(terminal.text().find(password.substr(0, 6)), std::string::npos) << terminal.text();
}

}  // namespace terminal_view_test
