/*
 * Builds the inputs section of the settings summary: one Item for each input in use, and a final
 * Item without a heading that names the inputs switched off. An ordinary input's Item chains, in a
 * fixed order, how it triggers, when it is watched, the alarm delay, call and SMS notices, the
 * siren, the outputs it drives, and its special flags. The arming input gets only its arming
 * description and delay. armingInput and alarmRecipients are defined here for the arming section
 * too.
 */
#include "platform/say.h"
#include "summary/parts.h"

namespace summary {

// Returns the first input, in inputs() order, that has the arming column set. 0 stands for none.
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
    // Either the short-call or the long-call column makes the input call.
    const bool calls = s.inputHas(input, column::shortCall) || s.inputHas(input, column::longCall);
    const bool sms = s.inputHas(input, column::sms);
    for (int owner = 1; owner <= kOwnerCount; ++owner) {
        // An owner is skipped without a phone number, or when unmarked in its row of the grid. The
        // column is input-1, so input 1 is column 0.
        if (s.ownerNumber(owner).empty() || !s.marked(rowKey("MSFlexGrid_z_o", owner), input - 1))
            continue;
        // The owner's own ring check must also be ticked, so an input set to call still calls
        // nobody if every check is off.
        if (calls && s.ticked(numbered("Check_ring", owner, "Value")))
            r.called.push_back(owner);
        if (sms && s.ticked(numbered("Check_sms", owner, "Value")))
            r.texted.push_back(owner);
    }
    return r;
}

