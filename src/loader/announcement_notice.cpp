/*
 * Keeps the result line counting the seconds of a wait. The constructor shows the text and
 * schedules a tick at the next whole second; each tick shows the text again and schedules the next
 * one; the destructor empties the line. Ticks reach the notice through a shared pointer cell that
 * the destructor sets to null, so a tick still queued after destruction does nothing.
 */
#include "loader/announcement_notice.h"

#include "loader/loader_controls.h"
#include "platform/say.h"

namespace loader {
namespace {

// A caption of the window as the user reads it, to be quoted.
std::string shown(const LoaderWindow& w, const std::string& caption)
{
    return platform::shownInWindow(w.form1.design().name, caption);
}

}  // namespace

AnnouncementNotice::AnnouncementNotice(LoaderWindow& w)
    : w_(w), start_(w.services.loop.now()), self_(std::make_shared<AnnouncementNotice*>(this))
{
    show();
    tickAtNextSecond();
}

AnnouncementNotice::~AnnouncementNotice()
{
    *self_ = nullptr;
    w_.resultLine().setCaption("");
}

std::string AnnouncementNotice::text(const LoaderWindow& w, int seconds)
{
    std::string line = platform::say("loader", "Ожидаю, что загрузчик устройства назовёт себя (RZ или RJ): %1 с.")
                           .arg(seconds);
    if (seconds < HintAfterSeconds)
        return line;
    const std::string stop = shown(w, w[form1::Cmd_stop].caption());
    // The CSD box picks the hint: when it is checked the loader is reached by a modem call,
    // otherwise by powering the device again.
    if (w[form1::Check_csd_mode].value() == 1)
        return line + " " +
               platform::say("loader", "Загрузчик отвечает через вызов модема: нажмите «%1» и дождитесь соединения. "
                                       "Нет ответа — отошлите устройству СМС («%2») и позвоните снова или нажмите "
                                       "«%3».")
                   .arg(shown(w, w[form1::Cmd_atd].caption()))
                   .arg(shown(w, w[form1::Command_send_sms].caption()))
                   .arg(stop);
    return line + " " +
           platform::say("loader", "Загрузчик отвечает сразу после включения устройства: кратко нажмите кнопку в нём, "
                                   "отключите внешнее питание и подайте снова. Нет ответа — проверьте порт и кабель "
                                   "или нажмите «%1».")
               .arg(stop);
}

void AnnouncementNotice::show()
{
    const auto waited = w_.services.loop.now() - start_;
    // Whole seconds, rounded down: 9999 ms shows 9, so the hint first appears once 10 000 ms have
    // passed.
    w_.resultLine().setCaption(text(w_, static_cast<int>(waited.count() / 1000)));
}

void AnnouncementNotice::tickAtNextSecond()
{
    const auto waited = (w_.services.loop.now() - start_).count();
    // Aligns ticks to whole seconds from the start: after 2350 ms of waiting, untilNext is 650, so
    // the next tick falls at 3000 ms.
    const int untilNext = static_cast<int>(1000 - waited % 1000);
    w_.services.loop.callLater(untilNext, [self = self_] {
        if (AnnouncementNotice* notice = *self) {
            notice->show();
            notice->tickAtNextSecond();
        }
    });
}

}  // namespace loader
