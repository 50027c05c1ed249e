/*
 * Builds the plain-words Document: the warnings first, then the panel section only when facts are
 * given, then six sections in a fixed order, all read through one SettingsView over the values.
 */
#include "summary/summary.h"

#include "platform/say.h"
#include "summary/parts.h"

namespace summary {

Document summarize(const image::SettingValues& values, const std::optional<PanelFacts>& facts)
{
    const SettingsView s(values);
    Document d;
    d.title = platform::say("summary", "Настройки прибора простыми словами");
    d.warnings = findWarnings(s);
    if (facts)
        d.sections.push_back(panelSection(*facts));
    d.sections.push_back(inputsSection(s));
    d.sections.push_back(outputsSection(s));
    d.sections.push_back(ownersSection(s));
    d.sections.push_back(armingSection(s));
    d.sections.push_back(monitoringSection(s));
    d.sections.push_back(linksSection(s));
    return d;
}

}  // namespace summary
