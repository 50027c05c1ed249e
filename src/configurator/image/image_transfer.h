#pragma once
#include "configurator/editor/commands.h"
#include "configurator/editor/main_window.h"
#include "link/line.h"

namespace configurator::image {

// The image's read and write on the window: `decode_image` applies a
// received dump, `send_all_parameters` writes the window through the line.
class Transfer : public editor::ImageTransfer {
public:
    Transfer(editor::MainWindow& w, const devlink::Line& line) : w_(w), line_(line) {}

    bool send_all_parameters() override;
    editor::ReadResult decode_image(const ::image::ReceivedDump& Receive_EEPROM) override;

private:
    editor::MainWindow& w_;
    devlink::Line line_;
};

}  // namespace configurator::image
