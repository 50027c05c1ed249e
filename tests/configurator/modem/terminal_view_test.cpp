#include <gtest/gtest.h>

#include "link/terminal_text.h"
#include "configurator/modem/terminal_view.h"
#include "support/editor_window.h"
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
        terminal.setText("");
        std::string received;
        for (std::size_t i = 0; i < c.length; ++i)
            received += i % 2 ? "Ж" : "a";  // two-byte characters count as one
        terminal.setText(received);
        EXPECT_EQ(platform::utf8::length(terminal.text()), c.shown);
        EXPECT_EQ(terminal.text(), platform::utf8::right(received, c.shown));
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(devlink::terminalText(platform::bytesOf(c.received)), c.shown);
    }
}

}  // namespace terminal_view_test
