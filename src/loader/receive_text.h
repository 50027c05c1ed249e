#pragma once
#include <cstddef>
#include <string>

#include "platform/bytes.h"
#include "ui/text_field.h"

namespace loader {

// The loader's receive text: `buffer` holds the received bytes unchanged,
// one character each, for the upload's comparisons with the boot loader's
// two-letter answers; the view `txt_buffer` shows them. Both keep only a
// recent tail, so a chatty line costs neither memory nor time in
// proportion to everything ever received.
class ReceiveText {
public:
    explicit ReceiveText(ui::TextField& view) : view_(view) {}

    // Past this many bytes the buffer drops all but its newest BufferKeep.
    static constexpr std::size_t BufferLimit = 4096;
    static constexpr std::size_t BufferKeep = 1024;
    // Past this many bytes of text the view drops all but about its newest ViewKeep.
    static constexpr std::size_t ViewLimit = 16384;
    static constexpr std::size_t ViewKeep = 8192;

    // Appends to the buffer and to the end of the view, caret at the end.
    void append(const platform::Bytes& bytes);
    // Empties the buffer; the view keeps what it shows.
    void clearBuffer() { buffer.clear(); }
    // Empties both.
    void clear();

    std::string buffer;

private:
    ui::TextField& view_;
};

}  // namespace loader
