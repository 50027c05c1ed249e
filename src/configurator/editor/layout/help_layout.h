#pragma once
#include "ui/window.h"

namespace configurator::editor::layout {

// The help window shown when the cable link stays silent.
ui::WindowTable helpTable();

}  // namespace configurator::editor::layout
