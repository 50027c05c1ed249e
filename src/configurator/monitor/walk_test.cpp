/*
 * Tracks a walk test against a configuration. The constructor lists the inputs in use and every
 * output with their names. take stamps each input's first alarm and first return to normal, and
 * each output's first report of being on. switchAsked stamps output requests, and section writes
 * the outcome as a summary section. done and untested both rest on Input::ticked.
 */
#include "configurator/monitor/walk_test.h"

#include "platform/say.h"
#include "summary/parts.h"
#include "summary/settings_view.h"

namespace configurator::monitor {

using platform::say;

WalkTest::WalkTest(const image::SettingValues& configuration)
{
    const summary::SettingsView view(configuration);
    // Inputs not marked in use are left out, so they never hold up done; all outputs are listed.
    for (int input : summary::SettingsView::inputs())
        if (view.inputHas(input, summary::column::inUse))
            inputs_.push_back({input, view.inputName(input)});
    for (int output = 1; output <= summary::kOutputCount; ++output)
        outputs_.push_back({output, view.outputName(output)});
}

void WalkTest::take(const devlink::StatusFields& fields, Millis at)
{
    // startedAt_ is set once, by the first frame; lastFrameAt_ follows every frame.
    if (!startedAt_)
        startedAt_ = at;
    lastFrameAt_ = at;
    for (Input& input : inputs_) {
        const bool alarm = (fields.inputs >> (input.number - 1)) & 1;
        // Each time is stamped once. Example: normal at 1 s, alarm at 5 s, normal at 7 s and alarm
        // at 9 s give firstAlarm 5 s and backToNormal 7 s; the later alarm changes nothing.
        if (alarm && !input.firstAlarm)
            input.firstAlarm = at;
        else if (!alarm && input.firstAlarm && !input.backToNormal)
            input.backToNormal = at;
    }
    for (Output& output : outputs_)
        if ((fields.outputs >> (output.number - 1)) & 1 && !output.reportedOn)
            output.reportedOn = at;
}

void WalkTest::switchAsked(int output, Millis at)
{
    // Only the first request for each output is kept; a number not among the outputs is ignored.
    for (Output& o : outputs_)
        if (o.number == output && !o.switchedAt)
            o.switchedAt = at;
}

bool WalkTest::done() const
{
    // With no inputs in use, the test counts as done.
    for (const Input& input : inputs_)
        if (!input.ticked())
            return false;
    return true;
}

std::vector<int> WalkTest::untested() const
{
    std::vector<int> numbers;
    for (const Input& input : inputs_)
        if (!input.ticked())
            numbers.push_back(input.number);
    return numbers;
}

summary::Section WalkTest::section(const std::string& serialNumber, const SessionClock& clock) const
{
    summary::Section s{say("configurator", "Проверка входов"), {}};
    // Item times show only the time of day; the start of the test is shown with its date.
    auto time = [&](Millis at) { return clock.timeOfDay(at); };
    summary::Item test{say("configurator", "Прибор"), {}};
    if (!serialNumber.empty())
        test.sentences.push_back(say("configurator", "Серийный номер %1.").arg(serialNumber));
    if (startedAt_)
        test.sentences.push_back(say("configurator", "Проверка шла с %1 до %2.")
                                     .arg(clock.dateTime(*startedAt_))
                                     .arg(clock.timeOfDay(lastFrameAt_)));
    test.sentences.push_back(done() ? say("configurator", "Все используемые входы проверены.").str()
                                    : say("configurator", "Не проверены входы: %1.").arg([&] {
                                          std::string list;
                                          // Joins the numbers with a comma and a space, so
                                          // untested inputs 2 and 5 read "2, 5".
                                          for (int n : untested())
                                              list += (list.empty() ? "" : ", ") + std::to_string(n);
                                          return list;
                                      }()).str());
    s.items.push_back(std::move(test));
    for (const Input& input : inputs_) {
        summary::Item item{input.name, {}};
        if (input.firstAlarm)
            item.sentences.push_back(say("configurator", "Тревога в %1.").arg(time(*input.firstAlarm)));
        if (input.backToNormal)
            item.sentences.push_back(say("configurator", "Норма в %1.").arg(time(*input.backToNormal)));
        // An untested input gets one of two reasons: it never went into alarm, or it did and never
        // came back to normal.
        if (!input.ticked())
            item.sentences.push_back(input.firstAlarm ? say("configurator", "Не вернулся в норму: не проверен.")
                                                      : say("configurator", "Не срабатывал: не проверен."));
        s.items.push_back(std::move(item));
    }
    for (const Output& output : outputs_) {
        summary::Item item{output.name, {}};
        if (output.switchedAt)
            item.sentences.push_back(say("configurator", "Включение запрошено в %1.").arg(time(*output.switchedAt)));
        item.sentences.push_back(output.reportedOn
                                     ? say("configurator", "Прибор сообщил о включении в %1.").arg(time(*output.reportedOn)).str()
                                     : say("configurator", "Включённым не был.").str());
        s.items.push_back(std::move(item));
    }
    return s;
}

}  // namespace configurator::monitor
