#pragma once
#include "ui/window.h"

namespace loader {

// The loader's window `Form1`: port controls and exit along the top beside
// the logo, the modem row, the upload button with its counters, the
// receive text, and the maker's link at the bottom.
ui::WindowTable form1Table();

// The maker's web page, opened by a click on its picture or its link.
inline constexpr const char* MakerUrl = "https://example.com/firmware";

}  // namespace loader
