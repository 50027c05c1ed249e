/*
 * Tests that ReceiveText keeps both its raw byte buffer and the text view it writes into under
 * their size limits while a long stream arrives. It also checks that the view is cut only at whole
 * characters with the caret at its end, and that clearBuffer empties only the buffer while clear
 * empties the view.
 */
#include "loader/receive_text.h"

#include <gtest/gtest.h>

#include "ui/row_helpers.h"
#include "platform/utf8.h"

namespace loader {
namespace receive_text_test {

TEST(ReceiveText, AChattyLineKeepsABoundedTailOfTheNewestBytes)
{
    ui::TextField view(ui::rows::text("txt_buffer", -1, {}));
    ReceiveText received(view);
    std::string all;
    for (int i = 0; i < 20000; ++i) {
        std::string piece = "Ж" + std::to_string(i) + " ";  // a two-byte character in the view
        all += piece;
        received.append(platform::bytesOf(std::string("\xC6") + std::to_string(i) + " "));
        ASSERT_LE(received.buffer.size(), ReceiveText::BufferLimit);
        ASSERT_LE(view.text().size(), ReceiveText::ViewLimit);
    }
    // Trimming drops the oldest bytes, so the newest piece is still whole at the end.
    EXPECT_EQ(received.buffer.substr(received.buffer.size() - 6), "19999 ");
    const std::string& shown = view.text();
    EXPECT_EQ(all.substr(all.size() - shown.size()), shown);  // starts at a whole character
    // The caret is counted in characters, not bytes, and sits after the last one.
    EXPECT_EQ(view.caret(), static_cast<int>(platform::utf8::length(shown)));
    received.append(platform::bytesOf("KO"));
    // clearBuffer empties only the raw buffer, so the next append starts it afresh.
    received.clearBuffer();
    received.append(platform::bytesOf("KO"));
    EXPECT_EQ(received.buffer, "KO");
    received.clear();
    EXPECT_EQ(view.text(), "");
}

}  // namespace receive_text_test
}  // namespace loader
