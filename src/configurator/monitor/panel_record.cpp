/*
 * Turns status frames into a session record. take updates the input, output and guard states, adds
 * an event for each change through add, and passes one plotted sample to keep, which holds back
 * unchanged samples younger than UnchangedKeptEvery. linkLost adds the loss event and a gap
 * sample, and the next frame adds the return. describe and eventsCsv render the events as text,
 * and the helpers convert raw frame bytes for display.
 */
#include "configurator/monitor/panel_record.h"

#include "platform/say.h"

namespace configurator::monitor {

using platform::say;

std::string describe(const MonitorEvent& e)
{
    using Kind = MonitorEvent::Kind;
    switch (e.kind) {
    case Kind::InputAlarm: return say("configurator", "вход %1: тревога").arg(e.number);
    case Kind::InputNormal: return say("configurator", "вход %1: норма").arg(e.number);
    case Kind::Armed: return say("configurator", "под охраной");
    case Kind::Disarmed: return say("configurator", "снят с охраны");
    case Kind::OutputOn: return say("configurator", "выход %1: включён").arg(e.number);
    case Kind::OutputOff: return say("configurator", "выход %1: выключен").arg(e.number);
    case Kind::LinkLost: return say("configurator", "связь потеряна");
    case Kind::LinkBack: return say("configurator", "связь есть");
    }
    return {};
}

// Example: a level of 123 gives 1230 hundredths, shown as 12.30 V; for input 8, a level of 100
// gives 1100, shown as 11.00 V.
int input6Hundredths(std::uint8_t level) { return level * 10; }
int input8Hundredths(std::uint8_t level) { return level * 11; }

std::string voltsText(int hundredths, const std::string& decimalSeparator)
{
    const std::string cents = std::to_string(hundredths % 100);
    // The remainder is padded to two digits: 1205 gives 12, the separator, 0 and 5, so 12.05.
    return std::to_string(hundredths / 100) + decimalSeparator + (cents.size() < 2 ? "0" : "") + cents;
}

std::optional<int> temperatureOf(std::uint8_t byte)
{
    if (byte == 0x80)
        return std::nullopt;
    // 0x80 means no sensor; other bytes are two's complement, so 0xF6 (246) gives -10 degrees.
    return byte > 127 ? int(byte) - 256 : int(byte);
}

void PanelRecord::take(const editor::StatusSeen& frame)
{
    const Millis at = frame.loopTime;
    if (!clock_.begun())
        clock_.begin(frame.at, at);
    ++frames_;
    lastFrameAt_ = at;
    if (frame.version)
        version_ = frame.version;
    const devlink::StatusFields& f = frame.fields;
    // linked_ starts false, so the first frame of a session also adds a LinkBack event.
    if (!linked_) {
        linked_ = true;
        add(MonitorEvent::Kind::LinkBack, 0, at);
    }
    if (!last_) {
        // The states first heard are where the session starts: no change.
        for (int i = 0; i < Inputs; ++i)
            inputs_[i].alarm = (f.inputs >> i) & 1;
    } else {
        for (int i = 0; i < Inputs; ++i) {
            const bool alarm = (f.inputs >> i) & 1;
            InputRecord& input = inputs_[i];
            if (alarm == input.alarm)
                continue;
            input.alarm = alarm;
            input.lastChange = at;
            if (alarm)
                ++input.trips;
            add(alarm ? MonitorEvent::Kind::InputAlarm : MonitorEvent::Kind::InputNormal, i + 1, at);
        }
        // Outputs and guard are compared with the previous frame, which linkLost leaves in place,
        // so a change during a gap is reported at the first frame after it.
        for (int o = 0; o < Outputs; ++o) {
            const bool on = (f.outputs >> o) & 1;
            if (on != bool((last_->outputs >> o) & 1))
                add(on ? MonitorEvent::Kind::OutputOn : MonitorEvent::Kind::OutputOff, o + 1, at);
        }
        if (f.guard() != last_->guard())
            add(f.guard() ? MonitorEvent::Kind::Armed : MonitorEvent::Kind::Disarmed, 0, at);
    }
    last_ = f;
    const std::optional<int> temperature = temperatureOf(f.temperature);
    keep({at, temperature ? std::int16_t(*temperature) : Sample::NoSensor, f.input6Level, f.input8Level, true});
    frameTaken.notify();
}

void PanelRecord::linkLost(Millis at)
{
    if (!linked_)
        return;
    linked_ = false;
    add(MonitorEvent::Kind::LinkLost, 0, at);
    // The gap repeats the last values with linked false, so sameValues tells it apart from the
    // last kept sample and keep stores it rather than holding it back; with no history it is a
    // default sample.
    Sample gap = history_.empty() ? Sample{} : history_.back();
    gap.at = at;
    gap.linked = false;
    keep(gap);
}

void PanelRecord::keep(const Sample& sample)
{
    if (!history_.empty()) {
        const Sample& kept = history_.back();
        // Example: 20 degrees kept at 0 s, then the same at 2 s and 4 s, leaves the 4 s sample as
        // unkept_. A change to 21 at 6 s stores the 4 s sample first, then the new one, so the
        // step falls between 4 s and 6 s.
        if (sample.sameValues(kept) && sample.at - kept.at < UnchangedKeptEvery) {
            unkept_ = sample;
            return;
        }
        if (unkept_ && !sample.sameValues(kept))
            history_.push_back(*unkept_);
    }
    unkept_.reset();
    history_.push_back(sample);
}

void PanelRecord::add(MonitorEvent::Kind kind, int number, Millis at)
{
    events_.push_back({at, kind, number});
    eventAdded.notify(events_.back());
}

std::size_t PanelRecord::bytesHeld() const
{
    // Uses capacity, not size, because capacity is the memory the vectors have reserved.
    return sizeof(*this) + history_.capacity() * sizeof(Sample) + events_.capacity() * sizeof(MonitorEvent);
}

std::string PanelRecord::eventsCsv() const
{
    std::string csv = "time,event\r\n";
    for (const MonitorEvent& e : events_) {
        std::string text = describe(e);
        // The description goes in double quotes so that a comma in it stays inside the field.
        csv += clock_.isoTime(e.at) + ",\"" + text + "\"\r\n";
    }
    return csv;
}

}  // namespace configurator::monitor
