#pragma once
#include "ui/window.h"

namespace loader {

// The loader's window `Form1`: port controls and exit along the top beside
// the logo, the modem row, the upload button with its progress bar, the
// result line and the counters, the receive text, and the maker's link at
// the bottom.
ui::WindowTable form1Table();

}  // namespace loader
