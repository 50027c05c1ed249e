#include "configurator/app/window_summary.h"

#include <cstdio>

#include "configurator/app/settings_diff.h"
#include "configurator/editor/form1_controls.h"

namespace app {

std::string dateTimeText(const platform::LocalDateTime& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return text;
}

summary::Document windowSummary(const editor::MainWindow& w, const std::optional<platform::LocalDateTime>& readAt)
{
    std::optional<summary::PanelFacts> facts;
    if (readAt)
        facts = summary::PanelFacts{w[form1::Label_ID].caption(), w[form1::Label_version].caption(),
                                    dateTimeText(*readAt)};
    return summary::summarize(settingValues(w), facts);
}

}  // namespace app
