#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "link/frames.h"
#include "link/received_bytes.h"
#include "platform/bytes.h"

// The configurator's side of the panel's protocol, without the port, the
// timer or the window: bytes go in, typed events come out, and the next
// request to send is asked of it. Whoever drives it hands it what the port
// delivers and, on each tick of the poll cycle, takes the events one pass
// finds, in the order the panel's answers are looked for.
namespace devlink {

namespace panel_event {

// A whole status frame. `version` is the firmware the frame names.
struct Status {
    std::optional<std::string> version;
    StatusFields fields;
};
// The panel's clock, "yy/MM/dd,hh:mm:ss" as it reports it.
struct Clock {
    std::string time;
};
// A dump is arriving: how much of it, in percent.
struct DumpProgress {
    int percent;
};
// A dump has arrived: its bytes from the start marker on.
struct Dump {
    std::string bytes;
};
// The panel's answers to a write.
struct WriteAck {};
struct WriteNak {};
// A clock or status frame that arrived damaged and was cut. For a status
// frame, `version` is what of the firmware's name arrived (none: the frame
// is too short for one, as an old firmware's is).
struct Damaged {
    enum class Part { Clock, Status };
    Part what;
    std::optional<std::string> version;
    std::string description;  // the sentence that tells the user
};

}  // namespace panel_event

using PanelEvent = std::variant<panel_event::Clock, panel_event::DumpProgress, panel_event::Dump,
                                panel_event::WriteAck, panel_event::WriteNak, panel_event::Status,
                                panel_event::Damaged>;

// What the configurator may ask of the panel, in the order in which pending
// requests are sent: one after each whole status frame.
enum class Request { Read, Write, SetClock, SetOutputs };
inline constexpr std::array<Request, 4> RequestsInOrder{Request::Read, Request::Write, Request::SetClock,
                                                        Request::SetOutputs};

class PanelProtocol {
public:
    // What the port delivered.
    void receive(const platform::Bytes& bytes) { received_.append(bytes); }

    // Starts a pass of the poll cycle over what has arrived. The events of
    // the pass are then taken one by one with `next`; each looks at what has
    // arrived by then, so bytes received between two events count.
    void beginPass();
    // The next event of this pass, the frame it came from cut away; none
    // when the pass is over. Looked for in this order: the clock, a dump's
    // progress and then the dump itself, the write's acknowledgement, its
    // refusal, and last the status frame, which ends the pass.
    std::optional<PanelEvent> next();

    // Requests waiting for the next whole status frame.
    void request(Request r) { pending_[index(r)] = true; }
    void withdraw(Request r) { pending_[index(r)] = false; }
    bool pending(Request r) const { return pending_[index(r)]; }
    // The pending request of highest priority; none means the keep-alive.
    std::optional<Request> nextRequest() const;
    void dropRequests() { pending_.fill(false); }

    // A dump has started to arrive and has not been taken yet.
    bool dumpUnderWay() const;

    // What has arrived and not been taken: the modem's answers are read from it.
    ReceivedBytes& received() { return received_; }
    const ReceivedBytes& received() const { return received_; }
    // Forgets what has arrived; the requests stay. A pass under way goes on
    // over what arrives from now on.
    void forgetReceived();
    // Forgets everything: the link is down.
    void reset();
    // Counts the times what had arrived was forgotten, so that whoever
    // waited meanwhile can tell that the frame in hand is gone.
    unsigned forgotten() const { return forgotten_; }

private:
    static std::size_t index(Request r) { return static_cast<std::size_t>(r); }
    enum class Step { Clock, Progress, Dump, WriteAck, WriteNak, Status, Done };

    ReceivedBytes received_;
    std::array<bool, RequestsInOrder.size()> pending_{};
    Step step_ = Step::Done;
    unsigned forgotten_ = 0;
};

}  // namespace devlink
