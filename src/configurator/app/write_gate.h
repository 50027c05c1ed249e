#pragma once
#include "configurator/app/safety_net.h"
#include "configurator/app/write_preview.h"
#include "configurator/editor/events.h"
#include "platform/signal.h"

namespace configurator::app {

// What a write the user asks for passes before it goes out, in this order:
// the preview, where the user may decline it, and then the safety net's
// backup of what the panel holds, which a write declined never makes; a
// backup that fails holds the write back unless the user writes without it.
class WriteGate {
public:
    WriteGate(editor::Events& events, WritePreview& preview, SafetyNet& net);

private:
    void beforeWriteRequest(editor::Go& go);

    WritePreview& preview_;
    SafetyNet& net_;
    platform::Subscription followed_;
};

}  // namespace configurator::app
