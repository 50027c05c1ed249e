#pragma once
#include "ui/row_helpers.h"

namespace configurator::editor::layout {
using namespace ui::rows;
}  // namespace configurator::editor::layout
