#pragma once
#include "ui/window.h"

namespace editor::layout {

// The help window shown when the cable link stays silent.
ui::WindowTable helpTable();

}  // namespace editor::layout
