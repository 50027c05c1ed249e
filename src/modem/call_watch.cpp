#include "modem/call_watch.h"

namespace modem {

namespace {

bool endsTheDial(Answer a)
{
    return a == Answer::NoCarrier || a == Answer::Busy || a == Answer::NoAnswer || a == Answer::NoDialtone ||
           a == Answer::Error;
}

std::string quoted(const std::string& text) { return "«" + text + "»"; }

}  // namespace

std::optional<CallNews> CallWatch::heard(const HeardAnswer& answer)
{
    if (state_ == CallState::Dialling) {
        if (answer.answer == Answer::Connect)
            state_ = CallState::Standing;
        else if (endsTheDial(answer.answer))
            state_ = CallState::Failed;
        else
            return std::nullopt;
        return CallNews{state_, answer};
    }
    if (state_ == CallState::Standing && answer.answer == Answer::NoCarrier) {
        state_ = CallState::Lost;
        return CallNews{state_, answer};
    }
    return std::nullopt;
}

std::string dialingSentence(const std::string& number)
{
    return "Звоню на номер " + number + "…";
}

std::string callSentence(const CallNews& news, const std::string& number, const std::string& dialCaption)
{
    // Without a button (a scripted run) the user simply calls again.
    const std::string again = dialCaption.empty() ? " и позвоните снова." : " и нажмите " + quoted(dialCaption) + " снова.";
    const std::string said = " (модем: " + news.answer.line + ")";
    switch (news.now) {
    case CallState::Standing:
        return "Соединение с прибором установлено" + said + ".";
    case CallState::Lost:
        return "Связь с прибором потеряна: звонок прервался" + said + ". Чтобы продолжить, " +
               (dialCaption.empty() ? "позвоните снова." : "нажмите " + quoted(dialCaption) + ".");
    case CallState::Failed:
        break;
    case CallState::Idle:
    case CallState::Dialling:
        return "";
    }
    switch (news.answer.answer) {
    case Answer::Busy:
        return "Номер " + number + " занят" + said + ". Подождите" + again;
    case Answer::NoAnswer:
        return "Прибор не ответил на звонок" + said +
               ". Проверьте, что прибор включён и находится в сети GSM," + again;
    case Answer::NoDialtone:
        return "Модем не в сети GSM" + said + ". Проверьте SIM-карту и антенну модема" + again;
    case Answer::Error:
        return "Модем отказался набирать номер " + number + said + ". Проверьте модем и номер" + again;
    default:
        return "Соединение не установлено" + said + ": прибор не принял звонок. Проверьте номер и то, что прибор "
               "принимает звонки данных (вход CSD разрешается СМС-командой)," + again;
    }
}

}  // namespace modem
