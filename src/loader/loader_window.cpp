#include "loader/loader_window.h"

#include "loader/layout.h"

namespace loader {

LoaderWindow::LoaderWindow(Services s) : ui::MainForm(form1Table(), s.loop), services(s) {}

}  // namespace loader
