#include "loader/loader_window.h"

#include "loader/layout.h"

namespace loader {

LoaderWindow::LoaderWindow(Services s) : services(s), form1(form1Table(), s.loop) {}

}  // namespace loader
