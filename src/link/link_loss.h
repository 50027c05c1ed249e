#pragma once
#include <string>

#include "editor/main_window.h"

namespace devlink {

// The link to the panel is lost: the port's device went away, or the panel
// fell silent on a port that stays open. Every pending request is dropped,
// the link indicator hidden, the controls that need the panel locked and
// the others unlocked, and the port controls given back for another
// opening. Returns what the user asked for and will not get, as a sentence
// to add to the message that tells why ("" when nothing was asked).
std::string dropRequestsOfLostLink(editor::MainWindow& w);

}  // namespace devlink
