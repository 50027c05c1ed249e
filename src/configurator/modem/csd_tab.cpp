/*
 * Runs the CSD tab. Each chunk the port receives goes through an answer reader and a call watch,
 * and their news becomes the sentence in Label_modem_state, the status line and the window's link
 * state. A dial starts a call and arms a time-out that only that same dial can act on. Hang-up,
 * modem start-up and SMS sending each run their modem sequence on line_ and show a port error in
 * the error box. modem_hanging_up and smsRunning_ are held only while their handler runs, and a
 * guard clears each of them on every way out.
 */
#include "configurator/modem/csd_tab.h"

#include <array>

#include "configurator/editor/form1_controls.h"
#include "configurator/link/link_down.h"
#include "link/port_buttons.h"
#include "link/port_controls.h"
#include "modem/at_sequences.h"
#include "modem/dial_input.h"
#include "modem/sms.h"
#include "platform/cp1251.h"
#include "platform/error.h"
#include "platform/say.h"
#include "platform/utf8.h"

namespace configurator::modem {

using namespace ::modem;

namespace {

// A preset entry begins with the panel's SMS command.
constexpr std::size_t PresetCommandLength = 8;

// A caption of the window named in a sentence, as the window shows it.
std::string shown(const std::string& caption) { return platform::shownInWindow("Form1", caption); }

}  // namespace

CsdTab::CsdTab(editor::MainWindow& window, link::Session& session, editor::Events& events,
               const devlink::Line& line, link::PortStatusLine& status)
    : w_(window), session_(session), events_(events), line_(line), status_(status)
{
    w_[form1::Check_csd_mode].onClick.listen([this] { csdSwitch(); });
    heard_ = events_.portReceived.subscribe([this](const platform::Bytes& bytes) { heard(bytes); });
    w_[form1::Cmd_atd].onClick.listen([this] { dial(); });
    w_[form1::Cmd_ath].onClick.listen([this] { hangUp(); });
    w_[form1::Combo_sms].onSelect.listen([this] { presetChosen(); });
    w_[form1::Command_send_sms].onClick.listen([this] { sendSms(); });
}

// Pending callLater closures hold a copy of alive_ and see false after destruction, so a late dial
// time-out calls nothing on a destroyed tab.
CsdTab::~CsdTab() { *alive_ = false; }

std::string CsdTab::smsFailureText(int failure)
{
    static constexpr std::array<platform::Phrase, 3> texts = {
        platform::phrase("configurator", "Модем не поддерживает текстовый режим отправки СМС"),
        platform::phrase("configurator", "Модем не дает ответа при формировании СМС"),
        platform::phrase("configurator", "Модем не дает OK при отправлении СМС"),
    };
    // Failure 1 picks the first text; a number outside 1 to 3 makes array::at throw
    // std::out_of_range.
    return platform::say(texts.at(static_cast<std::size_t>(failure - 1)));
}

devlink::Line CsdTab::panelLine()
{
    // Throws LinkLost once the call watch says the call is down, before the byte or block is sent.
    auto check = [this] {
        if (call_.down())
            throw devlink::LinkLost(platform::errc::PortNotOpen,
                                   platform::say("configurator", "Звонок прервался: прибор не на связи"));
    };
    return devlink::Line{
        [this, check](const std::string& bytes) {
            // Byte by byte, as paced sending goes, so that a call lost in
            // the middle of a command stops the rest of it.
            for (char c : bytes) {
                check();
                line_.sendPaced(std::string(1, c));
            }
        },
        [this, check](const std::string& bytes) {
            // A whole send is checked once, so a call lost in its middle is only caught at the
            // next send.
            check();
            line_.sendWhole(bytes);
        },
        [this](int milliseconds) { line_.pause(milliseconds); },
        line_.note,
    };
}

void CsdTab::tell(const std::string& sentence) { w_[form1::Label_modem_state].setCaption(sentence); }

void CsdTab::csdSwitch()
{
    const bool ticked = w_[form1::Check_csd_mode].value() == 1;
    w_[form1::Command_set_time].setVisible(ticked);
    devlink::csdSwitch(w_.form1, ticked);
}

void CsdTab::startModem()
{
    for (ui::Handle<ui::Button> control : {form1::Cmd_atd, form1::Cmd_ath, form1::Command_send_sms})
        w_[control].setEnabled(true);
    for (ui::Handle<ui::TextField> control : {form1::Text_vyr_phone, form1::Text_sms})
        w_[control].setEnabled(true);
    w_[form1::Check_csd_mode].setEnabled(false);
    // Marks no call standing and clears the answered flag, so only an OK that heard() takes in
    // while resetModem runs counts as the modem answering.
    call_.hungUp();
    modemAnswered_ = false;
    tell(platform::say("configurator", "Проверяю модем…"));
    resetModem(line_);
    if (modemAnswered_) {
        tell(platform::say("configurator", "Модем отвечает. Введите номер прибора и нажмите «%1».")
                 .arg(shown(w_[form1::Cmd_atd].caption())));
        return;
    }
    // Most likely another port: the user may choose one and connect again.
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com"})
        w_.form1.find(name)->setEnabled(true);
    tell(platform::say("configurator", "Модем не отвечает на команды AT. Проверьте, что модем включён и подключён "
                                       "к выбранному порту, или выберите другой порт и нажмите «%1».")
             .arg(shown(w_[port_controls::CmdN(0)].caption())));
}

void CsdTab::modem_start()
{
    startModem();
    events_.modemStarted.notify();
}

bool CsdTab::refused(const std::optional<std::string>& problem)
{
    if (!problem)
        return false;
    w_.services.host.messageBox(*problem, platform::shownInWindow("Form1", w_.form1.caption()),
                                platform::MessageIcon::Exclamation,
                                platform::MessageButtons::Ok);
    return true;
}

void CsdTab::dial()
{
    const std::string number = w_[form1::Text_vyr_phone].text();
    // If dialNumberProblem objects to the number, its text is shown in a box and nothing is locked
    // or dialled.
    if (refused(dialNumberProblem(number)))
        return;
    w_[form1::Label_ok].setCaption("");
    // Sending, receiving, dialling again and SMS stay locked until callDown or hangUp enables
    // dialling and SMS again.
    for (ui::Handle<ui::Button> control : {form1::Command_send, form1::Command_receiv, form1::Cmd_atd,
                                           form1::Command_send_sms})
        w_[control].setEnabled(false);
    w_[form1::Label_modem_problem].setCaption("");
    number_ = number;
    call_.dialled();
    tell(dialingSentence(number));
    status_.show([number] { return dialingSentence(number); });
    // Each dial takes a new count and its time-out, after DialOutcomeMs (90 s), carries that
    // count, so dialOverdue ignores the time-out of any earlier dial.
    const long thisDial = ++dials_;
    w_.services.loop.callLater(DialOutcomeMs, [this, alive = alive_, thisDial] {
        if (*alive)
            dialOverdue(thisDial);
    });
    try {
        ::modem::dial(line_, number);
    } catch (const platform::Error& e) {
        // A port error while dialling leaves no call to wait for: the watch goes back to hung up,
        // so the pending time-out later finds the state not Dialling.
        call_.hungUp();
        tell("");
        devlink::errorBox(w_.services.host, e);
    }
}

void CsdTab::dialOverdue(long dial)
{
    // A panel that answers shows the call stands, whatever the modem said.
    if (dial != dials_ || call_.state() != CallState::Dialling || w_[form1::Label_link].visible())
        return;
    tell(platform::say("configurator", "Модем не сообщил, чем закончился звонок на номер %1. Нажмите «%2» и "
                                       "позвоните снова.")
             .arg(number_)
             .arg(shown(w_[form1::Cmd_ath].caption())));
}

void CsdTab::hangUp()
{
    if (session_.modem_hanging_up)
        return;
    session_.modem_hanging_up = true;
    // Done clears modem_hanging_up on every way out of hangUp, the exception path included, so the
    // poll cycle can send again.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{session_.modem_hanging_up};

    // What the modem says from now on ("NO CARRIER", "OK") ends no call of the user's.
    call_.hungUp();
    w_[form1::Label_ok].setCaption("");
    w_[form1::Label_modem_problem].setCaption("");
    w_[form1::Command_send].setEnabled(false);
    w_[form1::Command_receiv].setEnabled(false);
    tell(platform::say("configurator", "Кладу трубку…"));
    try {
        ::modem::hangUp(line_, ConfiguratorHangUp);
    } catch (const platform::Error& e) {
        // A port error is shown but the rest still runs: the window is shown without a link and
        // dialling is unlocked.
        devlink::errorBox(w_.services.host, e);
    }
    // Whatever became of the call, the user can dial again.
    link::showLinkDown(w_, session_);
    w_[form1::Cmd_atd].setEnabled(true);
    w_[form1::Command_send_sms].setEnabled(true);
    tell(platform::say("configurator", "Звонок завершён. Чтобы соединиться снова, нажмите «%1».")
             .arg(shown(w_[form1::Cmd_atd].caption())));
    status_.show([] { return platform::say("configurator", "Нет связи: звонок завершён").str(); });
}

void CsdTab::heard(const platform::Bytes& bytes)
{
    // One chunk may hold several modem lines. Each is taken in order, so an OK, an SMS outcome and
    // call news can all come from the same chunk.
    for (const HeardAnswer& answer : reader_.read(bytes)) {
        if (answer.answer == Answer::Ok)
            modemAnswered_ = true;
        // SMS outcome lines are kept only while sendSms runs; outside it they are dropped.
        if (smsRunning_ && (answer.answer == Answer::SmsSent || answer.answer == Answer::SmsError))
            smsSaid_ = answer.line;
        if (std::optional<CallNews> news = call_.heard(answer))
            callChanged(*news);
    }
}

void CsdTab::callChanged(const CallNews& news)
{
    const std::string sentence = callSentence(news, number_, shown(w_[form1::Cmd_atd].caption()));
    // Only Standing, Failed and Lost change the screen; Idle and Dialling return without change.
    switch (news.now) {
    case CallState::Standing:
        line_.remark("modem: \"" + news.answer.line + "\", the call stands");
        tell(sentence);
        // The first status frame through the call says the panel is there.
        status_.show([] { return platform::say("configurator", "Звонок соединён, жду ответа прибора…").str(); });
        return;
    case CallState::Failed:
        line_.remark("modem: \"" + news.answer.line + "\", the call did not come about");
        callDown();
        tell(sentence);
        status_.show([line = news.answer.line] {
            return platform::say("configurator", "Нет связи: звонок не состоялся (модем: %1)").arg(line).str();
        });
        return;
    case CallState::Lost: {
        line_.remark("modem: \"" + news.answer.line + "\", the call is lost");
        // Read before the link is shown down, which drops the requests.
        const std::string unanswered = link::unansweredRequestText(session_);
        callDown();
        const std::string told =
            sentence + unanswered + " " + platform::say("configurator", "Настройки в окне сохранены.");
        tell(told);
        status_.show([line = news.answer.line] {
            return platform::say("configurator", "Нет связи: звонок прервался (модем: %1)").arg(line).str();
        });
        // The user may be on another tab, in the middle of a read or a write.
        w_.services.host.messageBox(told, platform::shownInWindow("Form1", w_.form1.design().caption),
                                    platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
        return;
    }
    case CallState::Idle:
    case CallState::Dialling:
        return;
    }
}

void CsdTab::callDown()
{
    link::showLinkDown(w_, session_);
    w_[form1::Cmd_atd].setEnabled(true);
    w_[form1::Command_send_sms].setEnabled(true);
}

void CsdTab::presetChosen()
{
    ui::List& presets = w_[form1::Combo_sms];
    // A negative index means no entry is chosen, and Text_sms is left as it was.
    if (presets.listIndex() < 0)
        return;
    // Only the first eight characters, counted as UTF-8 characters, go into Text_sms: the panel's
    // command part of the entry.
    w_[form1::Text_sms].setText(platform::utf8::left(presets.item(presets.listIndex()), PresetCommandLength));
}

void CsdTab::sendSms()
{
    const std::string number = w_[form1::Text_vyr_phone].text();
    const std::string text = w_[form1::Text_sms].text();
    if (refused(dialNumberProblem(number)) || refused(smsTextProblem(text)))
        return;
    ui::Button& send = w_[form1::Command_send_sms];
    ui::Label& problem = w_[form1::Label_modem_problem];
    smsRunning_ = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{smsRunning_};
    // smsSaid_ starts empty, so the outcome sentence names only the modem's line about this SMS.
    smsSaid_.clear();
    bool confirmed = true;
    try {
        send.setEnabled(false);
        problem.setCaption("");
        tell(smsSendingSentence(number, text));
        ::modem::sendSms(line_, ::modem::receivedAnswers(session_.panel, w_.services.loop), ConfiguratorSms, number,
                       platform::cp1251::fromUtf8(text), [&](int failure) {
                           // Each failure the sequence reports is shown; only NotSent makes the
                           // outcome unconfirmed.
                           problem.setCaption(smsFailureText(failure));
                           confirmed = confirmed && failure != NotSent;
                       });
        tell(smsOutcomeSentence(confirmed, number, smsSaid_));
        send.setEnabled(true);
    } catch (const platform::Error& e) {
        // An error thrown part way reports the SMS as unconfirmed, with whatever the modem said
        // about it so far.
        tell(smsOutcomeSentence(false, number, smsSaid_));
        devlink::errorBox(w_.services.host, e);
    }
}

}  // namespace configurator::modem
