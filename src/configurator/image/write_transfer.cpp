/*
 * Sends the window's settings to the panel. The image is built first. Only if that succeeds do the
 * write command, the fixed-size blocks with a pause after each, and the checksum byte follow, with
 * the progress shown in Label_ok.
 */
#include "configurator/image/write_transfer.h"

#include "configurator/editor/form1_controls.h"
#include "configurator/image/encoder.h"
#include "image/codes.h"
#include "platform/error.h"

namespace configurator::image {

using namespace ::image;

std::string progressCaption(int done, int total)
{
    // A whole percentage, halves rounded up; none shows as a bare "%".
    int percent = (200 * done + total) / (2 * total);
    return (percent == 0 ? std::string() : std::to_string(percent)) + "%";
}

bool send_all_parameters(editor::MainWindow& w, const Line& line)
{
    ui::Label& progress = w[form1::Label_ok];
    ui::Button& send = w[form1::Command_send];

    Image image;
    try {
        image = imageForWrite(w);
    } catch (const platform::Error& e) {
        // Nothing has gone to the panel; the write ends here and the user
        // corrects the value.
        progress.setCaption("");
        send.setBackColor(ui::color::ButtonFace);
        w.services.host.messageBox(e.description(), w.form1.design().caption, platform::MessageIcon::Exclamation,
                                   platform::MessageButtons::Ok);
        return false;
    }
    // The checksum covers the whole image, is taken before any byte goes out, and is sent last as
    // a single byte.
    const std::uint8_t sum = checksum(image);

    line.sendPaced(std::string(WriteCommand.begin(), WriteCommand.end()));
    progress.setCaption(progressCaption(0, WriteBlocks));
    send.setBackColor(ui::color::Highlight);
    progress.setCaption("1%");
    for (int k = 1; k <= WriteBlocks; ++k) {
        // Block k spans bytes 64(k-1) to 64k-1, so block 2 is bytes 64 to 127.
        auto first = image.begin() + WriteBlockSize * (k - 1);
        line.sendWhole(std::string(first, first + WriteBlockSize));
        line.pause(WriteBlockPauseMs);
        progress.setCaption(progressCaption(k, WriteBlocks));
    }
    line.sendWhole(std::string(1, static_cast<char>(sum)));
    progress.setCaption("100%");
    return true;
}

}  // namespace configurator::image
