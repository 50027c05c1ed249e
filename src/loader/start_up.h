#pragma once
#include "loader/loader_window.h"

namespace loader {

// `Form_Load`: the upload button's idle text, the port lists, the logo
// "logo.jpg" at 2290 x 1390, then the caption file; when none exists one
// is written with the texts as they stand. A logo or caption file that is
// missing is no news; one that is there and cannot be used (a folder, a
// device, a named pipe, a loop of links, one too large or unreadable) is
// told as the configurator's start-up tells it (devlink::errorBox), and
// the window opens with what the set-up completed. An existing caption
// file is read whatever became of the logo, and never replaced.
void startUp(LoaderWindow& w);

}  // namespace loader
