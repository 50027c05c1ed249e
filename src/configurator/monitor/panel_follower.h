#pragma once
#include "configurator/editor/events.h"
#include "configurator/monitor/panel_record.h"
#include "platform/event_loop.h"
#include "platform/signal.h"

namespace configurator::monitor {

// Keeps a PanelRecord of the linked panel: every status frame the poll
// cycle takes goes into it, and a panel that sends none for as long as the
// poll cycle waits before it calls the link lost is recorded as lost then:
// found by checkSilence, which whoever shows the record calls as often as
// it looks, or at the latest by the next frame. It only listens: nothing
// goes to the panel, and it keeps no timer of its own.
class PanelFollower {
public:
    // A panel silent this long has lost its link (it announces itself
    // every 2 to 3 s and answers every command).
    static constexpr int SilentMs = 10000;

    PanelFollower(editor::Events& events, platform::EventLoop& loop);
    PanelFollower(const PanelFollower&) = delete;
    PanelFollower& operator=(const PanelFollower&) = delete;

    PanelRecord& record() { return record_; }
    const PanelRecord& record() const { return record_; }

    // Records the link as lost when the panel has been silent long enough.
    void checkSilence();

private:
    void take(const editor::StatusSeen& frame);
    bool silentSince(Millis at) const;

    platform::EventLoop& loop_;
    PanelRecord record_;
    platform::Subscription followed_;
};

}  // namespace configurator::monitor
