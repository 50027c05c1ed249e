#pragma once
#include <optional>
#include <string>

#include "image/image_map.h"
#include "link/frames.h"
#include "platform/event_loop.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/signal.h"

namespace configurator::editor {

// Who asked for a read from the panel.
enum class ReadCause {
    User,       // "Считать настройки" pressed
    Automatic,  // the first read after the panel's first answer
    ReadBack,   // the check of an acknowledged write
};

// How a dump from the panel was applied to the window.
enum class ReadResult {
    Applied,         // checksum held, every setting shown ("L    OK")
    ChecksumFailed,  // nothing applied ("L    :- (")
    Damaged,         // the dump was cut short and did not read; nothing applied
    Failed,          // a control refused a value
};

// What a read tells of the panel besides its settings.
struct DeviceFacts {
    std::string serial;    // from the dump's information block
    std::string firmware;  // as its last status frame named it; empty when none did
    platform::LocalDateTime readAt;
};

struct ReadApplied {
    ReadResult result;
    ReadCause cause;
    // The configuration the panel holds and the facts of the read, when the
    // dump was applied (Applied).
    std::optional<::image::Image> configuration{};
    DeviceFacts facts{};
};

// The panel's answer to a write. A subscriber that wants the settings read
// back asks for it; the read is then requested once every subscriber has heard.
struct WriteAnswer {
    bool accepted;  // "S    OK"; refused: "S    :- ("
    bool readBack = false;
};

// A whole status frame as the poll cycle took it: the panel's live states,
// with the time it was taken (the computer's clock, and the event loop's
// time for spans shorter than a second).
struct StatusSeen {
    devlink::StatusFields fields;
    std::optional<std::string> version;  // none in a frame too short to carry it
    platform::LocalDateTime at;
    platform::EventLoop::Millis loopTime{0};
};

// Asked before a request goes ahead; any subscriber may hold it back.
struct Go {
    bool heldBack = false;
    void holdBack() { heldBack = true; }
};

// What the configurator's parts tell each other. Each part subscribes to
// what it follows; none depends on the order in which the others did.
struct Events {
    // A dump was applied to the window (or failed to be).
    platform::Signal<const ReadApplied&> readApplied;
    // The write went out: `complete` is false when the transfer stopped
    // before its last block or sent nothing at all.
    platform::Signal<bool> writeSent;
    platform::Signal<WriteAnswer&> writeAnswered;
    // The panel reported its clock ("yy/MM/dd,hh:mm:ss", as shown).
    platform::Signal<const std::string&> clockSeen;
    // Every whole status frame, as the status grid shows it.
    platform::Signal<const StatusSeen&> statusSeen;
    // A clock or status frame arrived damaged and was passed over; the
    // sentence says what of the panel's answer was lost.
    platform::Signal<const std::string&> frameSkipped;
    // The settings were saved to a configuration file.
    platform::Signal<> configurationSaved;
    // Before the automatic first read after a connect.
    platform::Signal<Go&> beforeAutomaticRead;
    // Before a read that the user asked for ("Считать настройки") is requested.
    platform::Signal<Go&> beforeUserRead;
    // Before a write that the user asked for is requested. The write gate
    // alone follows it: it asks the preview, then the safety net.
    platform::Signal<Go&> beforeWriteRequest;
    // Every delivery of the port, as it arrived.
    platform::Signal<const platform::Bytes&> portReceived;
    // The modem start-up after a connect in CSD mode has run.
    platform::Signal<> modemStarted;
};

}  // namespace configurator::editor
