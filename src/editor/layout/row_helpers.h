#pragma once
#include "ui/spec_helpers.h"

namespace editor::layout {
using namespace ui::rows;
}  // namespace editor::layout
