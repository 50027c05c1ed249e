/*
 * Forwards the window's image read and write to the decoder and the write transfer, using the
 * window and the line this object holds.
 */
#include "configurator/image/image_transfer.h"

#include "configurator/image/decoder.h"
#include "configurator/image/write_transfer.h"

namespace configurator::image {

bool Transfer::send_all_parameters() { return image::send_all_parameters(w_, line_); }

editor::ReadResult Transfer::decode_image(const ::image::ReceivedDump& Receive_EEPROM)
{
    return image::decode_image(w_, Receive_EEPROM);
}

}  // namespace configurator::image
