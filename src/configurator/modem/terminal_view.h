#pragma once
#include "configurator/editor/main_window.h"

namespace configurator::modem {

// The terminal view `Text_at` shows what the port receives. It keeps only
// the newest characters: past 120 characters it is cut to its last 60, and
// the caret stays at the end so the newest text is in sight. The panel's
// web password shows there as stars: what arrives after it was read is
// masked as it arrives, and what the view shows when it is read is masked
// at once.
void wireTerminalView(editor::MainWindow& w);

}  // namespace configurator::modem
