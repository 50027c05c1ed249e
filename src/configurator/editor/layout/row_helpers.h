#pragma once
#include "ui/row_helpers.h"

namespace editor::layout {
using namespace ui::rows;
}  // namespace editor::layout
