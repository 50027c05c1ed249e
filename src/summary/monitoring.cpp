/*
 * Builds the summary sections on temperature limits, power, periodic reports, e-mail, the alarm
 * call cycle, the GPRS and CSD links and the panel's own facts. Each helper reads raw values
 * through SettingsView and turns them into sentences with say(), so every phrase stays
 * translatable. It packs those sentences into one Item, and the public section functions only
 * collect the Items in a fixed order. The helpers share no state, so they can run in any order and
 * each one reads the settings afresh.
 */
#include "platform/say.h"
#include "summary/parts.h"

namespace summary {
namespace {

using platform::say;

// Returns the translated word rather than a bool, so it can be passed straight to arg() inside a
// sentence.
std::string yesNo(bool yes) { return yes ? say("summary", "да") : say("summary", "нет"); }

// "40 мин", "2 ч", "2 ч 10 мин".
std::string minutesText(long minutes)
{
    // Integer division and remainder split the count, so 130 gives 130/60 = 2 and 130%60 = 10. A
    // negative count also takes this first branch.
    if (minutes < 60)
        return say("summary", "%1 мин").arg(minutes);
    if (minutes % 60 == 0)
        return say("summary", "%1 ч").arg(minutes / 60);
    return say("summary", "%1 ч %2 мин").arg(minutes / 60).arg(minutes % 60);
}

// Builds one sensor's item. stem picks the key family, row picks the grid row listing the owners
// to text, and emailCell names the key whose value turns e-mail on.
Item temperatureItem(const SettingsView& s, const std::string& heading, const std::string& stem, int row,
                     const std::string& emailCell)
{
    Item item{heading, {}};
    // The stored filter value is multiplied by 5 for the seconds shown, so a stored 3 prints
    // "около 15 с". The limits are copied as written and are not parsed.
    item.sentences.push_back(say("summary", "Допустимо от %1 до %2 °C; фильтр около %3 с.")
                                 .arg(s.text("Form1.Text_" + stem + "Tmin.Text"))
                                 .arg(s.text("Form1.Text_" + stem + "Tmax.Text"))
                                 .arg(s.number("Form1.Text_" + stem + "Tfiltr.Text") * 5));
    // Only the exact value "v" counts as yes; a missing key or any other text reads as no.
    // ownerList prints "никто" when the row mask has no bit set.
    item.sentences.push_back(say("summary", "При выходе за пределы SMS: %1; e-mail: %2.")
                                 .arg(ownerList(s.ownersIn(rowKey("MSFlexGrid_temperature", row))))
                                 .arg(yesNo(s.text(emailCell) == "v")));
    return item;
}

Item supplyItem(const SettingsView& s)
{
    // The thresholds are stored in tenths of a volt and formatted by volts(), so a stored 120
    // prints "12.0 В".
    Item item{say("summary", "Питание"), {}};
    item.sentences.push_back(
        say("summary", "Порог внешнего питания (вход 8) %1.").arg(volts(s.number("Form1.Text_lev_12v.Text"))));
    item.sentences.push_back(say("summary", "Аккумулятор ниже %1: одна SMS «BATTERY LOW» Хозяину-1.")
                                 .arg(volts(s.number("Form1.Text_lev_low_batt.Text"))));
    if (s.ticked("Form1.Check_start_sms.Value"))
        item.sentences.push_back(say("summary", "При включении и перезапуске прибора — SMS Хозяину-1."));
    if (s.ticked("Form1.Check_beep_bez_gsm.Value"))
        item.sentences.push_back(say("summary", "Под охраной при потере GSM-сети — три коротких сигнала Сирены."));
    // 255 is handled as a special value that gives the events-only sentence. Any other positive
    // value is printed as hours, and 0 or an unreadable value adds no sentence.
    const long sleep = s.number("Form1.Text_power_save.Text");
    if (sleep == 255)
        item.sentences.push_back(say("summary", "Режим «Невидимый»: GSM-модуль выключен, прибор выходит на связь "
                                                "только по событиям."));
    else if (sleep > 0)
        item.sentences.push_back(say("summary", "Режим «Невидимый»: GSM-модуль выключен, прибор выходит на связь "
                                                "каждые %1 ч и по событиям.")
                                     .arg(sleep));
    return item;
}

Item reportsItem(const SettingsView& s)
{
    Item item{say("summary", "Периодическая SMS и баланс"), {}};
    // The period is stored in tens of minutes, so a stored 6 becomes minutesText(60) and prints "1
    // ч". Zero or an unreadable value gives the no-report sentence.
    const long period = s.number("Form1.Text_status_timeout.Text");
    item.sentences.push_back(period == 0 ? say("summary", "Периодической SMS нет.").str()
                                         : say("summary", "Периодическая SMS Хозяину-1 примерно каждые %1.")
                                               .arg(minutesText(period * 10))
                                               .str());
    // A zero threshold means no daily check. Any other value is printed as read.
    const long balance = s.number("Form1.Text_balance.Text");
    item.sentences.push_back(balance == 0 ? say("summary", "Баланс SIM-карты не проверяется.").str()
                                          : say("summary", "Баланс SIM-карты проверяется ежедневно в 12 часов по "
                                                           "часам прибора; ниже %1 — SMS Хозяину-1 и e-mail.")
                                                .arg(balance)
                                                .str());
    const std::string ussd = s.text("Form1.Text_charge2.Text");
    // The USSD request is added only when set, and it is printed without quotes.
    if (!ussd.empty())
        item.sentences.push_back(say("summary", "Запрос баланса %1 (также DTMF-командой *809, ответ SMS).").arg(ussd));
    return item;
}

Item emailItem(const SettingsView& s)
{
    Item item{say("summary", "E-mail"), {}};
    const std::string address = s.text("Form1.Text_email.Text");
    // With no address the item returns at once with a single sentence, so the service number and
    // subject are read only for a configured address.
    if (address.empty()) {
        item.sentences.push_back(say("summary", "Адрес e-mail не задан."));
        return item;
    }
    // Phone slot 9 lies past owners 1 to 8 and is read as the number the mail goes through. An
    // empty slot prints "(не задан)".
    const std::string service = s.ownerNumber(9);
    item.sentences.push_back(say("summary", "Сообщения о тревоге, балансе и температуре уходят на %1 через номер %2.")
                                 .arg(address)
                                 .arg(service.empty() ? say("summary", "(не задан)").str() : service));
    const std::string topic = s.text("Form1.Text_topic.Text");
    if (!topic.empty())
        item.sentences.push_back(say("summary", "Тема письма %1.").arg(quoted(topic)));
    return item;
}

Item cycleItem(const SettingsView& s)
{
    Item item{say("summary", "Оповещение"), {}};
    auto& out = item.sentences;
    // The three cycle-end rules exclude each other and are tested in order. A full cycle wins over
    // ending on hang-up, and ending on answer is the fallback when neither box is ticked.
    if (s.ticked("Form1.Check_full_circle.Value"))
        out.push_back(say("summary", "Всегда полный цикл: все отмеченные Хозяева по очереди, затем e-mail."));
    else if (s.ticked("Form1.Check_busy_on.Value"))
        out.push_back(say("summary", "Цикл кончается, когда Хозяин ответит или сбросит звонок («отбой»); после "
                                     "отбоя — минута паузы для входящего звонка."));
    else
        out.push_back(say("summary", "Цикл кончается, когда Хозяин ответит."));
    // Exactly one tone sentence is always added, ticked or not. The siren, confirmation and clock
    // sentences below appear only when their box is ticked.
    out.push_back(s.ticked("Form1.Check_tone_on.Value")
                      ? say("summary", "Ответившему звучат тональные сигналы сработавшего входа.")
                      : say("summary", "Тональных сигналов при ответе нет."));
    if (s.ticked("Form1.Check_beep_auto_off.Value"))
        out.push_back(say("summary", "Сирена выключается, когда Хозяин ответит на звонок о тревоге."));
    if (s.ticked("Form1.Check_bez_call.Value"))
        out.push_back(say("summary", "Выполнение SMS-команды прибор звонком не подтверждает."));
    if (s.ticked("Form1.Check_clock_off.Value"))
        out.push_back(say("summary", "Время в SMS не указывается."));
    // The array is indexed by combo position: 0 low, 1 medium, 2 high.
    static const platform::Phrase gains[] = {
        platform::phrase("summary", "Чувствительность микрофона низкая."),
        platform::phrase("summary", "Чувствительность микрофона средняя."),
        platform::phrase("summary", "Чувствительность микрофона высокая."),
    };
    // The default of -1 marks an empty or unreadable choice. The range check then adds no sentence
    // for any index outside the three phrases, instead of reading past the array.
    const long mic = s.number("Form1.Combo_mic.ListIndex", -1);
    if (mic >= 0 && mic <= 2)
        out.push_back(say(gains[mic]));
    return item;
}

}  // namespace

Section monitoringSection(const SettingsView& s)
{
    Section section{say("summary", "Температура, питание, сообщения"), {}};
    // The internal sensor uses no stem and owner row 1; the external one uses "DS_" and row 2, so
    // its lower limit comes from Form1.Text_DS_Tmin.Text.
    section.items.push_back(temperatureItem(s, say("summary", "Внутренняя температура"), "", 1, "SMS_q_Tgsm"));
    section.items.push_back(temperatureItem(s, say("summary", "Внешний датчик температуры"), "DS_", 2, "SMS_q_Tds"));
    section.items.push_back(supplyItem(s));
    section.items.push_back(reportsItem(s));
    section.items.push_back(emailItem(s));
    section.items.push_back(cycleItem(s));
    return section;
}

Section linksSection(const SettingsView& s)
{
    Section section{say("summary", "Связь: GPRS и CSD"), {}};
    Item gprs{"GPRS", {}};
    // With GPRS off, the item gets a single sentence and the server, period and content keys are
    // never read.
    if (!s.ticked("Form1.Check_gprs.Value")) {
        gprs.sentences.push_back(say("summary", "Передача на веб-сервер выключена."));
    } else {
        gprs.sentences.push_back(say("summary", "Сервер %1, порт %2, точка доступа %3.")
                                     .arg(s.text("Form1.Text_ip.Text"))
                                     .arg(s.text("Form1.Text_port.Text"))
                                     .arg(quoted(s.text("Form1.Text_apn_sim1.Text"))));
        // The period is printed in minutes exactly as stored, without minutesText, and 0 means no
        // periodic sending.
        const long period = s.number("Form1.Text_gprs_period.Text");
        gprs.sentences.push_back(period == 0
                                     ? say("summary", "Периодической передачи нет.").str()
                                     : say("summary", "Данные передаются примерно каждые %1 мин.").arg(period).str());
        // The ticked content kinds are gathered in a fixed order and joined with ", ". With none
        // ticked, the sentence says only periodic data are sent.
        std::vector<std::string> what;
        if (s.ticked("Form1.Check_alarm_gprs.Value"))
            what.push_back(say("summary", "тревоги"));
        if (s.ticked("Form1.Check_oxrana_gprs.Value"))
            what.push_back(say("summary", "постановка и снятие"));
        if (s.ticked("Form1.Check_gprs_balance.Value"))
            what.push_back(say("summary", "баланс SIM-карты"));
        std::string list;
        for (const std::string& w : what)
            list += (list.empty() ? "" : ", ") + w;
        gprs.sentences.push_back(list.empty() ? say("summary", "Передаются: только периодические данные.").str()
                                              : say("summary", "Передаются: %1.").arg(list).str());
        if (s.ticked("Form1.Check_gprs_clock.Value"))
            gprs.sentences.push_back(say("summary", "Часы прибора сверяются с веб-сервером."));
    }
    section.items.push_back(gprs);
    Item csd{"CSD", {}};
    // Phone slot 0, outside owners 1 to 8, is read as the modem number.
    const std::string modem = s.ownerNumber(0);
    csd.sentences.push_back(modem.empty() ? say("summary", "Номер модема (Хозяин-D): не задан.").str()
                                          : say("summary", "Номер модема (Хозяин-D): %1.").arg(modem).str());
    csd.sentences.push_back(s.ticked("Form1.Check_csd_in.Value")
                                ? say("summary", "Входящее CSD-соединение с него разрешено.")
                                : say("summary", "Входящие CSD-соединения прибор отклоняет."));
    section.items.push_back(csd);
    return section;
}

Section panelSection(const PanelFacts& facts)
{
    Section section{say("summary", "Прибор"), {}};
    // The single item has an empty heading, so renderers print its sentences without a
    // sub-heading. The lambda switches to the "неизвестно" phrase for any empty fact.
    Item item{"", {}};
    auto fact = [&](const platform::Phrase& known, const platform::Phrase& unknown, const std::string& value) {
        item.sentences.push_back(value.empty() ? say(unknown).str() : say(known).arg(value).str());
    };
    fact(platform::phrase("summary", "Серийный номер: %1."), platform::phrase("summary", "Серийный номер: неизвестно."),
         facts.serialNumber);
    fact(platform::phrase("summary", "Версия прошивки: %1."), platform::phrase("summary", "Версия прошивки: неизвестно."),
         facts.firmware);
    fact(platform::phrase("summary", "Настройки считаны: %1."),
         platform::phrase("summary", "Настройки считаны: неизвестно."), facts.readAt);
    section.items.push_back(item);
    return section;
}

}  // namespace summary
