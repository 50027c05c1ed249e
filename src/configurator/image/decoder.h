#pragma once
#include <string>

#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "image/received_dump.h"

namespace configurator::image {

// Applies the received dump `Receive_EEPROM` to the window and tells how. When the panel's
// checksum does not hold, only `Label_ok` changes ("L    :- ("). Otherwise
// `Label_ok` reads "L    OK", every setting is assigned in the read order
// with its control's reaction, the serial number and web password are
// shown, the derived parts of the window are refreshed and the working
// controls unlocked. A value a control refuses raises platform::Error and
// ends the read at that value.
editor::ReadResult decode_image(editor::MainWindow& w, const ::image::ReceivedDump& Receive_EEPROM);

}  // namespace configurator::image
