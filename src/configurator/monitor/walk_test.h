#pragma once
#include <optional>
#include <string>
#include <vector>

#include "configurator/editor/events.h"
#include "configurator/monitor/moment.h"
#include "configurator/monitor/panel_record.h"
#include "image/setting_values.h"
#include "summary/summary.h"

namespace configurator::monitor {

// The walk test of a handover ("Проверка входов"): the installer trips
// each sensor in use and switches each output; the test ticks an input at
// its first alarm and at its return to normal, and an output when the panel
// reports it on. It is done when every input in use has both ticks.
class WalkTest {
public:
    struct Input {
        int number;        // 1 to 8
        std::string name;  // "Вход 1 «Dver»"
        std::optional<Millis> firstAlarm{};
        std::optional<Millis> backToNormal{};
        bool ticked() const { return firstAlarm && backToNormal; }
    };
    struct Output {
        int number;  // 1 to 3
        std::string name;
        std::optional<Millis> switchedAt{};  // asked for from the test
        std::optional<Millis> reportedOn{};
    };

    // The inputs in use and the outputs, named, from the configuration's
    // setting values (key to value, as the configuration file has them).
    explicit WalkTest(const image::SettingValues& configuration);

    // Each status frame from the start of the test.
    void take(const devlink::StatusFields& fields, Millis at);
    // The user asked to switch the output from the test.
    void switchAsked(int output, Millis at);

    const std::vector<Input>& inputs() const { return inputs_; }
    const std::vector<Output>& outputs() const { return outputs_; }
    bool done() const;
    // The first and the last frame the test took; none before the first.
    std::optional<Millis> startedAt() const { return startedAt_; }
    Millis lastFrameAt() const { return lastFrameAt_; }
    std::vector<int> untested() const;

    // The record of the test as a section of the summary: the panel, the
    // time, each input and output with its times, the inputs not tested.
    summary::Section section(const std::string& serialNumber, const SessionClock& clock) const;

private:
    std::vector<Input> inputs_;
    std::vector<Output> outputs_;
    std::optional<Millis> startedAt_;
    Millis lastFrameAt_{0};
};

}  // namespace configurator::monitor
