/*
 * Collects the plain-language warnings of the summary. Each helper looks at one area of the
 * settings through SettingsView and appends its sentences to one shared vector. findWarnings calls
 * the helpers in a fixed order, so warnings come out grouped: inputs, owners, numbers, siren, SMS
 * code, outputs, services and contradictions. No helper uses another's output, and each message is
 * built with say and filled in with arg.
 */
#include "platform/say.h"
#include "summary/parts.h"

namespace summary {
namespace {

using platform::say;

// Dialable numbers longer than this many characters get a warning.
constexpr std::size_t kLongestNumber = 13;
// The factory threshold of the external supply (input 8), in tenths of a volt.
constexpr long kFactorySupplyThreshold = 130;
constexpr int kSupplyInput = 8;

void inputWarnings(const SettingsView& s, std::vector<std::string>& out)
{
    // The input that armingInput returns is skipped by both checks below, as is every input that
    // is not in use.
    const int arming = armingInput(s);
    for (int input : SettingsView::inputs()) {
        if (!s.inputHas(input, column::inUse) || input == arming)
            continue;
        // An input watched neither armed nor disarmed gets only this warning; the recipient check
        // is skipped for it.
        if (!s.inputHas(input, column::watchedArmed) && !s.inputHas(input, column::watchedDisarmed)) {
            out.push_back(say("summary", "%1 включён, но не контролируется ни под охраной, ни без охраны.")
                              .arg(s.inputName(input)));
            continue;
        }
        // Warns only when no owner would be called or texted about this input's alarm.
        const AlarmRecipients r = alarmRecipients(s, input);
        if (r.called.empty() && r.texted.empty())
            out.push_back(say("summary", "%1 включён, но о его тревоге не узнает ни один Хозяин с номером: ни "
                                         "звонка, ни SMS.")
                              .arg(s.inputName(input)));
    }
}

void ownerWarnings(const SettingsView& s, std::vector<std::string>& out)
{
    std::vector<int> withoutNumber;
    // Owners with an empty number but a ring or SMS tick are gathered, so one sentence can name
    // them all.
    for (int owner = 1; owner <= kOwnerCount; ++owner)
        if (s.ownerNumber(owner).empty() && (s.ticked(numbered("Check_ring", owner, "Value")) ||
                                             s.ticked(numbered("Check_sms", owner, "Value"))))
            withoutNumber.push_back(owner);
    // One owner gives a singular sentence; owners 2 and 5 together give one plural sentence built
    // with ownerList.
    if (withoutNumber.size() == 1)
        out.push_back(say("summary", "%1 отмечен для звонка или SMS о тревоге, но его номер не задан.")
                          .arg(ownerName(withoutNumber[0])));
    else if (!withoutNumber.empty())
        out.push_back(say("summary", "%1 отмечены для звонка или SMS о тревоге, но их номера не заданы.")
                          .arg(ownerList(withoutNumber)));
}

void numberWarnings(const SettingsView& s, std::vector<std::string>& out)
{
    // Index 0 is the modem number, 1 to 8 are the owners' numbers and 9 is the SMS→e-mail service,
    // as the names chosen below show.
    for (int index = 0; index <= 9; ++index) {
        const std::string number = s.ownerNumber(index);
        if (number.empty())
            continue;
        const std::string whose = index == 0   ? say("summary", "Номер модема (Хозяин-D)").str()
                                  : index == 9 ? say("summary", "Номер службы SMS→e-mail").str()
                                               : say("summary", "Номер Хозяина-%1").arg(index).str();
        // A number that fails isDialString is not also checked for length, so each number yields
        // at most one warning.
        if (!isDialString(number))
            out.push_back(say("summary", "%1 %2 не набирается: в номере только цифры и «+» в начале.")
                              .arg(whose)
                              .arg(quoted(number)));
        else if (number.size() > kLongestNumber)
            out.push_back(
                say("summary", "%1 %2 длиннее %3 знаков.").arg(whose).arg(quoted(number)).arg(kLongestNumber));
    }
}

void sirenWarning(const SettingsView& s, std::vector<std::string>& out)
{
    // Only a siren time of zero can give this warning.
    if (s.number("Form1.Text_len_beep.Text") != 0)
        return;
    std::vector<int> sounding;
    for (int input : SettingsView::inputs())
        if (s.inputHas(input, column::inUse) && s.inputHas(input, column::longSiren))
            sounding.push_back(input);
    if (!sounding.empty())
        out.push_back(say("summary", "Длинный сигнал Сирены включён (%1), но время звучания Сирены 0 с.")
                          .arg(inputList(sounding)));
}

void smsCodeWarning(const SettingsView& s, std::vector<std::string>& out)
{
    const std::string pin = s.text("Form1.Text_pin.Text");
    // When this reads zero, each message adds that commands are taken from any number.
    const bool anyNumber = s.number("Form1.MSFlexGrid_sms_command") == 0;
    // A code that is set and differs from the factory «5j» gives no warning.
    if (pin.empty())
        out.push_back(anyNumber ? say("summary", "Код SMS-команд не задан, а команды принимаются с любого номера.")
                                : say("summary", "Код SMS-команд не задан."));
    else if (pin == "5j")
        out.push_back(anyNumber
                          ? say("summary", "Код SMS-команд заводской («5j»), а команды принимаются с любого номера.")
                          : say("summary", "Код SMS-команд заводской («5j»)."));
}

void outputWarnings(const SettingsView& s, std::vector<std::string>& out)
{
    for (int output = 1; output <= kOutputCount; ++output) {
        const long mode = s.number(numbered("Combo_out", output, "ListIndex"), -1);
        // Mode 7 or 9 with no input ticked in this output's row of the inputs-to-outputs grid
        // gives a warning.
        if ((mode == 7 || mode == 9) && s.inputsIn(rowKey("MSFlexGrid_inputs_to_out", output)).empty())
            out.push_back(say("summary", "%1 работает «при нарушении входа», но ни один вход не отмечен.")
                              .arg(s.outputName(output)));
    }
}

void serviceWarnings(const SettingsView& s, std::vector<std::string>& out)
{
    // Each check pairs a feature that is switched on with its missing address or number.
    if (!s.text("Form1.Text_email.Text").empty() && s.ownerNumber(9).empty())
        out.push_back(say("summary", "Адрес e-mail задан, но номер службы SMS→e-mail пуст: письма не уйдут."));
    if (s.ticked("Form1.Check_gprs.Value") && s.text("Form1.Text_ip.Text").empty())
        out.push_back(say("summary", "Передача через GPRS включена, но адрес сервера не задан."));
    if (s.ticked("Form1.Check_csd_in.Value") && s.ownerNumber(0).empty())
        out.push_back(say("summary", "Входящее CSD-соединение разрешено, но номер модема (Хозяин-D) не задан."));
}

// Settings that contradict each other: one asks for something the other
// switches off.
void contradictionWarnings(const SettingsView& s, std::vector<std::string>& out)
{
    // Only when no e-mail address is set are the temperatures ticked with "v" for mailing
    // gathered. When both are ticked, the list reads «внутренняя температура, внешняя
    // температура».
    if (s.text("Form1.Text_email.Text").empty()) {
        std::vector<std::string> mailed;
        if (s.text("SMS_q_Tgsm") == "v")
            mailed.push_back(say("summary", "внутренняя температура"));
        if (s.text("SMS_q_Tds") == "v")
            mailed.push_back(say("summary", "внешняя температура"));
        std::string list;
        for (const std::string& what : mailed)
            list += (list.empty() ? "" : ", ") + what;
        if (!mailed.empty())
            out.push_back(say("summary", "Письма e-mail отмечены (%1), но адрес e-mail не задан: письма не уйдут.")
                              .arg(list));
    }
    // The factory threshold 130 is 13.0 V. A threshold that differs from it while input 8 is off
    // is flagged and shown through volts().
    const long threshold = s.number("Form1.Text_lev_12v.Text", kFactorySupplyThreshold);
    if (!s.inputHas(kSupplyInput, column::inUse) && threshold != kFactorySupplyThreshold)
        out.push_back(say("summary", "Порог внешнего питания (вход 8) задан: %1, но вход 8 выключен, и порог не "
                                     "действует.")
                          .arg(volts(threshold)));
}

}  // namespace

std::vector<std::string> findWarnings(const SettingsView& s)
{
    // The order of the calls below is the order in which the reader sees the warnings.
    std::vector<std::string> out;
    inputWarnings(s, out);
    ownerWarnings(s, out);
    numberWarnings(s, out);
    sirenWarning(s, out);
    smsCodeWarning(s, out);
    outputWarnings(s, out);
    serviceWarnings(s, out);
    contradictionWarnings(s, out);
    return out;
}

}  // namespace summary
