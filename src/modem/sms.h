#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "link/line.h"
#include "link/panel_protocol.h"
#include "platform/event_loop.h"
#include "ui/text_field.h"

// An SMS sent through the modem in text mode, and how a program hears the
// modem's answers.
namespace modem {

// Only the modem's result lines count as its answer: a prompt (an answer
// that begins with ">") at the start of a line, any other answer ("OK") as
// a line of its own, with CR or LF on both sides, as the modem frames its
// results. An echo of a message text that holds "OK", or "OK" inside a
// longer line, is no answer.
enum class LetterCase { Exact, Ignored };
bool heardResult(std::string_view received, std::string_view answer, LetterCase letterCase);

// Where a program looks for the modem's answers. A sequence forgets what
// was received before each command it sends, so an answer counts only when
// it arrives after the command it answers.
struct Answers {
    std::function<bool(std::string_view answer)> heard;
    std::function<void()> forget;  // empties the receive text, one event pass
};

// The configurator's view: the bytes its panel protocol has received and
// not yet worked through.
Answers receivedAnswers(devlink::PanelProtocol& panel, platform::EventLoop& loop);
// The loader's view: the raw text shown in `txt_buffer`, letter case
// ignored; forgetting empties both `buffer` and `txt_buffer`.
Answers shownAnswers(std::string& buffer, ui::TextField& txt_buffer, platform::EventLoop& loop);

// The timed waits of the SMS sequence and the prompt looked for. Each wait
// lasts its full time; what counts is whether the answer is there when it
// ends.
struct SmsTiming {
    int textModeMs;
    std::string prompt;
    int promptMs, sentMs, finalPauseMs;
};
inline const SmsTiming ConfiguratorSms{2000, "> ", 2000, 5000, 2000};
inline const SmsTiming LoaderSms{1000, ">", 2000, 5000, 1000};

// Which answer of the sequence was missing, as passed to `failed`.
enum SmsFailure { TextModeRefused = 1, NoPrompt = 2, NotSent = 3 };

// The type of number after the quoted number: international (+...) or not.
std::string numberType(const std::string& number);

// The whole sequence: "AT+CMGF=1", wait for "OK"; "AT+CMGS=" with the
// quoted number and its type, wait for the prompt; the text (wire bytes),
// Ctrl-Z and CR, wait for "OK"; the final pause. Every step runs whatever
// the answer before it was; `failed` is called with 1, 2 or 3 for each
// missing answer. The number and text must have passed dialNumberProblem
// and smsTextProblem.
void sendSms(const devlink::Line& line, const Answers& answers, const SmsTiming& timing, const std::string& number,
             const std::string& text, const std::function<void(int failure)>& failed);

// What the user is told of an SMS: while it is being sent, and after.
// `confirmed` is whether the modem confirmed the sending; `modemSaid` is its
// line about the message, if one came ("+CMGS: 1", "+CMS ERROR: 500").
std::string smsSendingSentence(const std::string& number, const std::string& text);
std::string smsOutcomeSentence(bool confirmed, const std::string& number, const std::string& modemSaid);

}  // namespace modem
