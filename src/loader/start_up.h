#pragma once
#include "loader/loader_window.h"

namespace loader {

// `Form_Load`: the upload button's idle text, the port lists, the logo
// "logo.jpg" at 2290 x 1390, then the caption file. A failure ends the
// set-up where it happened, without a message; when no caption file
// exists one is written with the texts as they stand. A missing logo does
// not keep an existing caption file from being read.
void startUp(LoaderWindow& w);

}  // namespace loader
