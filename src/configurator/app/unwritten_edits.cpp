/*
 * Keeps settings the window holds that a write would still change in the panel from being replaced
 * unasked. It follows two events: before a user's read it may ask and hold the read back, and
 * before settings are replaced it supplies the loss text from lostByReplacing.
 */
#include "configurator/app/unwritten_edits.h"

#include "configurator/app/change_marks.h"
#include "configurator/app/safety_net.h"
#include "platform/say.h"

namespace configurator::app {

UnwrittenEdits::UnwrittenEdits(editor::MainWindow& w, editor::Events& events, ChangeMarks& marks, SafetyNet& net)
    : w_(w), marks_(marks), net_(net)
{
    followed_.push_back(events.beforeUserRead.subscribe([this](editor::Go& go) { beforeUserRead(go); }));
    followed_.push_back(w.beforeReplacingSettings.subscribe([this](std::string& lost) {
        // Only an empty text is filled, so a loss an earlier follower told stays; with asking off
        // nothing is filled.
        if (askBeforeReplacing && lost.empty())
            lost = lostByReplacing();
    }));
}

std::string UnwrittenEdits::lostByReplacing() const
{
    // The remains of a read that failed are no settings of anybody's.
    if (!w_.holds_configuration || marks_.reading())
        return {};
    const std::size_t changed = marks_.changesToPanel().size();
    if (changed == 0)
        return {};
    const ChangeMarks::Reference& reference = marks_.reference();
    // The panel's name is added only for a panel reference that has one; otherwise the shorter
    // sentence follows.
    if (reference.kind == ChangeMarks::Reference::Kind::Panel && !reference.name.empty())
        return platform::say("configurator", "В окне изменено настроек: %1. Они не записаны в прибор %2 и будут "
                                             "заменены.")
            .arg(changed)
            .arg(reference.name);
    return platform::say("configurator", "В окне изменено настроек: %1. Они не записаны в прибор и будут заменены.")
        .arg(changed);
}

void UnwrittenEdits::beforeUserRead(editor::Go& go)
{
    // An earlier follower already refused the read, so there is no question and no unsent copy.
    if (go.heldBack)
        return;
    if (askBeforeReplacing) {
        const std::string lost = lostByReplacing();
        // Enter answers "Нет": the window stays as it is.
        if (!lost.empty() &&
            w_.services.host.messageBox(
                lost + "\n\n" +
                    platform::say("configurator", "Считать настройки из прибора? Настройки окна перед этим будут "
                                                  "сохранены в папку резервных копий."),
                platform::shownInWindow("Form1", w_.form1.design().caption), platform::MessageIcon::Question,
                platform::MessageButtons::YesNoDefaultNo) != platform::MessageAnswer::Yes) {
            go.holdBack();
            return;
        }
    }
    // Reached when asking is off, nothing would be lost or the user said Yes, so the copy is kept
    // only for a read that goes ahead.
    net_.keepUnsentBeforeRead(go, editor::ReadCause::User);
}

}  // namespace configurator::app
