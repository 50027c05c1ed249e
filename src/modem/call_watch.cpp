/*
 * Follows a dialled call through the modem's answers and turns each change into a sentence for the
 * user. CallWatch::heard moves the state from Dialling to Standing on CONNECT or to Failed on an
 * answer that ends a dial, and from Standing to Lost on NO CARRIER; it returns news only on those
 * moves. callSentence words that news, choosing the version that names the dial button's caption
 * or, when there is none, the version that just says to call again.
 */
#include "modem/call_watch.h"

#include "platform/say.h"

namespace modem {

namespace {

// NO CARRIER is here too: heard checks this only while dialling, when it means the call never
// connected rather than dropped.
bool endsTheDial(Answer a)
{
    return a == Answer::NoCarrier || a == Answer::Busy || a == Answer::NoAnswer || a == Answer::NoDialtone ||
           a == Answer::Error;
}

}  // namespace

std::optional<CallNews> CallWatch::heard(const HeardAnswer& answer)
{
    // Any other answer while dialling leaves the state as it is and gives no news.
    if (state_ == CallState::Dialling) {
        if (answer.answer == Answer::Connect)
            state_ = CallState::Standing;
        else if (endsTheDial(answer.answer))
            state_ = CallState::Failed;
        else
            return std::nullopt;
        return CallNews{state_, answer};
    }
    // In Idle, Failed or Lost nothing moves, so a second NO CARRIER after a loss brings no second
    // piece of news.
    if (state_ == CallState::Standing && answer.answer == Answer::NoCarrier) {
        state_ = CallState::Lost;
        return CallNews{state_, answer};
    }
    return std::nullopt;
}

std::string dialingSentence(const std::string& number)
{
    return platform::say("modem", "Звоню на номер %1…").arg(number);
}

std::string callSentence(const CallNews& news, const std::string& number, const std::string& dialCaption)
{
    // Without a button (a scripted run) the user simply calls again; with
    // one, the sentence names it as the window shows it.
    const bool button = !dialCaption.empty();
    const std::string caption = platform::shownInWindow("Form1", dialCaption);
    const std::string& said = news.answer.line;
    // Each button sentence keeps its last placeholder for the caption, filled here: %2 after the
    // modem's line, or %3 after the number and that line.
    auto again = [&](platform::Said withoutButton, platform::Said withButton) -> std::string {
        return button ? withButton.arg(caption).str() : withoutButton.str();
    };
    switch (news.now) {
    case CallState::Standing:
        return platform::say("modem", "Соединение с прибором установлено (модем: %1).").arg(said);
    case CallState::Lost:
        return again(
            platform::say("modem", "Связь с прибором потеряна: звонок прервался (модем: %1). Чтобы продолжить, "
                                   "позвоните снова.")
                .arg(said),
            platform::say("modem", "Связь с прибором потеряна: звонок прервался (модем: %1). Чтобы продолжить, "
                                   "нажмите «%2».")
                .arg(said));
    // A failed dial is worded by the answer that ended it, in the switch below.
    case CallState::Failed:
        break;
    case CallState::Idle:
    case CallState::Dialling:
        // heard never reports these states as news, so they have no sentence.
        return "";
    }
    switch (news.answer.answer) {
    case Answer::Busy:
        return again(
            platform::say("modem", "Номер %1 занят (модем: %2). Подождите и позвоните снова.").arg(number).arg(said),
            platform::say("modem", "Номер %1 занят (модем: %2). Подождите и нажмите «%3» снова.")
                .arg(number)
                .arg(said));
    case Answer::NoAnswer:
        return again(platform::say("modem", "Прибор не ответил на звонок (модем: %1). Проверьте, что прибор включён "
                                            "и находится в сети GSM, и позвоните снова.")
                         .arg(said),
                     platform::say("modem", "Прибор не ответил на звонок (модем: %1). Проверьте, что прибор включён "
                                            "и находится в сети GSM, и нажмите «%2» снова.")
                         .arg(said));
    case Answer::NoDialtone:
        return again(platform::say("modem", "Модем не в сети GSM (модем: %1). Проверьте SIM-карту и антенну модема "
                                            "и позвоните снова.")
                         .arg(said),
                     platform::say("modem", "Модем не в сети GSM (модем: %1). Проверьте SIM-карту и антенну модема "
                                            "и нажмите «%2» снова.")
                         .arg(said));
    case Answer::Error:
        return again(platform::say("modem", "Модем отказался набирать номер %1 (модем: %2). Проверьте модем и номер "
                                            "и позвоните снова.")
                         .arg(number)
                         .arg(said),
                     platform::say("modem", "Модем отказался набирать номер %1 (модем: %2). Проверьте модем и номер "
                                            "и нажмите «%3» снова.")
                         .arg(number)
                         .arg(said));
    // Reached by NO CARRIER while dialling, the one answer that ends a dial without a case of its
    // own, and by any other answer.
    default:
        return again(platform::say("modem", "Соединение не установлено (модем: %1): прибор не принял звонок. "
                                            "Проверьте номер и то, что прибор принимает звонки данных (вход CSD "
                                            "разрешается СМС-командой), и позвоните снова.")
                         .arg(said),
                     platform::say("modem", "Соединение не установлено (модем: %1): прибор не принял звонок. "
                                            "Проверьте номер и то, что прибор принимает звонки данных (вход CSD "
                                            "разрешается СМС-командой), и нажмите «%2» снова.")
                         .arg(said));
    }
}

}  // namespace modem
