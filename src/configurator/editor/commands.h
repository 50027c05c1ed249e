#pragma once
#include <string>

#include "configurator/editor/events.h"
#include "image/received_dump.h"

// What one part of the configurator asks another to do. Each part is handed
// the commands it needs when it is built.
namespace configurator::editor {

// The image's half of reading and writing the panel.
class ImageTransfer {
public:
    virtual ~ImageTransfer() = default;
    // The write transfer: builds the image from the window and sends it.
    // False when a value without a byte form stopped it before anything
    // went out; true when all of it did.
    virtual bool send_all_parameters() = 0;
    // Applies a received dump to the window (nothing when its checksum
    // fails). A value a control refuses raises an error.
    virtual ReadResult decode_image(const ::image::ReceivedDump& Receive_EEPROM) = 0;
};

// The file save command, as the exit question asks for it.
class ConfigurationSave {
public:
    virtual ~ConfigurationSave() = default;
    // False when nothing was saved (the dialog cancelled, the file not written).
    virtual bool save_configuration() = 0;
};

// The modem start-up after a connect in CSD mode.
class ModemStart {
public:
    virtual ~ModemStart() = default;
    virtual void modem_start() = 0;
};

// The caption file in the working folder.
class CaptionFile {
public:
    virtual ~CaptionFile() = default;
    virtual void load_c_file() = 0;
    virtual void save_c_file() = 0;
};

}  // namespace configurator::editor
