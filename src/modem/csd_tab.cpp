/*
 * Connects the configurator's CSD-tab controls to modem actions. The constructor hooks each
 * control to one member. Each handler reads its inputs from the window's fields, checks them with
 * dialNumberProblem or smsTextProblem, sets which buttons are enabled, and then calls the modem
 * function over line_. A refused input goes through refused, which shows a message box and ends
 * the handler before anything reaches the port.
 */
#include "modem/csd_tab.h"

#include <array>

#include "link/port_buttons.h"
#include "modem/at_sequences.h"
#include "modem/dial_input.h"
#include "modem/sms.h"
#include "platform/error.h"
#include "ui/cp1251.h"
#include "ui/utf8.h"

namespace modem {

namespace {

// A preset entry begins with the panel's SMS command.
constexpr std::size_t PresetCommandLength = 8;

}  // namespace

CsdTab::CsdTab(editor::MainWindow& window, const devlink::Line& line) : w_(window), line_(line)
{
    // Each lambda captures this, so the CsdTab must outlive the window's handlers that call it.
    w_.check("Check_csd_mode").onClick = [this] { csdSwitch(); };
    w_.modem_start = [this] { startModem(); };
    w_.button("Cmd_atd").onClick = [this] { dial(); };
    w_.button("Cmd_ath").onClick = [this] { hangUp(); };
    w_.list("Combo_sms").onSelect = [this] { presetChosen(); };
    w_.button("Command_send_sms").onClick = [this] { sendSms(); };
}

const std::string& CsdTab::smsFailureText(int failure)
{
    static const std::array<std::string, 3> texts = {
        "Модем не поддерживает текстовый режим отправки СМС",
        "Модем не дает ответа при формировании СМС",
        "Модем не дает OK при отправлении СМС",
    };
    // Failures are numbered from 1, as SmsFailure numbers them. Because texts.at is used, a number
    // outside 1 to 3 throws std::out_of_range; for example, 0 becomes index size_t(-1).
    return texts.at(static_cast<std::size_t>(failure - 1));
}

void CsdTab::csdSwitch()
{
    // Only a check value of exactly 1 counts as ticked; any other value hides the set-time button
    // and passes false on.
    const bool ticked = w_.check("Check_csd_mode").value() == 1;
    w_.button("Command_set_time").setVisible(ticked);
    devlink::csdSwitch(w_.form1, ticked);
}

void CsdTab::startModem()
{
    for (const char* name : {"Cmd_atd", "Cmd_ath", "Command_send_sms"})
        w_.button(name).setEnabled(true);
    for (const char* name : {"Text_vyr_phone", "Text_sms"})
        w_.text(name).setEnabled(true);
    // Locks the CSD check once the modem controls are live.
    w_.check("Check_csd_mode").setEnabled(false);
    resetModem(line_);
}

bool CsdTab::refused(const std::optional<std::string>& problem)
{
    if (!problem)
        return false;
    // The message box takes the main form's caption as its title.
    w_.services.host.messageBox(*problem, w_.form1.caption(), platform::MessageIcon::Exclamation,
                                platform::MessageButtons::Ok);
    return true;
}

void CsdTab::dial()
{
    const std::string number = w_.text("Text_vyr_phone").text();
    if (refused(dialNumberProblem(number)))
        return;
    w_.label("Label_ok").setCaption("");
    // Send, receive, dial and SMS stay disabled after a dial; only hangUp enables dialling and SMS
    // again.
    for (const char* name : {"Command_send", "Command_receiv", "Cmd_atd", "Command_send_sms"})
        w_.button(name).setEnabled(false);
    w_.label("Label_modem_problem").setCaption("");
    try {
        modem::dial(line_, number);
    } catch (const platform::Error& e) {
        devlink::errorBox(w_.services.host, e);
    }
}

void CsdTab::hangUp()
{
    // A hang-up already in progress makes this call return at once, without touching the labels or
    // buttons.
    if (w_.modem_hanging_up)
        return;
    w_.modem_hanging_up = true;
    // Done clears the flag on every exit, including when something other than platform::Error
    // leaves the function.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{w_.modem_hanging_up};

    w_.label("Label_ok").setCaption("");
    w_.label("Label_modem_problem").setCaption("");
    w_.button("Command_send").setEnabled(false);
    w_.button("Command_receiv").setEnabled(false);
    try {
        modem::hangUp(line_, ConfiguratorHangUp);
    } catch (const platform::Error& e) {
        devlink::errorBox(w_.services.host, e);
    }
    // Whatever became of the call, the user can dial again.
    w_.button("Cmd_atd").setEnabled(true);
    w_.button("Command_send_sms").setEnabled(true);
}

void CsdTab::presetChosen()
{
    ui::List& presets = w_.list("Combo_sms");
    // A negative list index is skipped, leaving the SMS text as it was.
    if (presets.listIndex() < 0)
        return;
    // Only the leading command part of the entry, as ui::utf8::left cuts it at
    // PresetCommandLength, goes into the SMS text.
    w_.text("Text_sms").setText(ui::utf8::left(presets.item(presets.listIndex()), PresetCommandLength));
}

void CsdTab::sendSms()
{
    const std::string number = w_.text("Text_vyr_phone").text();
    const std::string text = w_.text("Text_sms").text();
    // The number is checked first, and the text is checked only if the number passes, so at most
    // one message box shows.
    if (refused(dialNumberProblem(number)) || refused(smsTextProblem(text)))
        return;
    ui::Button& send = w_.button("Command_send_sms");
    ui::Label& problem = w_.label("Label_modem_problem");
    try {
        send.setEnabled(false);
        problem.setCaption("");
        // The text goes out converted from UTF-8 to CP1251. The callback overwrites
        // Label_modem_problem for each missing answer, so the last failure stays shown. Capturing
        // problem by reference holds because the callback runs only inside modem::sendSms.
        modem::sendSms(line_, hexAnswers(w_.Buffer, w_.services.loop), ConfiguratorSms, number,
                       ui::cp1251::fromUtf8(text), [&problem](int failure) { problem.setCaption(smsFailureText(failure)); });
        send.setEnabled(true);
    } catch (const platform::Error& e) {
        devlink::errorBox(w_.services.host, e);
    }
}

}  // namespace modem
