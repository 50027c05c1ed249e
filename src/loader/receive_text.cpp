#include "loader/receive_text.h"

#include "platform/cp1251.h"

namespace loader {
namespace {

// Drops the front of a UTF-8 text so that about `keep` bytes stay,
// starting at a whole character.
void keepTail(std::string& text, std::size_t keep)
{
    std::size_t from = text.size() - keep;
    while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
        ++from;
    text.erase(0, from);
}

}  // namespace

void ReceiveText::append(const platform::Bytes& bytes)
{
    const std::string raw = platform::textOf(bytes);
    buffer += raw;
    if (buffer.size() > BufferLimit)
        buffer.erase(0, buffer.size() - BufferKeep);

    std::string shown = view_.text() + platform::cp1251::toUtf8(raw);
    if (shown.size() > ViewLimit)
        keepTail(shown, ViewKeep);
    view_.setText(shown);
    view_.moveCaretToEnd();
}

void ReceiveText::clear()
{
    buffer.clear();
    view_.setText("");
}

}  // namespace loader
