#include "summary/parts.h"

namespace summary {

int armingInput(const SettingsView& s)
{
    for (int input : SettingsView::inputs())
        if (s.inputHas(input, column::armingInput))
            return input;
    return 0;
}

AlarmRecipients alarmRecipients(const SettingsView& s, int input)
{
    AlarmRecipients r;
    const bool calls = s.inputHas(input, column::shortCall) || s.inputHas(input, column::longCall);
    const bool sms = s.inputHas(input, column::sms);
    for (int owner = 1; owner <= kOwnerCount; ++owner) {
        if (s.ownerNumber(owner).empty() || !s.marked(rowKey("MSFlexGrid_z_o", owner), input - 1))
            continue;
        if (calls && s.ticked(numbered("Check_ring", owner, "Value")))
            r.called.push_back(owner);
        if (sms && s.ticked(numbered("Check_sms", owner, "Value")))
            r.texted.push_back(owner);
    }
    return r;
}

namespace {

std::string triggerSentence(const SettingsView& s, int input)
{
    const long type = s.number(numbered("Check_zero", input, "ListIndex"));
    std::string when;
    if (input == 8) {
        const std::string threshold = volts(s.number("Form1.Text_lev_12v.Text"));
        when = type == 0 ? ", когда внешнее питание поднимается выше " + threshold
                         : ", когда внешнее питание падает ниже " + threshold;
    } else {
        when = type == 0 ? " при размыкании контакта (обрыв «минуса»)"
                         : " при замыкании контакта (появление «минуса»)";
    }
    std::string sentence = "Срабатывает" + when;
    if (s.inputHas(input, column::onChange))
        sentence += ", а также при любом изменении состояния";
    const std::string filter = s.text("Form1.Text_f_" + std::to_string(input) + ".Text");
    if (!filter.empty())
        sentence += "; фильтр " + std::to_string(s.number("Form1.Text_f_" + std::to_string(input) + ".Text") * 10) +
                    " мс";
    return sentence + ".";
}

std::string watchSentence(const SettingsView& s, int input)
{
    const bool armed = s.inputHas(input, column::watchedArmed);
    const bool disarmed = s.inputHas(input, column::watchedDisarmed);
    if (armed && disarmed)
        return "Поднимает тревогу и под охраной, и без охраны.";
    if (armed)
        return "Поднимает тревогу только под охраной.";
    if (disarmed)
        return "Поднимает тревогу только без охраны.";
    return "Не контролируется ни под охраной, ни без охраны.";
}

std::string alarmDelay(const SettingsView& s)
{
    return duration(s.number("Form1.Text_Len_alarm_delay.Text"), s.number("Form1.Combo_del_alarm.ListIndex"));
}

std::vector<std::string> notificationSentences(const SettingsView& s, int input)
{
    std::vector<std::string> out;
    const AlarmRecipients r = alarmRecipients(s, input);
    if (s.inputHas(input, column::shortCall) || s.inputHas(input, column::longCall)) {
        const char* kind = s.inputHas(input, column::longCall) ? "Длинный" : "Короткий";
        out.push_back(std::string(kind) + " звонок о тревоге: " + ownerList(r.called) + ".");
    } else {
        out.push_back("Звонков о тревоге нет.");
    }
    if (s.inputHas(input, column::sms)) {
        std::string who;
        for (int owner : r.texted)
            who += (who.empty() ? "" : ", ") + std::string("Хозяин-") + std::to_string(owner) +
                   (s.number(numbered("Combo_sms", owner, "ListIndex")) == 0 ? " (полная)" : " (краткая)");
        std::string sentence = "SMS о тревоге: " + (who.empty() ? std::string("никто") : who);
        const std::string text = s.text("Form1.Text_short" + std::to_string(input) + ".Text");
        if (!text.empty())
            sentence += "; текст краткой SMS " + quoted(text);
        out.push_back(sentence + ".");
    } else {
        out.push_back("SMS о тревоге нет.");
    }
    return out;
}

std::string sirenSentence(const SettingsView& s, int input)
{
    if (s.inputHas(input, column::longSiren))
        return "Сирена: длинный сигнал, " + std::to_string(s.number("Form1.Text_len_beep.Text")) + " с.";
    if (s.inputHas(input, column::threeBeeps))
        return "Сирена: три коротких сигнала.";
    return "Сирена не звучит.";
}

std::vector<std::string> drivenOutputs(const SettingsView& s, int input)
{
    std::vector<std::string> out;
    for (int output = 1; output <= kOutputCount; ++output) {
        const long mode = s.number(numbered("Combo_out", output, "ListIndex"), -1);
        if ((mode != 7 && mode != 9) || !s.marked(rowKey("MSFlexGrid_inputs_to_out", output), input - 1))
            continue;
        out.push_back(mode == 7 ? s.outputName(output) + " включается, пока вход нарушен."
                                : s.outputName(output) + " выдаёт импульс " +
                                      std::to_string(s.number(numbered("Text_pusle_out", output, "Text"))) + " с.");
    }
    return out;
}

Item inputItem(const SettingsView& s, int input)
{
    Item item{s.inputName(input), {}};
    auto& out = item.sentences;
    if (input == armingInput(s)) {
        out.push_back("Вход охраны: каждое изменение его состояния ставит прибор на охрану или снимает с неё.");
        if (s.inputHas(input, column::delay))
            out.push_back("Постановка на охрану с задержкой " +
                          duration(s.number("Form1.Text_Len_Oxrana_delay.Text"),
                                   s.number("Form1.Combo_del_oxrana.ListIndex")) +
                          ".");
        return item;
    }
    out.push_back(triggerSentence(s, input));
    out.push_back(watchSentence(s, input));
    if (s.inputHas(input, column::delay))
        out.push_back("Тревога с задержкой " + alarmDelay(s) + ".");
    for (std::string& sentence : notificationSentences(s, input))
        out.push_back(std::move(sentence));
    out.push_back(sirenSentence(s, input));
    for (std::string& sentence : drivenOutputs(s, input))
        out.push_back(std::move(sentence));
    if (s.inputHas(input, column::watchedAtArming))
        out.push_back("Пока вход нарушен, прибор не встаёт на охрану входом охраны.");
    if (s.inputHas(input, column::oneAlarm))
        out.push_back("Только один цикл оповещения до следующей постановки или снятия охраны.");
    if (s.inputHas(input, column::silent))
        out.push_back("Если вход уже нарушен при постановке на охрану, первый цикл тревоги проходит без Сирены.");
    return item;
}

}  // namespace

Section inputsSection(const SettingsView& s)
{
    Section section{"Входы", {}};
    std::vector<int> unused;
    for (int input : SettingsView::inputs()) {
        if (s.inputHas(input, column::inUse))
            section.items.push_back(inputItem(s, input));
        else
            unused.push_back(input);
    }
    if (section.items.empty())
        section.items.push_back({"", {"Ни один вход не включён: прибор не следит ни за одним входом."}});
    else if (!unused.empty())
        section.items.push_back(
            {"", {(unused.size() == 1 ? "Выключен вход " : "Выключены входы ") + numberList(unused) + "."}});
    return section;
}

}  // namespace summary
