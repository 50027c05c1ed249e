#pragma once
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/regional.h"

namespace configurator::app {

// Readies the current folder for the program's start-up when it has no
// caption file yet: writes the caption file with the window's own captions,
// as a first start there would after its message. The program started from
// the desktop menu works in a folder of its own and gets it so, before its
// start-up, so that its first start is as clean as any other. Raises
// platform::Error when the file cannot be written.
void writeMissingCaptionFile(platform::EventLoop& loop, platform::Clock& clock, platform::Regional& regional);

}  // namespace configurator::app
