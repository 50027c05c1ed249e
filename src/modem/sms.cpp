/*
 * Sends an SMS as three AT steps and checks each step's reply through an Answers pair. For each
 * step, forget clears what was received, the command goes out with line.sendPaced, and after a
 * fixed pause heard looks for the expected result with heardResult. receivedAnswers and
 * shownAnswers build that pair over the panel's receive buffer or over a text field; they differ
 * in letter case and in what forget empties. numberType gives the type suffix of AT+CMGS, and the
 * two sentence functions word what the user is shown.
 */
#include "modem/sms.h"

#include "modem/at_sequences.h"
#include "platform/say.h"

namespace modem {

namespace {

constexpr char CtrlZ = 0x1A;

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

char folded(char c, LetterCase letterCase)
{
    // Only ASCII a-z is folded, and only when case is ignored; Exact compares every byte as it is.
    if (letterCase == LetterCase::Ignored && c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return c;
}

bool sameAt(std::string_view text, std::size_t at, std::string_view answer, LetterCase letterCase)
{
    // An answer that would run past the end of the text is no match.
    if (at + answer.size() > text.size())
        return false;
    for (std::size_t i = 0; i < answer.size(); ++i)
        if (folded(text[at + i], letterCase) != folded(answer[i], letterCase))
            return false;
    return true;
}

// A timed wait: the full time, then one look.
bool waitFor(const devlink::Line& line, const Answers& answers, std::string_view answer, int milliseconds)
{
    line.pause(milliseconds);
    return answers.heard(answer);
}

}  // namespace

bool heardResult(std::string_view received, std::string_view answer, LetterCase letterCase)
{
    // An empty answer is refused outright, so it never matches at every position.
    if (answer.empty())
        return false;
    const bool prompt = answer.front() == '>';
    // Every position is tried, so one properly framed occurrence anywhere is enough. In
    // "AT+CMGF=1\r\r\nOK\r\n", "OK" at 12 has '\n' before it and '\r' at 14.
    for (std::size_t at = 0; at + answer.size() <= received.size(); ++at) {
        if (!sameAt(received, at, answer, letterCase))
            continue;
        if (prompt) {
            // A prompt needs only the start of the text or a break before it: "\r\n> " matches,
            // "x> " does not.
            if (at == 0 || isLineBreak(received[at - 1]))
                return true;
        } else {
            std::size_t after = at + answer.size();
            // at > 0 is required, so an "OK" at the very start of the buffer does not count, and
            // neither does one whose trailing break has not yet arrived.
            if (at > 0 && isLineBreak(received[at - 1]) && after < received.size() && isLineBreak(received[after]))
                return true;
        }
    }
    return false;
}

Answers receivedAnswers(devlink::PanelProtocol& panel, platform::EventLoop& loop)
{
    return Answers{
        [&panel](std::string_view answer) {
            return heardResult(panel.received().bytes(), answer, LetterCase::Exact);
        },
        [&panel, &loop] {
            // Drops the received bytes, then runs one event pass before the next command is sent.
            panel.forgetReceived();
            loop.processEvents();
        },
    };
}

Answers shownAnswers(std::string& buffer, ui::TextField& txt_buffer, platform::EventLoop& loop)
{
    return Answers{
        [&txt_buffer](std::string_view answer) {
            // Case is ignored here, unlike in receivedAnswers.
            return heardResult(txt_buffer.text(), answer, LetterCase::Ignored);
        },
        [&buffer, &txt_buffer, &loop] {
            buffer.clear();
            txt_buffer.setText("");
            loop.processEvents();
        },
    };
}

// "+380671234567" gives ",145"; "0671234567" and an empty number give ",129".
std::string numberType(const std::string& number) { return !number.empty() && number[0] == '+' ? ",145" : ",129"; }

void sendSms(const devlink::Line& line, const Answers& answers, const SmsTiming& timing, const std::string& number,
             const std::string& text, const std::function<void(int failure)>& failed)
{
    line.remark("SMS to " + number);
    // When no failure callback was given, failures are simply not reported.
    auto report = [&failed](SmsFailure failure) {
        if (failed)
            failed(failure);
    };
    answers.forget();
    line.sendPaced(std::string("AT+CMGF=1") + CommandEnd);
    if (!waitFor(line, answers, "OK", timing.textModeMs))
        report(TextModeRefused);

    answers.forget();
    // For example: AT+CMGS="+380671234567",145 followed by CommandEnd.
    line.sendPaced("AT+CMGS=\"" + number + "\"" + numberType(number) + CommandEnd);
    if (!waitFor(line, answers, timing.prompt, timing.promptMs))
        report(NoPrompt);

    // The echo of the text, or a late answer of the steps before, must not
    // confirm the message.
    answers.forget();
    // Ctrl-Z closes the text; CommandEnd follows it on the same send.
    line.sendPaced(text + CtrlZ + CommandEnd);
    if (!waitFor(line, answers, "OK", timing.sentMs))
        report(NotSent);

    line.pause(timing.finalPauseMs);
}

std::string smsSendingSentence(const std::string& number, const std::string& text)
{
    return platform::say("modem", "Отправляю СМС «%1» на номер %2…").arg(text).arg(number);
}

std::string smsOutcomeSentence(bool confirmed, const std::string& number, const std::string& modemSaid)
{
    if (confirmed)
        return modemSaid.empty() ? platform::say("modem", "СМС отправлено на номер %1.").arg(number)
                                 : platform::say("modem", "СМС отправлено на номер %1 (модем: %2).")
                                       .arg(number)
                                       .arg(modemSaid);
    if (modemSaid.empty())
        return platform::say("modem", "Отправка СМС не подтверждена модемом. Проверьте номер, SIM-карту модема и её "
                                      "баланс и, если СМС не дошло, отправьте его снова.");
    return platform::say("modem", "Отправка СМС не подтверждена модемом (модем: %1). Проверьте номер, SIM-карту "
                                  "модема и её баланс и, если СМС не дошло, отправьте его снова.")
        .arg(modemSaid);
}

}  // namespace modem
