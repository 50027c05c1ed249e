/*
 * Builds the summary of a window's settings, adds the panel facts when a read time is given, and
 * puts a warning that counts unwritten settings at the front.
 */
#include "configurator/app/window_summary.h"

#include <cstdio>

#include "configurator/app/settings_diff.h"
#include "platform/say.h"

namespace configurator::app {

std::string dateTimeText(const platform::LocalDateTime& t)
{
    char text[32];
    // Fields are zero-padded to two digits and the year to four; snprintf cuts anything past the
    // 32-byte buffer.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return text;
}

summary::Document windowSummary(const editor::MainWindow& w, const std::optional<platform::LocalDateTime>& readAt)
{
    std::optional<summary::PanelFacts> facts;
    // Without a read time there are no panel facts, so the serial and firmware the window shows
    // are left out.
    if (readAt)
        facts = summary::PanelFacts{w.shownDevice().serial, w.shownDevice().firmware,
                                    dateTimeText(*readAt)};
    return summary::summarize(settingValues(w), facts);
}

void warnOfUnwrittenSettings(summary::Document& d, std::size_t count)
{
    if (count == 0)
        return;
    // One sentence for each form of the count, so that each language words its own.
    const std::size_t last = count % 10, lastTwo = count % 100;
    std::string warning;
    // For example, 1 takes this sentence; 21 and 101 take the next (last digit 1, not 11); 3, 22
    // and 104 the third; 11, 12, 14, 25 and 111 the last.
    if (count == 1)
        warning = platform::say("configurator", "1 настройка в окне не записана в прибор: сводка описывает окно, "
                                                "а прибор работает по-прежнему.");
    else if (last == 1 && lastTwo != 11)
        warning = platform::say("configurator", "%1 настройка в окне не записана в прибор: сводка описывает окно, "
                                                "а прибор работает по-прежнему.")
                      .arg(count);
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        warning = platform::say("configurator", "%1 настройки в окне не записаны в прибор: сводка описывает окно, "
                                                "а прибор работает по-прежнему.")
                      .arg(count);
    else
        warning = platform::say("configurator", "%1 настроек в окне не записаны в прибор: сводка описывает окно, "
                                                "а прибор работает по-прежнему.")
                      .arg(count);
    // Inserted at the front, so it comes before any warning the summarizer already made.
    d.warnings.insert(d.warnings.begin(), std::move(warning));
}

}  // namespace configurator::app
