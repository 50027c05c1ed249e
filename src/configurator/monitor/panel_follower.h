#pragma once
#include <memory>

#include "configurator/editor/events.h"
#include "configurator/monitor/panel_record.h"
#include "platform/event_loop.h"
#include "platform/signal.h"

namespace configurator::monitor {

// Keeps a PanelRecord of the linked panel: every status frame the poll
// cycle takes goes into it, and a panel that sends none for as long as the
// poll cycle waits before it calls the link lost is recorded as lost. It
// only listens: nothing goes to the panel.
class PanelFollower {
public:
    // A panel silent this long has lost its link (it announces itself
    // every 2 to 3 s and answers every command).
    static constexpr int SilentMs = 10000;

    PanelFollower(editor::Events& events, platform::EventLoop& loop);
    ~PanelFollower();
    PanelFollower(const PanelFollower&) = delete;
    PanelFollower& operator=(const PanelFollower&) = delete;

    PanelRecord& record() { return record_; }
    const PanelRecord& record() const { return record_; }

private:
    void take(const editor::StatusSeen& frame);
    void checkSilence(std::size_t framesThen);

    platform::EventLoop& loop_;
    PanelRecord record_;
    platform::Subscription followed_;
    // Lets a silence check that comes after the follower has gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace configurator::monitor
