/*
 * Forwards image reads and writes to the decoder and the write transfer, using the stored window
 * and line.
 */
#include "configurator/image/wiring.h"

#include "configurator/image/decoder.h"
#include "configurator/image/write_transfer.h"

namespace image {

void Transfer::send_all_parameters() { image::send_all_parameters(w_, line_); }

editor::ReadResult Transfer::decode_image(const ReceivedDump& Receive_EEPROM)
{
    return image::decode_image(w_, Receive_EEPROM);
}

}  // namespace image
