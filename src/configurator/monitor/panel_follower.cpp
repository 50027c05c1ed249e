#include "configurator/monitor/panel_follower.h"

namespace configurator::monitor {

PanelFollower::PanelFollower(editor::Events& events, platform::EventLoop& loop) : loop_(loop)
{
    followed_ = events.statusSeen.subscribe([this](const editor::StatusSeen& frame) { take(frame); });
}

PanelFollower::~PanelFollower() { *alive_ = false; }

void PanelFollower::take(const editor::StatusSeen& frame)
{
    record_.take(frame);
    const std::size_t frames = record_.framesTaken();
    std::weak_ptr<bool> alive = alive_;
    loop_.callLater(SilentMs, [this, alive, frames] {
        if (auto a = alive.lock(); a && *a)
            checkSilence(frames);
    });
}

void PanelFollower::checkSilence(std::size_t framesThen)
{
    if (record_.framesTaken() == framesThen)
        record_.linkLost(loop_.now());
}

}  // namespace configurator::monitor
