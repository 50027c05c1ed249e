#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "configurator/editor/events.h"
#include "configurator/monitor/moment.h"
#include "link/frames.h"
#include "platform/event_loop.h"
#include "platform/signal.h"

namespace configurator::monitor {

using Millis = platform::EventLoop::Millis;

// Something the panel's states did between two frames, or the link itself.
struct MonitorEvent {
    enum class Kind { InputAlarm, InputNormal, Armed, Disarmed, OutputOn, OutputOff, LinkLost, LinkBack };
    Millis at{0};
    Kind kind = Kind::LinkBack;
    int number = 0;  // the input (1 to 8) or output (1 to 3); 0 otherwise
    bool operator==(const MonitorEvent&) const = default;
};
// "вход 3: тревога", in the program's language.
std::string describe(const MonitorEvent& event);

// What became of one input over the session.
struct InputRecord {
    bool alarm = false;
    int trips = 0;                      // changes from normal to alarm
    std::optional<Millis> lastChange;   // none while it kept the state first heard
};

// One point of the plots: the temperature and the two levels.
struct Sample {
    static constexpr std::int16_t NoSensor = -1000;
    Millis at{0};
    std::int16_t temperature = NoSensor;  // whole degrees
    std::uint8_t input6Level = 0;         // as the frame has them
    std::uint8_t input8Level = 0;
    bool linked = true;                   // false: the link was lost here, a gap in every plot
    bool sameValues(const Sample& other) const
    {
        return temperature == other.temperature && input6Level == other.input6Level &&
               input8Level == other.input8Level && linked == other.linked;
    }
};

// The levels in hundredths of a volt: input 6 comes in tenths of a volt,
// input 8 in units of 0.11 V.
int input6Hundredths(std::uint8_t level);
int input8Hundredths(std::uint8_t level);
// "12.30": hundredths of a volt with two decimals.
std::string voltsText(int hundredths, const std::string& decimalSeparator = ".");
// Whole degrees, or nothing for "no sensor".
std::optional<int> temperatureOf(std::uint8_t byte);

// What the panel's status frames told over a session: the states of its
// inputs and outputs and its guard, how often each input tripped and when
// it last changed, the plotted values kept compactly (every change kept, an
// unchanged value once a minute), and the list of events. It takes the
// frames and the losses of the link it is given; whoever follows it hears
// each event as it is added and each frame taken.
class PanelRecord {
public:
    static constexpr int Inputs = 8;
    static constexpr int Outputs = 3;
    // An unchanged value is kept at most this often.
    static constexpr Millis UnchangedKeptEvery{60000};

    void take(const editor::StatusSeen& frame);
    // The link was lost at `at`: the next frame brings it back.
    void linkLost(Millis at);

    bool heard() const { return last_.has_value(); }
    bool linked() const { return linked_; }
    // The fields of the last frame taken.
    const std::optional<devlink::StatusFields>& last() const { return last_; }
    const std::optional<std::string>& version() const { return version_; }
    Millis lastFrameAt() const { return lastFrameAt_; }
    const std::array<InputRecord, Inputs>& inputs() const { return inputs_; }
    const std::vector<Sample>& history() const { return history_; }
    const std::vector<MonitorEvent>& events() const { return events_; }
    const SessionClock& clock() const { return clock_; }
    std::size_t framesTaken() const { return frames_; }
    // Memory held by the history and the events.
    std::size_t bytesHeld() const;

    // The events as a table: a header, then "time,event" lines, UTF-8.
    std::string eventsCsv() const;

    platform::Signal<const MonitorEvent&> eventAdded;
    platform::Signal<> frameTaken;

private:
    void add(MonitorEvent::Kind kind, int number, Millis at);
    void keep(const Sample& sample);

    SessionClock clock_;
    std::optional<devlink::StatusFields> last_;
    std::optional<std::string> version_;
    bool linked_ = false;
    Millis lastFrameAt_{0};
    std::size_t frames_ = 0;
    std::array<InputRecord, Inputs> inputs_{};
    std::vector<Sample> history_;
    // The last sample that was not kept, kept after all when a change
    // follows, so that a plot steps where the value changed.
    std::optional<Sample> unkept_;
    std::vector<MonitorEvent> events_;
};

}  // namespace configurator::monitor
