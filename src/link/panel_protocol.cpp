/*
 * Runs one pass of the poll cycle as a small state machine over the received bytes. beginPass
 * trims the buffer and rewinds step_ to Clock. Each call to next moves step_ past the kind of
 * frame it looks for, cuts away a frame it finds with keepFrom and returns one event. Once step_
 * reaches Done, next returns none. Pending requests are one flag per Request, read in
 * RequestsInOrder; reset forgets the bytes and the requests.
 */
#include "link/panel_protocol.h"

#include "platform/say.h"

namespace devlink {

void PanelProtocol::beginPass()
{
    received_.trim();
    step_ = Step::Clock;
}

std::optional<PanelEvent> PanelProtocol::next()
{
    while (step_ != Step::Done) {
        switch (step_) {
        case Step::Clock:
            // step_ moves on before the search, so a pass looks for a clock frame at most once,
            // found or not.
            step_ = Step::Progress;
            if (auto clock = findClockFrame(received_)) {
                received_.keepFrom(clock->keepFrom);
                if (clock->readable)
                    return panel_event::Clock{clock->time};
                return panel_event::Damaged{
                    panel_event::Damaged::Part::Clock, std::nullopt,
                    DamagedFrame(platform::say("link", "время устройства пришло искажённым и не показано."))
                        .description()};
            }
            break;
        case Step::Progress:
            if (auto percent = dumpProgress(received_)) {
                step_ = Step::Dump;
                return panel_event::DumpProgress{*percent};
            }
            // With no progress reported, the dump step is skipped and the write's acknowledgement
            // is looked for next.
            step_ = Step::WriteAck;
            break;
        case Step::Dump:
            step_ = Step::WriteAck;
            if (auto dump = findDumpFrame(received_)) {
                received_.keepFrom(dump->keepFrom);
                return panel_event::Dump{std::move(dump->bytes)};
            }
            break;
        case Step::WriteAck:
            step_ = Step::WriteNak;
            if (auto keep = findWriteAck(received_)) {
                received_.keepFrom(*keep);
                return panel_event::WriteAck{};
            }
            break;
        case Step::WriteNak:
            step_ = Step::Status;
            if (auto keep = findWriteNak(received_)) {
                received_.keepFrom(*keep);
                return panel_event::WriteNak{};
            }
            break;
        case Step::Status: {
            // The pass ends after this step whether or not a status frame is found, since step_ is
            // already Done.
            step_ = Step::Done;
            std::optional<StatusFrameAt> frame = findStatusFrame(received_);
            if (!frame)
                break;
            std::optional<std::string> version = statusVersion(received_, frame->p);
            // A frame whose fields did not arrive is no answer of the
            // panel's: it is cut and passed over, and the next whole one is
            // answered.
            try {
                StatusFields fields = readStatusFields(received_, frame->p);
                received_.keepFrom(frame->keepFrom());
                return panel_event::Status{std::move(version), fields};
            } catch (const DamagedFrame& damaged) {
                // A damaged frame is cut just like a whole one, so the next pass does not meet it
                // again.
                received_.keepFrom(frame->keepFrom());
                return panel_event::Damaged{panel_event::Damaged::Part::Status, std::move(version),
                                            damaged.description()};
            }
        }
        case Step::Done: break;
        }
    }
    return std::nullopt;
}

std::optional<Request> PanelProtocol::nextRequest() const
{
    // The first pending flag in RequestsInOrder wins, so Read goes before Write, SetClock and
    // SetOutputs.
    for (Request r : RequestsInOrder)
        if (pending(r))
            return r;
    return std::nullopt;
}

bool PanelProtocol::dumpUnderWay() const { return received_.find(marker::DumpStart) != ReceivedBytes::npos; }

void PanelProtocol::forgetReceived()
{
    received_.clear();
    ++forgotten_;
}

void PanelProtocol::reset()
{
    forgetReceived();
    dropRequests();
}

}  // namespace devlink
