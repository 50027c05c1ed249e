/*
 * Installs the window's read and write hooks. The window is captured by reference and line by
 * copy.
 */
#include "image/wiring.h"

#include "image/decoder.h"
#include "image/write_transfer.h"

namespace image {

void wire(editor::MainWindow& w, const devlink::Line& line)
{
    w.send_all_parameters = [&w, line] { send_all_parameters(w, line); };
    w.decode_image = [&w] { decode_image(w); };
}

}  // namespace image
