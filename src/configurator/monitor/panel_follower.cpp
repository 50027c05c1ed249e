/*
 * Feeds each status frame heard on the editor's events into the PanelRecord, and records the link
 * as lost after SilentMs of silence, found either by checkSilence or by the next frame.
 */
#include "configurator/monitor/panel_follower.h"

namespace configurator::monitor {

PanelFollower::PanelFollower(editor::Events& events, platform::EventLoop& loop) : loop_(loop)
{
    followed_ = events.statusSeen.subscribe([this](const editor::StatusSeen& frame) { take(frame); });
}

bool PanelFollower::silentSince(Millis at) const
{
    // Only while linked, so each loss is recorded once. Example: the last frame at 5000 ms and a
    // check at 15000 ms give 10000 ≥ 10000, so the panel counts as silent.
    return record_.linked() && at - record_.lastFrameAt() >= Millis(SilentMs);
}

void PanelFollower::take(const editor::StatusSeen& frame)
{
    // A silence nobody looked at is recorded where it was found.
    if (silentSince(frame.loopTime))
        record_.linkLost(record_.lastFrameAt() + Millis(SilentMs));
    record_.take(frame);
}

void PanelFollower::checkSilence()
{
    if (silentSince(loop_.now()))
        record_.linkLost(loop_.now());
}

}  // namespace configurator::monitor
