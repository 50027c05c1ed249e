#include "configurator/app/write_preview.h"

namespace app {
namespace {

// A message box stays on the screen: the settings beyond these are counted.
constexpr std::size_t kListedChanges = 30;

}  // namespace

WritePreview::WritePreview(editor::MainWindow& w, editor::Events& events, const ChangeMarks& marks)
    : w_(w), marks_(marks),
      followed_(events.beforeWriteRequest.subscribe([this](editor::Go& go) { beforeWriteRequest(go); }))
{
}

void WritePreview::beforeWriteRequest(editor::Go& go)
{
    if (!askBeforeWrite || go.heldBack)
        return;
    const auto answer =
        w_.services.host.messageBox(questionText(marks_.changesToPanel(), marks_.panelValues().has_value()),
                                    w_.form1.design().caption, platform::MessageIcon::Question,
                                    platform::MessageButtons::YesNo);
    if (answer != platform::MessageAnswer::Yes)
        go.holdBack();
}

std::string WritePreview::questionText(const std::vector<SettingDifference>& changes, bool panelRead)
{
    std::string text;
    if (changes.empty())
        text = panelRead ? "Настройки в окне не отличаются от считанных из прибора: запись ничего в приборе не "
                           "изменит."
                         : "Настройки из прибора не считаны, и в окне ничего не изменено.";
    else if (panelRead)
        text = "Запись изменит в приборе настройки (" + std::to_string(changes.size()) + "):\n\n" +
               writeChangeLines(changes, kListedChanges);
    else
        text = "Настройки из прибора не считаны; в окне изменены настройки (" + std::to_string(changes.size()) +
               "):\n\n" + changeListText(changes, "было", "стало", kListedChanges);
    return text + "\n\nЗаписать настройки в прибор?";
}

std::string writeChangeLines(const std::vector<SettingDifference>& changes, std::size_t most)
{
    return changeListText(changes, "в приборе", "будет", most);
}

}  // namespace app
