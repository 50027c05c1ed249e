#include "summary/parts.h"

namespace summary {
namespace {

std::string yesNo(bool yes) { return yes ? "да" : "нет"; }

// "40 мин", "2 ч", "2 ч 10 мин".
std::string minutesText(long minutes)
{
    if (minutes < 60)
        return std::to_string(minutes) + " мин";
    return std::to_string(minutes / 60) + " ч" + (minutes % 60 ? " " + std::to_string(minutes % 60) + " мин" : "");
}

Item temperatureItem(const SettingsView& s, const std::string& heading, const std::string& stem, int row,
                     const std::string& emailCell)
{
    Item item{heading, {}};
    item.sentences.push_back("Допустимо от " + s.text("Form1.Text_" + stem + "Tmin.Text") + " до " +
                             s.text("Form1.Text_" + stem + "Tmax.Text") + " °C; фильтр около " +
                             std::to_string(s.number("Form1.Text_" + stem + "Tfiltr.Text") * 5) + " с.");
    item.sentences.push_back("При выходе за пределы SMS: " +
                             ownerList(s.ownersIn(rowKey("MSFlexGrid_temperature", row))) +
                             "; e-mail: " + yesNo(s.text(emailCell) == "v") + ".");
    return item;
}

Item supplyItem(const SettingsView& s)
{
    Item item{"Питание", {}};
    item.sentences.push_back("Порог внешнего питания (вход 8) " + volts(s.number("Form1.Text_lev_12v.Text")) + ".");
    item.sentences.push_back("Аккумулятор ниже " + volts(s.number("Form1.Text_lev_low_batt.Text")) +
                             ": одна SMS «BATTERY LOW» Хозяину-1.");
    if (s.ticked("Form1.Check_start_sms.Value"))
        item.sentences.push_back("При включении и перезапуске прибора — SMS Хозяину-1.");
    if (s.ticked("Form1.Check_beep_bez_gsm.Value"))
        item.sentences.push_back("Под охраной при потере GSM-сети — три коротких сигнала Сирены.");
    const long sleep = s.number("Form1.Text_power_save.Text");
    if (sleep == 255)
        item.sentences.push_back("Режим «Невидимый»: GSM-модуль выключен, прибор выходит на связь только по "
                                 "событиям.");
    else if (sleep > 0)
        item.sentences.push_back("Режим «Невидимый»: GSM-модуль выключен, прибор выходит на связь каждые " +
                                 std::to_string(sleep) + " ч и по событиям.");
    return item;
}

Item reportsItem(const SettingsView& s)
{
    Item item{"Периодическая SMS и баланс", {}};
    const long period = s.number("Form1.Text_status_timeout.Text");
    item.sentences.push_back(period == 0 ? std::string("Периодической SMS нет.")
                                         : "Периодическая SMS Хозяину-1 примерно каждые " +
                                               minutesText(period * 10) + ".");
    const long balance = s.number("Form1.Text_balance.Text");
    item.sentences.push_back(balance == 0
                                 ? std::string("Баланс SIM-карты не проверяется.")
                                 : "Баланс SIM-карты проверяется ежедневно в 12 часов по часам прибора; ниже " +
                                       std::to_string(balance) + " — SMS Хозяину-1 и e-mail.");
    const std::string ussd = s.text("Form1.Text_charge2.Text");
    if (!ussd.empty())
        item.sentences.push_back("Запрос баланса " + ussd + " (также DTMF-командой *809, ответ SMS).");
    return item;
}

Item emailItem(const SettingsView& s)
{
    Item item{"E-mail", {}};
    const std::string address = s.text("Form1.Text_email.Text");
    if (address.empty()) {
        item.sentences.push_back("Адрес e-mail не задан.");
        return item;
    }
    const std::string service = s.ownerNumber(9);
    item.sentences.push_back("Сообщения о тревоге, балансе и температуре уходят на " + address + " через номер " +
                             (service.empty() ? std::string("(не задан)") : service) + ".");
    const std::string topic = s.text("Form1.Text_topic.Text");
    if (!topic.empty())
        item.sentences.push_back("Тема письма " + quoted(topic) + ".");
    return item;
}

Item cycleItem(const SettingsView& s)
{
    Item item{"Оповещение", {}};
    auto& out = item.sentences;
    if (s.ticked("Form1.Check_full_circle.Value"))
        out.push_back("Всегда полный цикл: все отмеченные Хозяева по очереди, затем e-mail.");
    else
        out.push_back(s.ticked("Form1.Check_busy_on.Value")
                          ? "Цикл кончается, когда Хозяин ответит или сбросит звонок («отбой»); после отбоя — минута "
                            "паузы для входящего звонка."
                          : "Цикл кончается, когда Хозяин ответит.");
    out.push_back(s.ticked("Form1.Check_tone_on.Value") ? "Ответившему звучат тональные сигналы сработавшего входа."
                                                        : "Тональных сигналов при ответе нет.");
    if (s.ticked("Form1.Check_beep_auto_off.Value"))
        out.push_back("Сирена выключается, когда Хозяин ответит на звонок о тревоге.");
    if (s.ticked("Form1.Check_bez_call.Value"))
        out.push_back("Выполнение SMS-команды прибор звонком не подтверждает.");
    if (s.ticked("Form1.Check_clock_off.Value"))
        out.push_back("Время в SMS не указывается.");
    static const char* const gains[] = {"низкая", "средняя", "высокая"};
    const long mic = s.number("Form1.Combo_mic.ListIndex", -1);
    if (mic >= 0 && mic <= 2)
        out.push_back(std::string("Чувствительность микрофона ") + gains[mic] + ".");
    return item;
}

}  // namespace

Section monitoringSection(const SettingsView& s)
{
    Section section{"Температура, питание, сообщения", {}};
    section.items.push_back(temperatureItem(s, "Внутренняя температура", "", 1, "SMS_q_Tgsm"));
    section.items.push_back(temperatureItem(s, "Внешний датчик температуры", "DS_", 2, "SMS_q_Tds"));
    section.items.push_back(supplyItem(s));
    section.items.push_back(reportsItem(s));
    section.items.push_back(emailItem(s));
    section.items.push_back(cycleItem(s));
    return section;
}

Section linksSection(const SettingsView& s)
{
    Section section{"Связь: GPRS и CSD", {}};
    Item gprs{"GPRS", {}};
    if (!s.ticked("Form1.Check_gprs.Value")) {
        gprs.sentences.push_back("Передача на веб-сервер выключена.");
    } else {
        gprs.sentences.push_back("Сервер " + s.text("Form1.Text_ip.Text") + ", порт " + s.text("Form1.Text_port.Text") +
                                 ", точка доступа " + quoted(s.text("Form1.Text_apn_sim1.Text")) + ".");
        const long period = s.number("Form1.Text_gprs_period.Text");
        gprs.sentences.push_back(period == 0 ? std::string("Периодической передачи нет.")
                                             : "Данные передаются примерно каждые " + std::to_string(period) +
                                                   " мин.");
        std::vector<std::string> what;
        if (s.ticked("Form1.Check_alarm_gprs.Value"))
            what.push_back("тревоги");
        if (s.ticked("Form1.Check_oxrana_gprs.Value"))
            what.push_back("постановка и снятие");
        if (s.ticked("Form1.Check_gprs_balance.Value"))
            what.push_back("баланс SIM-карты");
        std::string list;
        for (const std::string& w : what)
            list += (list.empty() ? "" : ", ") + w;
        gprs.sentences.push_back("Передаются: " + (list.empty() ? std::string("только периодические данные") : list) +
                                 ".");
        if (s.ticked("Form1.Check_gprs_clock.Value"))
            gprs.sentences.push_back("Часы прибора сверяются с веб-сервером.");
    }
    section.items.push_back(gprs);
    Item csd{"CSD", {}};
    const std::string modem = s.ownerNumber(0);
    csd.sentences.push_back("Номер модема (Хозяин-D): " + (modem.empty() ? std::string("не задан") : modem) + ".");
    csd.sentences.push_back(s.ticked("Form1.Check_csd_in.Value") ? "Входящее CSD-соединение с него разрешено."
                                                                  : "Входящие CSD-соединения прибор отклоняет.");
    section.items.push_back(csd);
    return section;
}

Section panelSection(const PanelFacts& facts)
{
    Section section{"Прибор", {}};
    Item item{"", {}};
    auto fact = [&](const char* name, const std::string& value) {
        item.sentences.push_back(std::string(name) + ": " + (value.empty() ? std::string("неизвестно") : value) + ".");
    };
    fact("Серийный номер", facts.serialNumber);
    fact("Версия прошивки", facts.firmware);
    fact("Настройки считаны", facts.readAt);
    section.items.push_back(item);
    return section;
}

}  // namespace summary
