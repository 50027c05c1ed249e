#pragma once
#include <optional>

#include "configurator/editor/main_window.h"
#include "platform/clock.h"
#include "summary/summary.h"

namespace configurator::app {

// The summary of the settings a configurator window holds. When they were
// read from the panel (`readAt`, by the computer's clock), it opens with the
// panel's serial number and firmware as the window shows them.
summary::Document windowSummary(const editor::MainWindow& w, const std::optional<platform::LocalDateTime>& readAt);

// The warning that the window holds `count` settings not written to the
// panel (nothing for none); it comes first among the summary's warnings.
void warnOfUnwrittenSettings(summary::Document& d, std::size_t count);

// "13.12.2026 08:05:09".
std::string dateTimeText(const platform::LocalDateTime& t);

}  // namespace configurator::app
