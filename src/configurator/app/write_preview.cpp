/*
 * Asks before a write what it changes: userWrites takes the changes and whether the panel was read
 * from ChangeMarks, and shows questionText in a Yes/No box.
 */
#include "configurator/app/write_preview.h"

namespace configurator::app {
namespace {

// A message box stays on the screen: the settings beyond these are counted.
constexpr std::size_t kListedChanges = 30;

}  // namespace

WritePreview::WritePreview(editor::MainWindow& w, const ChangeMarks& marks) : w_(w), marks_(marks) {}

bool WritePreview::userWrites()
{
    // With asking switched off, every write passes without a box.
    if (!askBeforeWrite)
        return true;
    const auto answer = w_.services.host.messageBox(
        questionText(marks_.changesToPanel(), marks_.panelValues().has_value()),
        platform::shownInWindow("Form1", w_.form1.design().caption), platform::MessageIcon::Question,
        platform::MessageButtons::YesNo);
    // Any answer but Yes declines the write.
    return answer == platform::MessageAnswer::Yes;
}

std::string WritePreview::questionText(const std::vector<SettingDifference>& changes, bool panelRead)
{
    // Four texts: with nothing changed the user is still asked, told whether the comparison was
    // with settings read from the panel; with changes, kListedChanges is passed as the most to
    // list.
    if (changes.empty())
        return panelRead ? platform::say("configurator",
                                         "Настройки в окне не отличаются от считанных из прибора: запись ничего в "
                                         "приборе не изменит.\n\nЗаписать настройки в прибор?")
                         : platform::say("configurator", "Настройки из прибора не считаны, и в окне ничего не "
                                                         "изменено.\n\nЗаписать настройки в прибор?");
    if (panelRead)
        return platform::say("configurator", "Запись изменит в приборе настройки (%1):\n\n%2\n\nЗаписать "
                                             "настройки в прибор?")
            .arg(changes.size())
            .arg(writeChangeLines(changes, kListedChanges));
    // Nothing was read from the panel, so the changes are worded by kChangedInWindow instead of
    // the panel's old and new values.
    return platform::say("configurator", "Настройки из прибора не считаны; в окне изменены настройки (%1):\n\n%2"
                                         "\n\nЗаписать настройки в прибор?")
        .arg(changes.size())
        .arg(changeListText(changes, kChangedInWindow,
                            kListedChanges));
}

std::string writeChangeLines(const std::vector<SettingDifference>& changes, std::size_t most)
{
    return changeListText(changes, platform::phrase("configurator", "%1: в приборе \"%2\", будет \"%3\""), most);
}

}  // namespace configurator::app
