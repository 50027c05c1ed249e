#pragma once
#include <string>
#include <vector>

#include "summary/settings_view.h"
#include "summary/summary.h"

// The sections of the summary, each from the settings alone.
namespace summary {

Section panelSection(const PanelFacts& facts);
Section inputsSection(const SettingsView& s);
Section outputsSection(const SettingsView& s);
Section ownersSection(const SettingsView& s);
Section armingSection(const SettingsView& s);
Section monitoringSection(const SettingsView& s);
Section linksSection(const SettingsView& s);
std::vector<std::string> findWarnings(const SettingsView& s);

// Who hears of an alarm of the input: owners with a number that it calls,
// and that get its SMS.
struct AlarmRecipients {
    std::vector<int> called;
    std::vector<int> texted;
};
AlarmRecipients alarmRecipients(const SettingsView& s, int input);
// The input that arms and disarms on each change, or 0.
int armingInput(const SettingsView& s);

// Column names of the input properties.
namespace column {
inline const std::string inUse = "monitor_total_col";
inline const std::string shortCall = "short_call_col";
inline const std::string longCall = "long_call_col";
inline const std::string sms = "sms_zones_col";
inline const std::string watchedDisarmed = "monitor_ne_oxr_col";
inline const std::string watchedArmed = "monitor_v_oxr_col";
inline const std::string delay = "time_out_col";
inline const std::string onChange = "change_col";
inline const std::string threeBeeps = "short_beep_col";
inline const std::string longSiren = "long_beep_col";
inline const std::string armingInput = "input_oxr_col";
inline const std::string watchedAtArming = "monitor_input_oxr_col";
inline const std::string oneAlarm = "obxod_zones_col";
inline const std::string silent = "silent_zones_col";
}  // namespace column

}  // namespace summary
