/*
 * Builds the loader window, its port line and the upload, then wires every control. Received bytes
 * go first into the window's receive buffer, then through the modem answer reader into the call
 * watch. Its news re-enables dialling and either ends a running upload or shows a sentence in the
 * result line. Closing or losing the port disables the modem and upload controls and unlocks the
 * port controls. The upload runs inside uploadClick, and a port found closed afterwards is handled
 * there.
 */
#include "loader/flasher.h"

#include "link/port_buttons.h"
#include "loader/loader_controls.h"
#include "loader/start_up.h"
#include "modem/at_sequences.h"
#include "modem/dial_input.h"
#include "modem/sms.h"
#include "platform/cp1251.h"
#include "platform/error.h"
#include "platform/regular_file.h"

namespace loader {

// Members start in declaration order: window_ comes before portLine_, which takes the window's
// timer, and line_ comes before upload_.
Flasher::Flasher(Services services)
    : window_(std::make_unique<LoaderWindow>(services)),
      portLine_(services.port, services.loop, window_->form1[form1::Timer_pause]),
      line_(portLine_.line()),
      upload_(std::make_unique<Upload>(*window_, line_))
{
    LoaderWindow& w = *window_;
    portLine_.onReceive([this, &w](const platform::Bytes& bytes) {
        // The receive buffer gets the bytes before the modem answers in them are acted on.
        w.received.append(bytes);
        heard(bytes);
    });
    portLine_.onGone([this] { portGone(); });

    devlink::PortButtonSteps steps;
    // In cable mode (CSD box clear) the port settings are reset to the cable settings. In either
    // mode the box and the settings are then locked.
    steps.everyClick = [&w] {
        w[form1::Check_csd_mode].setEnabled(false);
        if (w[form1::Check_csd_mode].value() == 0)
            w[form1::txtComSet].setText(devlink::CableSettings);
        w[form1::txtComSet].setEnabled(false);
    };
    // At once, even during an upload: every wait ends with the program.
    steps.exit = [&w] {
        w.services.loop.endWaits();
        w.services.host.quit();
    };
    // The dial, hang-up and SMS controls come on only in CSD mode; in both modes the upload button
    // gets its idle text and is enabled.
    steps.opened = [&w] {
        if (w[form1::Check_csd_mode].value() == 1) {
            for (ui::Handle<ui::Button> control : {form1::Cmd_atd, form1::Cmd_ath, form1::Command_send_sms})
                w[control].setEnabled(true);
            w[form1::Text_vyr_phone].setEnabled(true);
            w[form1::Text_sms].setEnabled(true);
            w[form1::Check_csd_mode].setEnabled(false);
        }
        w.uploadButton().setCaption(w.texts.upload[0]);
        w.uploadButton().setEnabled(true);
        w.services.loop.processEvents();
    };
    devlink::wirePortButtons(w.form1, services.port, services.host, steps);

    // Toggling the CSD box switches the window's controls between modem and cable use at once.
    w[form1::Check_csd_mode].onClick.listen([&w] {
        devlink::csdSwitch(w.form1, w[form1::Check_csd_mode].value() == 1);
    });
    wireModem();
    w.uploadButton().onClick.listen([this] { uploadClick(); });
    w.stopButton().onClick.listen([this] { upload_->stop(); });
    // The picture and the link label open the same page, the one named by the link label's
    // caption.
    auto openMakerPage = [&w] { w.services.host.openUrl(w[form1::Label_my_url].caption()); };
    w[form1::Picture1].onClick.listen(openMakerPage);
    w[form1::Label_my_url].onClick.listen(openMakerPage);
}

Flasher::~Flasher() = default;

void Flasher::start() { startUp(*window_); }

void Flasher::addPortChoice(const std::string& devicePath, bool select)
{
    devlink::addPortChoice(window_->form1, devicePath, select);
}

void Flasher::wireModem()
{
    LoaderWindow& w = *window_;
    w[form1::Cmd_atd].onClick.listen([this, &w] {
        // A refused number shows a box and leaves every control as it was.
        if (refused(modem::dialNumberProblem(w[form1::Text_vyr_phone].text())))
            return;
        w[form1::Cmd_atd].setEnabled(false);
        w[form1::Command_send_sms].setEnabled(false);
        w[form1::Text_sms].setEnabled(false);
        w[form1::Label_modem_problem_].setCaption("");
        // The dialled number is kept for the call sentence, and the last failure is forgotten, so
        // dialFailure() reads empty for the new dial.
        dialled_ = w[form1::Text_vyr_phone].text();
        dialFailure_.clear();
        call_.dialled();
        modem::dial(line_, dialled_);
    });

    w[form1::Cmd_ath].onClick.listen([this, &w] {
        // What the modem says from now on ends no call of the user's.
        call_.hungUp();
        // A running upload ends first; it gives the upload button back itself.
        if (upload_->running())
            upload_->connectionLost();
        w[form1::Label_modem_problem_].setCaption("");
        modem::hangUp(line_, modem::LoaderHangUp);
        w[form1::Cmd_atd].setEnabled(true);
        w[form1::Command_send_sms].setEnabled(true);
        w[form1::Text_sms].setEnabled(true);
        // Checked again after connectionLost, so the upload button is set here only when no upload
        // is running.
        if (!upload_->running()) {
            w.uploadButton().setCaption(w.texts.upload[0]);
            w.uploadButton().setEnabled(true);
        }
        w.services.loop.processEvents();
    });

    w[form1::Command_send_sms].onClick.listen([this, &w] {
        const std::string number = w[form1::Text_vyr_phone].text();
        const std::string text = w[form1::Text_sms].text();
        if (refused(modem::dialNumberProblem(number)) || refused(modem::smsTextProblem(text)))
            return;
        try {
            w[form1::Command_send_sms].setEnabled(false);
            w.uploadButton().setEnabled(false);
            w[form1::Label_modem_problem_].setCaption("");
            // The receive buffer starts empty for the SMS exchange, whose answers are shown in
            // txt_buffer.
            w.received.clear();
            w.services.loop.processEvents();
            modem::sendSms(line_, modem::shownAnswers(w.received.buffer, w[form1::txt_buffer], w.services.loop),
                           modem::LoaderSms, number, platform::cp1251::fromUtf8(text),
                           [&w](int failure) {
                               // Failure numbers are 1-based: failure 1 shows modemFailure(0).
                               w[form1::Label_modem_problem_].setCaption(
                                   w.texts.modemFailure(static_cast<std::size_t>(failure - 1)));
                           });
            w[form1::Command_send_sms].setEnabled(true);
            // An SMS sent while an upload waits leaves the button to the upload.
            if (!upload_->running())
                w.uploadButton().setEnabled(true);
        } catch (const platform::Error& e) {
            devlink::errorBox(w.services.host, e);
        }
    });
}

void Flasher::portClosed()
{
    LoaderWindow& w = *window_;
    for (ui::Handle<ui::Button> control : {form1::Cmd_atd, form1::Cmd_ath, form1::Command_send_sms})
        w[control].setEnabled(false);
    w[form1::Text_vyr_phone].setEnabled(false);
    w[form1::Text_sms].setEnabled(false);
    w.uploadButton().setEnabled(false);
    devlink::unlockPortControls(w.form1);
    // The next opening may be in the other mode.
    w[form1::Check_csd_mode].setEnabled(true);
    // The settings stay editable only in CSD mode; in cable mode each click sets them from the
    // cable settings.
    w[form1::txtComSet].setEnabled(w[form1::Check_csd_mode].value() == 1);
}

void Flasher::portGone()
{
    LoaderWindow& w = *window_;
    portClosed();
    // A running upload ends at its next look and tells the user itself.
    if (!upload_->running())
        w.services.host.messageBox(devlink::portGoneText(w.form1, w.services.port), w.form1.caption(),
                                   platform::MessageIcon::Critical, platform::MessageButtons::Ok);
}

void Flasher::heard(const platform::Bytes& bytes)
{
    // One chunk may complete several answers, and each goes to the call watch in order.
    for (const modem::HeardAnswer& answer : answers_.read(bytes)) {
        if (std::optional<modem::CallNews> news = call_.heard(answer))
            callChanged(*news);
        else if (answer.answer == modem::Answer::NoCarrier && call_.state() == modem::CallState::Idle &&
                 upload_->running())
            upload_->connectionLost();  // a call made before the loader dialled anything
    }
}

void Flasher::callChanged(const modem::CallNews& news)
{
    LoaderWindow& w = *window_;
    // Only a failed dial or a lost call matters here; any other change leaves the controls as they
    // are.
    if (news.now != modem::CallState::Failed && news.now != modem::CallState::Lost)
        return;
    w[form1::Cmd_atd].setEnabled(true);
    w[form1::Command_send_sms].setEnabled(true);
    w[form1::Text_sms].setEnabled(true);
    const std::string sentence = modem::callSentence(news, dialled_, w[form1::Cmd_atd].caption());
    if (news.now == modem::CallState::Failed)
        dialFailure_ = sentence;
    if (upload_->running()) {
        // The upload ends and says why.
        if (news.now == modem::CallState::Failed)
            upload_->callFailed(sentence);
        else
            upload_->connectionLost();
        return;
    }
    w.resultLine().setCaption(sentence);
}

bool Flasher::refused(const std::optional<std::string>& problem)
{
    if (!problem)
        return false;
    window_->services.host.messageBox(*problem, window_->form1.caption(), platform::MessageIcon::Exclamation,
                                      platform::MessageButtons::Ok);
    return true;
}

void Flasher::uploadClick()
{
    LoaderWindow& w = *window_;
    platform::FileDialogRequest request;
    request.filter = " Input Files (*.vyq)|*.vyq|";
    request.mustExist = true;
    std::optional<std::string> path = w.services.host.fileDialog(request);
    if (!path)
        return;
    // A device or pipe chosen in the dialog is refused before the upload
    // waits for the boot loader.
    try {
        // The path must be a regular file of at most MaxFileBytes, that is 4 + 519 × 130 = 67 474
        // bytes.
        platform::checkRegularFile(*path, MaxFileBytes);
    } catch (const platform::Error& e) {
        w.services.host.messageBox(e.description(), w.form1.design().caption, platform::MessageIcon::None,
                                   platform::MessageButtons::Ok);
        return;
    }
    upload_->run(*path);
    // Stopped by the user, or gone under the upload.
    if (!w.services.port.isOpen())
        portClosed();
}

}  // namespace loader
