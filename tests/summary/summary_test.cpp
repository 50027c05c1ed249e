/*
 * Checks summary::summarize, which turns a map of configuration keys and string values into a
 * document of titled sections, each holding headed items of sentences, plus a list of warnings
 * about settings that contradict or leave something out. Each parameterized case starts from the
 * small base configuration, overrides a few keys with with(), and looks for one exact sentence
 * under a heading or one exact warning. Further tests cover an empty configuration, the optional
 * panel facts section, the factory configuration loaded through the configurator's file window,
 * and the plain-text and HTML renderings with their escaping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "configurator/app/file_window.h"
#include "configurator/app/settings_diff.h"
#include "fixtures_dir.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "platform/virtual_event_loop.h"
#include "summary/summary.h"

namespace summary_test {

using image::SettingValues;

// This prefix is shared by the per-input columns of one grid. A value there is a bit mask over
// inputs with input n on bit n−1, so the cases' 129 marks inputs 1 and 8, and 5 marks inputs 1 and
// 3.
const std::string P = "Form1.MSFlexGrid_inputs_properties.Col = ";

// A small configuration: owner 1 with a number, hearing of input 1 by a
// short call and a short SMS; input 1 in use, watched armed, opening
// contact, filter 200 ms; no siren; a code of its own.
SettingValues base()
{
    // All values are strings as the configurator stores them. Text_f_1 of 20 is told as 200 ms. A
    // value of 1 in the z_o row for input 1 means owner 1 alone hears of it; changing it to 2
    // points at owner 2, who has no number and so calls nobody.
    return {
        {"Form1.phone(1).Text", "+380671234567"},
        {"Form1.Check_ring1.Value", "1"},
        {"Form1.Check_sms1.Value", "1"},
        {"Form1.Combo_sms1.ListIndex", "1"},
        {"Form1.MSFlexGrid_z_o.Row = 1", "1"},
        {"Form1.Text_z(0).Text", "Dver"},
        {"Form1.Text_short1.Text", "DVERI"},
        {"Form1.Check_zero1.ListIndex", "0"},
        {"Form1.Text_f_1.Text", "20"},
        {P + "monitor_total_col", "1"},
        {P + "short_call_col", "1"},
        {P + "sms_zones_col", "1"},
        {P + "monitor_v_oxr_col", "1"},
        {"Form1.Text_pin.Text", "Q7"},
        {"Form1.Text_len_beep.Text", "60"},
        {"Form1.Combo_out1.ListIndex", "1"},
        {"Form1.Combo_out2.ListIndex", "1"},
        {"Form1.Combo_out3.ListIndex", "1"},
    };
}

// The base is taken by value, so every case starts from a fresh copy. Each change overrides or
// adds its key, and a change to an empty string keeps the key with an empty value rather than
// removing it.
SettingValues with(SettingValues values, const SettingValues& changes)
{
    for (const auto& [key, value] : changes)
        values[key] = value;
    return values;
}

// The sentences told under a heading (all headings when it is empty).
std::vector<std::string> sentencesUnder(const summary::Document& d, const std::string& heading)
{
    // Gathers sentences in section order and then item order, keeping duplicates; an empty heading
    // matches every item.
    std::vector<std::string> found;
    for (const auto& section : d.sections)
        for (const auto& item : section.items)
            if (heading.empty() || item.heading == heading)
                found.insert(found.end(), item.sentences.begin(), item.sentences.end());
    return found;
}

// Only a whole sentence matches exactly; a sentence that merely contains the line does not count.
bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Puts one sentence per line, indented two spaces, for failure messages.
std::string listed(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += "  " + l + "\n";
    return out;
}

// what names the case in failure output; heading must equal an item's heading exactly, or be empty
// to search every item.
struct SentenceCase {
    const char* what;
    SettingValues changes;
    std::string heading;
    std::string sentence;
};

// Each SentenceCase listed in the instantiation below becomes its own test.
class Sentences : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(Sentences, AreToldUnderTheirHeading)
{
    const SentenceCase& c = GetParam();
    // The summary is built from the base with this case's changes applied, and then narrowed to
    // the case's heading.
    const auto told = sentencesUnder(summary::summarize(with(base(), c.changes)), c.heading);
    // On failure, everything told under that heading is printed, so a near-miss in wording shows
    // beside the expected sentence.
    EXPECT_TRUE(has(told, c.sentence)) << c.what << ": expected under " << c.heading << "\n  " << c.sentence
                                       << "\ntold:\n" << listed(told);
}

// The scales follow from the expected sentences: Text_lev_12v of 115 reads 11.5 V and Text_f_8 of
// 255 reads 2550 ms. Text_status_timeout counts tens of minutes, so 6 gives 1 h and 25 gives 4 h
// 10 min. Owner masks use one bit per owner, so 6 means owners 2 and 3, and 3 means owners 1 and
// 2. Text_z(n) names input n+1, while Text_z(9) names output 2. Tests are named by index because
// the descriptions hold spaces, which test names may not contain.
INSTANTIATE_TEST_SUITE_P(
    Summary, Sentences,
    ::testing::Values(
        // Input types and thresholds.
        SentenceCase{"opening contact", {}, "Вход 1 «Dver»",
                     "Срабатывает при размыкании контакта (обрыв «минуса»); фильтр 200 мс."},
        SentenceCase{"closing contact and any change",
                     {{"Form1.Check_zero1.ListIndex", "1"}, {P + "change_col", "1"}},
                     "Вход 1 «Dver»",
                     "Срабатывает при замыкании контакта (появление «минуса»), а также при любом изменении "
                     "состояния; фильтр 200 мс."},
        SentenceCase{"supply input below its threshold",
                     {{P + "monitor_total_col", "129"}, {"Form1.Check_zero8.ListIndex", "1"},
                      {"Form1.Text_lev_12v.Text", "115"}, {"Form1.Text_f_8.Text", "255"},
                      {"Form1.Text_z(7).Text", "ExtP"}},
                     "Вход 8 «ExtP»", "Срабатывает, когда внешнее питание падает ниже 11.5 В; фильтр 2550 мс."},
        SentenceCase{"armed and disarmed", {{P + "monitor_ne_oxr_col", "1"}}, "Вход 1 «Dver»",
                     "Поднимает тревогу и под охраной, и без охраны."},
        SentenceCase{"disarmed only", {{P + "monitor_v_oxr_col", "0"}, {P + "monitor_ne_oxr_col", "1"}},
                     "Вход 1 «Dver»", "Поднимает тревогу только без охраны."},
        // Delays.
        SentenceCase{"alarm delay in minutes",
                     {{P + "time_out_col", "1"}, {"Form1.Text_Len_alarm_delay.Text", "5"},
                      {"Form1.Combo_del_alarm.ListIndex", "1"}},
                     "Вход 1 «Dver»", "Тревога с задержкой 5 мин."},
        SentenceCase{"arming delay of the arming input",
                     {{P + "input_oxr_col", "1"}, {P + "time_out_col", "1"},
                      {"Form1.Text_Len_Oxrana_delay.Text", "45"}, {"Form1.Combo_del_oxrana.ListIndex", "0"}},
                     "Входом охраны", "Постановка с задержкой 45 с."},
        // Owner marks.
        SentenceCase{"short call to the owner", {}, "Вход 1 «Dver»", "Короткий звонок о тревоге: Хозяин-1."},
        SentenceCase{"long call", {{P + "short_call_col", "0"}, {P + "long_call_col", "1"}}, "Вход 1 «Dver»",
                     "Длинный звонок о тревоге: Хозяин-1."},
        SentenceCase{"an owner not hearing of the input calls nobody", {{"Form1.MSFlexGrid_z_o.Row = 1", "2"}},
                     "Вход 1 «Dver»", "Короткий звонок о тревоге: никто."},
        SentenceCase{"full SMS with the short text", {{"Form1.Combo_sms1.ListIndex", "0"}}, "Вход 1 «Dver»",
                     "SMS о тревоге: Хозяин-1 (полная); текст краткой SMS «DVERI»."},
        SentenceCase{"owner without a number is never called",
                     {{"Form1.phone(2).Text", ""}, {"Form1.Check_ring2.Value", "1"},
                      {"Form1.MSFlexGrid_z_o.Row = 2", "1"}},
                     "",
                     "Хозяин-2, Хозяин-3, Хозяин-4, Хозяин-5, Хозяин-6, Хозяин-7, Хозяин-8: номера не заданы, "
                     "прибор им не звонит и не пишет."},
        SentenceCase{"owner's inputs by call", {}, "Хозяин-1", "Звонок о тревоге: вход 1."},
        SentenceCase{"owner's call arms and conferences",
                     {{"Form1.MSFlexGrid_owner_call.Col = 0", "1"}, {"Form1.MSFlexGrid_owner_call.Col = 1", "1"},
                      {"Form1.Text_charge1.Text", "433"}},
                     "Хозяин-1",
                     "Когда он звонит: прибор сам поднимает трубку (прослушивание, DTMF-команды); конференция со "
                     "служебным номером 433."},
        SentenceCase{"SMS commands only from marked owners", {{"Form1.MSFlexGrid_sms_command", "6"}}, "SMS-команды",
                     "SMS-команды с кодом «Q7» прибор принимает только от: Хозяин-2, Хозяин-3."},
        // Siren and outputs driven by the input.
        SentenceCase{"long siren", {{P + "long_beep_col", "1"}, {"Form1.Text_len_beep.Text", "90"}},
                     "Вход 1 «Dver»", "Сирена: длинный сигнал, 90 с."},
        SentenceCase{"output pulses on the input",
                     {{"Form1.Combo_out2.ListIndex", "9"}, {"Form1.MSFlexGrid_inputs_to_out.Row = 2", "1"},
                      {"Form1.Text_pusle_out2.Text", "3"}, {"Form1.Text_z(9).Text", "Zamk"}},
                     "Вход 1 «Dver»", "Выход 2 «Zamk» выдаёт импульс 3 с."},
        // Each family of output modes.
        SentenceCase{"siren output", {{"Form1.Combo_out1.ListIndex", "0"}}, "Выход 1", "Работает как Сирена."},
        SentenceCase{"user output switched on at power-up",
                     {{"Form1.Combo_out1.ListIndex", "2"}, {"Form1.Check_state_out1.Value", "1"},
                      {"Form1.MSFlexGrid_owner_call.Col = 3", "1"}},
                     "Выход 1", "При включении прибора выход сразу включается."},
        SentenceCase{"user output switched by a call",
                     {{"Form1.Combo_out1.ListIndex", "2"}, {"Form1.MSFlexGrid_owner_call.Col = 3", "1"}},
                     "Выход 1",
                     "Пользовательский: включается и выключается SMS- и DTMF-командами и звонком Хозяина (звонком "
                     "переключают: Хозяин-1)."},
        SentenceCase{"pulse by command", {{"Form1.Combo_out3.ListIndex", "3"}, {"Form1.Text_pusle_out3.Text", "5"}},
                     "Выход 3", "Выдаёт импульс 5 с по SMS- или DTMF-команде."},
        SentenceCase{"on while armed", {{"Form1.Combo_out1.ListIndex", "6"}}, "Выход 1",
                     "Включён, пока прибор на охране; без охраны выключен."},
        SentenceCase{"on while inputs are violated",
                     {{"Form1.Combo_out1.ListIndex", "7"}, {"Form1.MSFlexGrid_inputs_to_out.Row = 1", "129"}},
                     "Выход 1", "Включён, пока нарушен любой из отмеченных входов (входы 1 и 8)."},
        SentenceCase{"pulse on arming", {{"Form1.Combo_out1.ListIndex", "11"}, {"Form1.Text_pusle_out1.Text", "2"}},
                     "Выход 1", "Выдаёт импульс 2 с при постановке на охрану."},
        SentenceCase{"internal thermostat",
                     {{"Form1.Combo_out1.ListIndex", "12"}, {"Form1.Text_Tmin.Text", "+5"},
                      {"Form1.Text_Tmax.Text", "+25"}},
                     "Выход 1", "Термостат по внутренней температуре: включается ниже +5 °C, выключается выше +25 °C."},
        SentenceCase{"external thermostat", {{"Form1.Combo_out1.ListIndex", "14"}, {"Form1.Text_Tds.Text", "22"}},
                     "Выход 1", "Термостат по внешней температуре: включается ниже 22 °C, выключается выше 22 °C."},
        SentenceCase{"on during a voice call",
                     {{"Form1.Combo_out1.ListIndex", "15"}, {"Form1.MSFlexGrid_active_unch", "3"}}, "Выход 1",
                     "Включён во время голосового соединения с Хозяевами: Хозяин-1, Хозяин-2."},
        SentenceCase{"inverted output", {{"Form1.Check_invert_out1.Value", "1"}}, "Выход 1", "Сигнал инвертирован."},
        // Arming ways.
        SentenceCase{"arming input and its notices",
                     {{P + "input_oxr_col", "4"}, {P + "monitor_total_col", "5"}, {"Form1.Text_z(2).Text", "Klju"},
                      {"Form1.MSFlexGrid_input_oxr.Row = 1", "1"}, {"Form1.MSFlexGrid_input_oxr.Row = 2", "2"}},
                     "Входом охраны", "Сообщается звонком: Хозяин-1; SMS: Хозяин-2."},
        SentenceCase{"input watched at arming",
                     {{P + "input_oxr_col", "4"}, {P + "monitor_total_col", "5"}, {P + "monitor_input_oxr_col", "1"}},
                     "Входом охраны", "Пока нарушен вход 1, прибор не встаёт на охрану."},
        SentenceCase{"arming by an owner's call",
                     {{"Form1.MSFlexGrid_owner_call.Col = 2", "2"}, {"Form1.MSFlexGrid_call_to_owner.Row = 2", "3"}},
                     "Звонком Хозяина",
                     "Хозяин-2 ставит и снимает звонком; сообщается звонком: Хозяин-1, Хозяин-2; SMS: никто."},
        SentenceCase{"arming by DTMF", {{"Form1.MSFlexGrid_dtmf_oxr.Row = 2", "1"}}, "DTMF-командой",
                     "Сообщается звонком: никто; SMS: Хозяин-1."},
        SentenceCase{"automatic arming", {{"Form1.Combo_auto_oxrana_on.ListIndex", "8"}}, "Автопостановка",
                     "Каждый день в 07 часов по часам прибора, с SMS Хозяину-1."},
        SentenceCase{"arming notices",
                     {{"Form1.Check_oxr_on_call.Value", "1"}, {"Form1.Combo_oxr_on_long.ListIndex", "1"},
                      {"Form1.Check_oxr_on_sms.Value", "0"}},
                     "Уведомления о постановке и снятии", "При постановке на охрану: длинный звонок, без SMS."},
        // Temperatures, supply, reports, links.
        SentenceCase{"internal temperature notices",
                     {{"Form1.Text_Tmin.Text", "-30"}, {"Form1.Text_Tmax.Text", "+80"},
                      {"Form1.MSFlexGrid_temperature.Row = 1", "1"}, {"SMS_q_Tgsm", "v"}},
                     "Внутренняя температура", "При выходе за пределы SMS: Хозяин-1; e-mail: да."},
        SentenceCase{"low battery", {{"Form1.Text_lev_low_batt.Text", "110"}}, "Питание",
                     "Аккумулятор ниже 11.0 В: одна SMS «BATTERY LOW» Хозяину-1."},
        SentenceCase{"periodic SMS", {{"Form1.Text_status_timeout.Text", "6"}}, "Периодическая SMS и баланс",
                     "Периодическая SMS Хозяину-1 примерно каждые 1 ч."},
        SentenceCase{"periodic SMS, hours and minutes", {{"Form1.Text_status_timeout.Text", "25"}},
                     "Периодическая SMS и баланс", "Периодическая SMS Хозяину-1 примерно каждые 4 ч 10 мин."},
        SentenceCase{"balance check", {{"Form1.Text_balance.Text", "20"}}, "Периодическая SMS и баланс",
                     "Баланс SIM-карты проверяется ежедневно в 12 часов по часам прибора; ниже 20 — SMS Хозяину-1 и "
                     "e-mail."},
        SentenceCase{"GPRS server",
                     {{"Form1.Check_gprs.Value", "1"}, {"Form1.Text_ip.Text", "192.0.2.10"},
                      {"Form1.Text_port.Text", "80"}, {"Form1.Text_apn_sim1.Text", "internet"}},
                     "GPRS", "Сервер 192.0.2.10, порт 80, точка доступа «internet»."},
        SentenceCase{"GPRS off", {}, "GPRS", "Передача на веб-сервер выключена."},
        SentenceCase{"CSD allowed", {{"Form1.phone(0).Text", "+380501112233"}, {"Form1.Check_csd_in.Value", "1"}},
                     "CSD", "Входящее CSD-соединение с него разрешено."}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The case passes when the exact text is among the warnings in any position, or, for an empty
// text, when there are none.
struct WarningCase {
    const char* what;
    SettingValues changes;
    std::string warning;  // empty: no warning at all
};

class Warnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(Warnings, FollowFromTheSettings)
{
    const WarningCase& c = GetParam();
    // Only the warnings are checked here; the sections are ignored.
    const auto warnings = summary::summarize(with(base(), c.changes)).warnings;
    // An empty expectation is strict: any warning fails the case, which is how the base
    // configuration is shown to draw none.
    if (c.warning.empty())
        EXPECT_TRUE(warnings.empty()) << c.what << ":\n" << listed(warnings);
    else
        EXPECT_TRUE(has(warnings, c.warning)) << c.what << ": expected\n  " << c.warning << "\ngot:\n"
                                              << listed(warnings);
}

// Each case either breaks one thing in the base or shows a setting that draws no warning. The
// arming input notifies nobody by design, and a supply threshold of 130 with input 8 off passes
// while 110 does not. phone(0) is the modem number and phone(9) the SMS-to-e-mail service number.
// The long number has 14 characters against a limit of 13. When commands come from owner 1 alone
// (mask 1), the factory-code warning ends after the code, unlike the factory file's, which adds a
// clause about any number.
INSTANTIATE_TEST_SUITE_P(
    Summary, Warnings,
    ::testing::Values(
        WarningCase{"a sound configuration", {}, ""},
        WarningCase{"input in use that notifies nobody", {{"Form1.MSFlexGrid_z_o.Row = 1", "0"}},
                    "Вход 1 «Dver» включён, но о его тревоге не узнает ни один Хозяин с номером: ни звонка, ни SMS."},
        WarningCase{"input whose only owner has no number", {{"Form1.phone(1).Text", ""}},
                    "Вход 1 «Dver» включён, но о его тревоге не узнает ни один Хозяин с номером: ни звонка, ни SMS."},
        WarningCase{"input watched neither armed nor disarmed", {{P + "monitor_v_oxr_col", "0"}},
                    "Вход 1 «Dver» включён, но не контролируется ни под охраной, ни без охраны."},
        WarningCase{"the arming input notifies nobody by design",
                    {{P + "input_oxr_col", "1"}, {P + "short_call_col", "0"}, {P + "sms_zones_col", "0"}}, ""},
        WarningCase{"owner ticked for calls without a number", {{"Form1.Check_ring3.Value", "1"}},
                    "Хозяин-3 отмечен для звонка или SMS о тревоге, но его номер не задан."},
        WarningCase{"owners ticked for SMS without numbers",
                    {{"Form1.Check_sms2.Value", "1"}, {"Form1.Check_sms4.Value", "1"}},
                    "Хозяин-2, Хозяин-4 отмечены для звонка или SMS о тревоге, но их номера не заданы."},
        WarningCase{"number that is no dial string", {{"Form1.phone(2).Text", "067-123"}},
                    "Номер Хозяина-2 «067-123» не набирается: в номере только цифры и «+» в начале."},
        WarningCase{"a lone plus", {{"Form1.phone(9).Text", "+"}},
                    "Номер службы SMS→e-mail «+» не набирается: в номере только цифры и «+» в начале."},
        WarningCase{"number too long", {{"Form1.phone(0).Text", "+3806712345678"}},
                    "Номер модема (Хозяин-D) «+3806712345678» длиннее 13 знаков."},
        WarningCase{"siren with no sounding time", {{P + "long_beep_col", "1"}, {"Form1.Text_len_beep.Text", "0"}},
                    "Длинный сигнал Сирены включён (вход 1), но время звучания Сирены 0 с."},
        WarningCase{"empty SMS code", {{"Form1.Text_pin.Text", ""}},
                    "Код SMS-команд не задан, а команды принимаются с любого номера."},
        WarningCase{"factory SMS code, commands from owner 1 only",
                    {{"Form1.Text_pin.Text", "5j"}, {"Form1.MSFlexGrid_sms_command", "1"}},
                    "Код SMS-команд заводской («5j»)."},
        WarningCase{"output driven by no input", {{"Form1.Combo_out2.ListIndex", "7"}},
                    "Выход 2 работает «при нарушении входа», но ни один вход не отмечен."},
        WarningCase{"e-mail without the service number", {{"Form1.Text_email.Text", "a@example.org"}},
                    "Адрес e-mail задан, но номер службы SMS→e-mail пуст: письма не уйдут."},
        WarningCase{"CSD allowed without a modem number", {{"Form1.Check_csd_in.Value", "1"}},
                    "Входящее CSD-соединение разрешено, но номер модема (Хозяин-D) не задан."},
        WarningCase{"e-mail ticked with no address", {{"SMS_q_Tgsm", "v"}, {"SMS_q_Tds", "v"}},
                    "Письма e-mail отмечены (внутренняя температура, внешняя температура), но адрес e-mail не "
                    "задан: письма не уйдут."},
        WarningCase{"e-mail ticked for one sensor with no address", {{"SMS_q_Tds", "v"}, {"Form1.Text_email.Text", ""}},
                    "Письма e-mail отмечены (внешняя температура), но адрес e-mail не задан: письма не уйдут."},
        WarningCase{"the factory supply threshold with input 8 off", {{"Form1.Text_lev_12v.Text", "130"}}, ""},
        WarningCase{"a supply threshold set while input 8 is off", {{"Form1.Text_lev_12v.Text", "110"}},
                    "Порог внешнего питания (вход 8) задан: 11.0 В, но вход 8 выключен, и порог не действует."}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A contradiction is told only while it is one.
TEST(Summary, NoContradictionOnceTheAddressIsGivenOrInput8IsOn)
{
    // Each missing piece gets its counterpart: the address and the service number for the ticked
    // temperature letter, and input 8 switched on (mask 129) for the 110 threshold.
    const auto warnings = summary::summarize(with(base(), {{"SMS_q_Tgsm", "v"},
                                                           {"Form1.Text_email.Text", "a@example.org"},
                                                           {"Form1.phone(9).Text", "+380670000000"},
                                                           {"Form1.Text_lev_12v.Text", "110"},
                                                           {P + "monitor_total_col", "129"}}))
                              .warnings;
    // Every warning is searched for both key phrases, so a warning of either kind fails however
    // the rest of it is worded.
    for (const std::string& w : warnings) {
        EXPECT_EQ(w.find("адрес e-mail не задан"), std::string::npos) << w;
        EXPECT_EQ(w.find("Порог внешнего питания"), std::string::npos) << w;
    }
}

TEST(Summary, AnEmptyConfigurationSaysThatNothingIsWatched)
{
    // With no keys at all, the summary still covers inputs, owners and outputs: nothing in use,
    // all eight owners without numbers, and output 1 with no mode.
    const summary::Document d = summary::summarize({});
    EXPECT_TRUE(has(sentencesUnder(d, ""), "Ни один вход не включён: прибор не следит ни за одним входом."));
    EXPECT_TRUE(has(sentencesUnder(d, ""), "Хозяин-1, Хозяин-2, Хозяин-3, Хозяин-4, Хозяин-5, Хозяин-6, Хозяин-7, "
                                           "Хозяин-8: номера не заданы, прибор им не звонит и не пишет."));
    EXPECT_TRUE(has(sentencesUnder(d, "Выход 1"), "Режим не задан."));
    // The empty SMS code is then the only warning: inputs that are off and owners who are not
    // ticked draw none.
    EXPECT_EQ(d.warnings, std::vector<std::string>{"Код SMS-команд не задан, а команды принимаются с любого номера."});
}

TEST(Summary, ThePanelsFactsComeFirstWhenGiven)
{
    // Passing PanelFacts adds a leading section titled «Прибор» that holds the serial number;
    // without facts the first section is a different one.
    const summary::Document d = summary::summarize(base(), summary::PanelFacts{"000123", "v4.7", "13.12.2026 08:15"});
    ASSERT_FALSE(d.sections.empty());
    EXPECT_EQ(d.sections.front().title, "Прибор");
    EXPECT_TRUE(has(sentencesUnder(d, ""), "Серийный номер: 000123."));
    EXPECT_NE(summary::summarize(base()).sections.front().title, "Прибор");
}

// The factory configuration as the window loads it from its file.
SettingValues factorySettings()
{
    // Loads the fixture through the configurator's own file window, using a virtual loop, a fixed
    // clock and a fixed regional object, and returns the settings the window then holds. The
    // summary therefore sees what loading the file yields.
    platform::VirtualEventLoop loop;
    platform::FixedClock clock;
    platform::FixedRegional regional{"."};
    configurator::app::FileWindow file(loop, clock, regional);
    file.load((std::filesystem::path(TEST_FIXTURES_DIR) / "factory.cfq").string());
    return configurator::app::settingValues(file.window());
}

TEST(Summary, TheFactorySettingsWarnOfMissingNumbersAndTheFactoryCode)
{
    // The factory file ticks owners and e-mail letters while leaving every owner number and the
    // address empty, so several warnings follow.
    const summary::Document d = summary::summarize(factorySettings());
    const std::vector<std::string> expected{
        "Вход 1 «Dver» включён, но о его тревоге не узнает ни один Хозяин с номером: ни звонка, ни SMS.",
        "Вход 2 «Okno» включён, но о его тревоге не узнает ни один Хозяин с номером: ни звонка, ни SMS.",
        "Вход 4 «Zon4» включён, но о его тревоге не узнает ни один Хозяин с номером: ни звонка, ни SMS.",
        "Хозяин-1, Хозяин-2, Хозяин-3, Хозяин-4, Хозяин-5, Хозяин-6, Хозяин-7, Хозяин-8 отмечены для звонка или "
        "SMS о тревоге, но их номера не заданы.",
        "Код SMS-команд заводской («5j»), а команды принимаются с любого номера.",
        "Письма e-mail отмечены (внутренняя температура, внешняя температура), но адрес e-mail не задан: письма "
        "не уйдут.",
    };
    // The whole list is compared, so both the order of the warnings and the absence of any other
    // warning are checked.
    EXPECT_EQ(d.warnings, expected) << listed(d.warnings);
    const auto told = sentencesUnder(d, "");
    // Spot checks of the factory configuration's sentences, searched under every heading.
    for (const char* sentence : {
             "Вход охраны: каждое изменение его состояния ставит прибор на охрану или снимает с неё.",
             "Постановка без задержки.",
             "Выключен вход 8.",
             "Сирена: длинный сигнал, 60 с.",
             "Внешний светодиод: повторяет светодиод прибора.",
             "Сообщается звонком: Хозяин-1; SMS: никто.",
             "Передача на веб-сервер выключена.",
         })
        EXPECT_TRUE(has(told, sentence)) << sentence << "\ntold:\n" << listed(told);
}

TEST(Summary, TextAndHtmlCarryEveryWarningAndSentenceEscaped)
{
    // The short-text value carries < and &, the two characters the HTML form must escape.
    const summary::Document d = summary::summarize(with(base(), {{"Form1.Text_short1.Text", "A<B&C"}}));
    const std::string text = summary::toText(d);
    const std::string html = summary::toHtml(d);
    // With no warnings, the text form still prints its check heading, followed by a note that
    // there are none.
    EXPECT_NE(text.find("Проверьте: замечаний нет."), std::string::npos) << text;
    // In the text form an item heading is indented two spaces and each of its sentences four.
    EXPECT_NE(text.find("  Вход 1 «Dver»\n    Срабатывает при размыкании"), std::string::npos) << text;
    EXPECT_NE(text.find("«A<B&C»"), std::string::npos);
    // HTML escapes the value while the text form keeps it as given, and no raw < from the value
    // may remain in the HTML.
    EXPECT_NE(html.find("«A&lt;B&amp;C»"), std::string::npos);
    EXPECT_EQ(html.find("A<B"), std::string::npos);

    const summary::Document warned = summary::summarize(with(base(), {{"Form1.Text_pin.Text", ""}}));
    // In the text form a warning sits under the check heading behind "! ", and in HTML it is a
    // list item.
    EXPECT_NE(summary::toText(warned).find("Проверьте:\n  ! Код SMS-команд не задан"), std::string::npos);
    EXPECT_NE(summary::toHtml(warned).find("<li>Код SMS-команд не задан"), std::string::npos);
}

}  // namespace summary_test