namespace {

using platform::say;

std::string triggerSentence(const SettingsView& s, int input)
{
    // List index 0 picks the first wording, and any other index picks the opposite one.
    const long type = s.number(numbered("Check_zero", input, "ListIndex"));
    std::string sentence;
    // Input 8 compares the external supply voltage with a threshold instead of sensing a contact.
    if (input == 8) {
        const std::string threshold = volts(s.number("Form1.Text_lev_12v.Text"));
        sentence = type == 0 ? say("summary", "Срабатывает, когда внешнее питание поднимается выше %1").arg(threshold)
                             : say("summary", "Срабатывает, когда внешнее питание падает ниже %1").arg(threshold);
    } else {
        sentence = type == 0 ? say("summary", "Срабатывает при размыкании контакта (обрыв «минуса»)")
                             : say("summary", "Срабатывает при замыкании контакта (появление «минуса»)");
    }
    // The sentence goes on with what applies, each piece led by its own
    // punctuation, and ends in a full stop.
    if (s.inputHas(input, column::onChange))
        sentence += say("summary", ", а также при любом изменении состояния");
    // A blank filter field adds nothing. Otherwise the number is multiplied by 10 to give
    // milliseconds, so 5 gives 50 ms.
    const std::string filter = s.text("Form1.Text_f_" + std::to_string(input) + ".Text");
    if (!filter.empty())
        sentence += say("summary", "; фильтр %1 мс").arg(s.number("Form1.Text_f_" + std::to_string(input) + ".Text") * 10);
    return sentence + ".";
}

std::string watchSentence(const SettingsView& s, int input)
{
    // The two columns give four cases: both, armed only, disarmed only, or neither.
    const bool armed = s.inputHas(input, column::watchedArmed);
    const bool disarmed = s.inputHas(input, column::watchedDisarmed);
    if (armed && disarmed)
        return say("summary", "Поднимает тревогу и под охраной, и без охраны.");
    if (armed)
        return say("summary", "Поднимает тревогу только под охраной.");
    if (disarmed)
        return say("summary", "Поднимает тревогу только без охраны.");
    return say("summary", "Не контролируется ни под охраной, ни без охраны.");
}

// One alarm delay setting applies to every input that has the delay column set.
std::string alarmDelay(const SettingsView& s)
{
    return duration(s.number("Form1.Text_Len_alarm_delay.Text"), s.number("Form1.Combo_del_alarm.ListIndex"));
}

std::vector<std::string> notificationSentences(const SettingsView& s, int input)
{
    std::vector<std::string> out;
    const AlarmRecipients r = alarmRecipients(s, input);
    // Long call takes precedence when both call columns are ticked.
    if (s.inputHas(input, column::longCall))
        out.push_back(say("summary", "Длинный звонок о тревоге: %1.").arg(ownerList(r.called)));
    else if (s.inputHas(input, column::shortCall))
        out.push_back(say("summary", "Короткий звонок о тревоге: %1.").arg(ownerList(r.called)));
    else
        out.push_back(say("summary", "Звонков о тревоге нет."));
    if (s.inputHas(input, column::sms)) {
        std::string who;
        // Each texted owner is listed, comma-separated, as full when its combo index is 0 and
        // brief otherwise.
        for (int owner : r.texted)
            who += (who.empty() ? "" : ", ") +
                   (s.number(numbered("Combo_sms", owner, "ListIndex")) == 0
                        ? say("summary", "%1 (полная)").arg(ownerName(owner)).str()
                        : say("summary", "%1 (краткая)").arg(ownerName(owner)).str());
        // With the SMS column ticked but no owner qualifying, the sentence names nobody.
        if (who.empty())
            who = say("summary", "никто");
        // When the input's short SMS text is set, it is added in quotes.
        const std::string text = s.text("Form1.Text_short" + std::to_string(input) + ".Text");
        out.push_back(text.empty() ? say("summary", "SMS о тревоге: %1.").arg(who).str()
                                   : say("summary", "SMS о тревоге: %1; текст краткой SMS %2.")
                                         .arg(who)
                                         .arg(quoted(text))
                                         .str());
    } else {
        out.push_back(say("summary", "SMS о тревоге нет."));
    }
    return out;
}

std::string sirenSentence(const SettingsView& s, int input)
{
    // Long siren takes precedence over three beeps when both are set.
    if (s.inputHas(input, column::longSiren))
        return say("summary", "Сирена: длинный сигнал, %1 с.").arg(s.number("Form1.Text_len_beep.Text"));
    if (s.inputHas(input, column::threeBeeps))
        return say("summary", "Сирена: три коротких сигнала.");
    return say("summary", "Сирена не звучит.");
}

std::vector<std::string> drivenOutputs(const SettingsView& s, int input)
{
    std::vector<std::string> out;
    for (int output = 1; output <= kOutputCount; ++output) {
        // A missing setting reads as -1. Only modes 7 and 9 follow inputs: 7 holds the output on
        // while the input is violated, and 9 gives a pulse whose length in seconds comes from the
        // output's own field.
        const long mode = s.number(numbered("Combo_out", output, "ListIndex"), -1);
        // Each output's grid row marks the inputs that drive it, again in column input-1.
        if ((mode != 7 && mode != 9) || !s.marked(rowKey("MSFlexGrid_inputs_to_out", output), input - 1))
            continue;
        out.push_back(mode == 7 ? say("summary", "%1 включается, пока вход нарушен.").arg(s.outputName(output)).str()
                                : say("summary", "%1 выдаёт импульс %2 с.")
                                      .arg(s.outputName(output))
                                      .arg(s.number(numbered("Text_pusle_out", output, "Text")))
                                      .str());
    }
    return out;
}

Item inputItem(const SettingsView& s, int input)
{
    Item item{s.inputName(input), {}};
    auto& out = item.sentences;
    // For the arming input, the alarm parts are skipped entirely and the Item ends after the
    // arming sentences.
    if (input == armingInput(s)) {
        out.push_back(
            say("summary", "Вход охраны: каждое изменение его состояния ставит прибор на охрану или снимает с неё."));
        if (s.inputHas(input, column::delay))
            out.push_back(say("summary", "Постановка на охрану с задержкой %1.")
                              .arg(duration(s.number("Form1.Text_Len_Oxrana_delay.Text"),
                                            s.number("Form1.Combo_del_oxrana.ListIndex"))));
        return item;
    }
    out.push_back(triggerSentence(s, input));
    out.push_back(watchSentence(s, input));
    if (s.inputHas(input, column::delay))
        out.push_back(say("summary", "Тревога с задержкой %1.").arg(alarmDelay(s)));
    for (std::string& sentence : notificationSentences(s, input))
        out.push_back(std::move(sentence));
    out.push_back(sirenSentence(s, input));
    for (std::string& sentence : drivenOutputs(s, input))
        out.push_back(std::move(sentence));
    if (s.inputHas(input, column::watchedAtArming))
        out.push_back(say("summary", "Пока вход нарушен, прибор не встаёт на охрану входом охраны."));
    if (s.inputHas(input, column::oneAlarm))
        out.push_back(say("summary", "Только один цикл оповещения до следующей постановки или снятия охраны."));
    if (s.inputHas(input, column::silent))
        out.push_back(say("summary", "Если вход уже нарушен при постановке на охрану, первый цикл тревоги проходит "
                                     "без Сирены."));
    return item;
}

}  // namespace

Section inputsSection(const SettingsView& s)
{
    Section section{say("summary", "Входы"), {}};
    std::vector<int> unused;
    for (int input : SettingsView::inputs()) {
        // Inputs without the in-use column are only gathered, for the closing sentence.
        if (s.inputHas(input, column::inUse))
            section.items.push_back(inputItem(s, input));
        else
            unused.push_back(input);
    }
    // With no input in use, a single sentence says so. Otherwise the switched-off inputs are named
    // in singular or plural, and nothing is added when every input is in use.
    if (section.items.empty())
        section.items.push_back({"", {say("summary", "Ни один вход не включён: прибор не следит ни за одним входом.")}});
    else if (unused.size() == 1)
        section.items.push_back({"", {say("summary", "Выключен вход %1.").arg(unused[0])}});
    else if (!unused.empty())
        section.items.push_back({"", {say("summary", "Выключены входы %1.").arg(numberList(unused))}});
    return section;
}

}  // namespace summary
