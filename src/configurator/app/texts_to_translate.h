#pragma once
#include <vector>

#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/regional.h"
#include "platform/translation.h"

namespace configurator::app {

// The configurator's texts that its translations cover, read from its
// windows as they stand after the start-up without a caption file: the
// main window, the help window and the window of backups, each in its own
// context, and the tooltip of every output mode, which the mode lists set
// as they change.
std::vector<platform::TextsToTranslate> textsToTranslate(platform::EventLoop& loop, platform::Clock& clock,
                                                         platform::Regional& regional);

}  // namespace configurator::app
