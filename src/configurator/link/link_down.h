#pragma once
#include <string>

#include "configurator/editor/main_window.h"
#include "configurator/link/session.h"

namespace configurator::link {

// The window once the link to the panel is down: the port's device went
// away, or the modem's call ended. Nothing that was pending goes out later,
// the status grid no longer shows states of a panel that cannot be heard,
// and the window stays usable without a panel: reading, writing and setting
// the clock wait for the next link (its first keep-alive enables them), the
// tabs, the factory reset and the file commands are unlocked. What the
// window holds is kept.
void showLinkDown(editor::MainWindow& w, Session& session);

// What the user asked for and will not get now that the link is down, as a
// sentence to add to the message that tells why ("" when nothing was asked).
// Read before showLinkDown, which drops the requests.
std::string unansweredRequestText(const Session& session);

}  // namespace configurator::link
