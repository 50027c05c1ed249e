/*
 * Turns clicks on Command_receiv, Command_send and Command_set_time into requests on the panel
 * protocol. Each request first clears or locks parts of the window, then queues itself and sets
 * Session's awaiting, and the poll cycle sends it after a status frame. The poll cycle also calls
 * readRequest for the automatic read and the read-back, and calls unlock after an error.
 * Timer_time_out unlocks the controls when no status frame has come after a clock request, and
 * Timer_help shows the help when none has come over the cable.
 */
#include "configurator/link/request_buttons.h"

#include <charconv>

#include "configurator/editor/form1_controls.h"
#include "link/port_buttons.h"
#include "platform/say.h"

namespace configurator::link {

using namespace ::devlink;

namespace {

// Empties a text field or a label.
void emptyField(const editor::MainWindow& w, const std::string& name)
{
    // A control that is not a text field, or that is not found, is emptied through w.label, as a
    // label.
    ui::Control* c = w.form1.find(name);
    if (c && c->kind() == ui::Kind::TextField)
        static_cast<ui::TextField*>(c)->setText("");
    else
        w.label(name).setCaption("");
}

std::optional<long> integerIn(const editor::MainWindow& w, const std::string& name)
{
    const std::string& s = w.text(name).text();
    long value = 0;
    // The whole text must be a number: "12" gives 12, while "12a", " 12" and "" give nothing.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
        return std::nullopt;
    return value;
}

// Locked by the read and write requests.
constexpr const char* RequestLocked[] = {"Command_open_file", "Command_save_file", "Command_flat",
                                         "Command_receiv",    "Command_send",      "Command_set_time"};

}  // namespace

void clampLowBatteryBeforeWrite(editor::MainWindow& w)
{
    auto supply = integerIn(w, "Text_lev_12v");
    auto lowBattery = integerIn(w, "Text_lev_low_batt");
    // For example, with a supply of 11 and a low battery level of 12, the low-battery field takes
    // the text "11"; if either field is not a whole number, nothing changes.
    if (supply && lowBattery && *supply < *lowBattery)
        w[form1::Text_lev_low_batt].setText(w[form1::Text_lev_12v].text());
}

namespace {
constexpr platform::Phrase Incomplete = platform::phrase(
    "configurator",
    "Настройки не записаны: в окне нет полной конфигурации, последнее чтение из устройства не "
    "завершилось без ошибки. Считайте настройки из устройства ещё раз, откройте полный файл конфигурации "
    "или нажмите \"Сброс в заводские настройки\", затем запишите.");
}  // namespace

const char* const RequestButtons::IncompleteConfiguration = Incomplete.russian;

RequestButtons::RequestButtons(editor::MainWindow& window, Session& session, editor::Events& events, const Line& line)
    : w_(window), session_(session), events_(events), line_(line)
{
    w_[form1::Timer_time_out].onTick.listen([this] { timeOutExpired(); });
    w_[form1::Timer_help].onTick.listen([this] { helpExpired(); });
    // What the user asked for goes into the session log between the bytes.
    auto pressed = [this](const char* name) { line_.remark("user pressed \"" + w_.button(name).caption() + "\""); };
    w_[form1::Command_receiv].onClick.listen([this, pressed] {
        // The settings in the window may be worth keeping or the user may change his mind.
        editor::Go go;
        events_.beforeUserRead.notify(go);
        if (go.heldBack)
            return;
        pressed("Command_receiv");
        readRequest(editor::ReadCause::User);
    });
    w_[form1::Command_send].onClick.listen([this, pressed] {
        // A write the request refuses anyway is not asked about.
        if (w_.holds_configuration) {
            editor::Go go;
            events_.beforeWriteRequest.notify(go);
            if (go.heldBack)
                return;
        }
        pressed("Command_send");
        writeRequest();
    });
    w_[form1::Command_set_time].onClick.listen([this, pressed] {
        pressed("Command_set_time");
        setClockRequest();
    });
    w_.help[form_help::Command1].onClick.listen([this] { w_.help.hide(); });
}

void RequestButtons::unlock()
{
    // With the link up, the working controls come back; without it, unlockWithoutLink is used
    // instead.
    session_.awaiting.reset();
    if (session_.link_up)
        w_.enableWorkingControls();
    else
        w_.unlockWithoutLink();
}

void RequestButtons::readRequest(editor::ReadCause cause)
{
    editor::MainWindow& w = w_;
    // The cause is kept for applyDump, which reports it along with the result.
    readCause_ = cause;
    // The read runs from here: what the window shows meanwhile is no configuration.
    session_.awaiting = Request::Read;
    session_.link_ok = false;
    // The fields emptied below are refilled only by a dump applied without error.
    w.holds_configuration = false;
    emptyField(w, "Text_file_name");
    emptyField(w, "Label_ok");
    // There are eight of each: the short texts are emptied, the ring and SMS checks cleared, and
    // the SMS combos set back to their first entry.
    for (int i = 1; i <= 8; ++i)
        emptyField(w, "Text_short" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) {
        w[form1::Check_ringN(i)].setValue(0);
        w[form1::Check_smsN(i)].setValue(0);
        w[form1::Combo_smsN(i)].setListIndex(0);
    }
    for (const char* name : RequestLocked)
        w.button(name).setEnabled(false);
    w[form1::Label_clock].setCaption("");
    w.services.loop.processEvents();

    // The phone fields run from index 0 to 8, nine in all.
    for (int i = 0; i <= 8; ++i)
        emptyField(w, ui::indexed("phone", i));
    for (const char* name : {"Text_charge1", "Text_charge2", "Text_pin"})
        emptyField(w, name);
    w.showFirmware("");
    w.showSerial("");
    w[form1::Check_tone_on].setValue(0);
    // The Text_f_ fields get "0" rather than empty text.
    for (int i = 1; i <= 8; ++i)
        w[form1::Text_f_N(i)].setText("0");
    w.services.loop.processEvents();
    session_.panel.request(Request::Read);
    // awaiting is set again because the processEvents calls above can run a poll cycle whose
    // keep-alive clears it.
    session_.awaiting = Request::Read;
}

void RequestButtons::writeRequest()
{
    editor::MainWindow& w = w_;
    if (!w.holds_configuration) {
        // Leftovers of a failed read (emptied fields, older values) would
        // overwrite the panel's configuration with settings nobody chose.
        w.services.host.messageBox(platform::say(Incomplete),
                                   platform::shownInWindow("Form1", w.form1.design().caption),
                                   platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
        return;
    }
    session_.link_ok = false;
    // The low-battery level is clamped to the supply level before the values go out.
    clampLowBatteryBeforeWrite(w);
    w.showSerial("");
    w.showFirmware("");
    emptyField(w, "Label_ok");
    for (const char* name : RequestLocked)
        w.button(name).setEnabled(false);
    w[form1::Command_send].setBackColor(ui::color::Highlight);
    w[form1::Label_clock].setCaption("");
    w.services.loop.processEvents();
    session_.panel.request(Request::Write);
    session_.awaiting = Request::Write;
}

void RequestButtons::setClockRequest()
{
    editor::MainWindow& w = w_;
    session_.link_ok = false;
    ui::Timer& timeOut = w[form1::Timer_time_out];
    // Setting 0, processing events and then setting 40000 restarts the 40 s time-out from now;
    // only the three request buttons are locked here.
    timeOut.setInterval(0);
    w.services.loop.processEvents();
    timeOut.setInterval(40000);
    for (ui::Handle<ui::Button> control : {form1::Command_receiv, form1::Command_send, form1::Command_set_time})
        w[control].setEnabled(false);
    w[form1::Label_clock].setCaption("");
    w[form1::Label_ok].setCaption("");
    session_.panel.request(Request::SetClock);
    session_.awaiting = Request::SetClock;
}

void RequestButtons::timeOutExpired()
{
    w_[form1::Timer_time_out].setInterval(0);
    w_.services.loop.processEvents();
    // A status frame that came after the request has set link_ok, so the controls are left as they
    // are.
    if (session_.link_ok)
        return;
    unlock();
    w_.services.loop.processEvents();
}

void RequestButtons::helpExpired()
{
    w_[form1::Timer_help].setInterval(0);
    w_.services.loop.processEvents();
    // The help is shown only over the cable, and only while no status frame has set est_shnur.
    if (w_[form1::Check_csd_mode].value() == 0 && !session_.est_shnur) {
        // No panel behind this port (the wrong port is the commonest
        // mistake): the user may choose another and connect again.
        unlockPortControls(w_.form1);
        w_.help.show();
        w_.services.loop.processEvents();
    }
}

}  // namespace configurator::link
