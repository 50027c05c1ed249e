#pragma once
#include "platform/event_loop.h"
#include "platform/translation.h"

namespace loader {

// The loader's texts that its translations cover, read from its window as
// it stands after the start-up without a caption file, with the captions
// its upload button takes while an upload waits and runs.
platform::TextsToTranslate textsToTranslate(platform::EventLoop& loop);

}  // namespace loader
