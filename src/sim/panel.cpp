/*
 * Plays the panel's side of the serial line. Bytes from the computer go through a CommandParser,
 * and each complete command is handled in Impl::handle. Every answer is built as a whole frame and
 * handed to send, which cuts it into pieces and queues them in the outbox with due times no
 * earlier than senderFreeAt, so frames leave in order and never interleave. A repeating timer,
 * created on the first attach, sends status frames between bytes from the computer. A shared alive
 * flag keeps scheduled calls from touching Impl after the panel is destroyed.
 */
#include "sim/panel.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <numeric>

#include "sim/command_parser.h"
#include "sim/modem.h"

namespace sim {
namespace {

using platform::Bytes;

const Bytes StatusStart{'L', 'I', 0x07, 'E'};
const Bytes StatusEnd{'E', 'N', 0x05, 0x09};
const Bytes DumpStart{'L', 'O', 0x08, 0x02};
const Bytes DumpEnd{'T', 'A', 'I', 'L', 0x01, 0x02, 0x03};
const Bytes ClockStart{'C', 'L', 'K', ':'};
const Bytes Ack{'A', 'C', 0x03, 0x01};
const Bytes Nak{'N', 'K', 0x02, 0x06};

// With a five-character version the status frame holds 4 marker bytes, 5 version bytes, then
// input6, input8, inputs, temperature, outputs and this guard byte at indices 9 to 14.
constexpr std::uint8_t GuardBit = 0x08;        // in status byte 14
constexpr std::uint8_t OutputsMask = 0x07;     // outputs 1 to 3
// A set-outputs command carries the guard state in this bit and outputs 1 to 3 in OutputsMask; the
// status frame reports the guard back with GuardBit instead.
constexpr std::uint8_t GuardCommandBit = 0x80; // in the output command's state byte

// Line noise put before frames on request. None of these bytes starts or
// continues any of the frames' markers.
const std::vector<Bytes> Noise{{0xFF, 0x00}, {0x55, 0xAA, 0x3F}, {0x7E, 0x81, 0x00, 0xC3}};

void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// A text in a field of fixed width: cut, or filled up with zero bytes.
void appendField(Bytes& to, const std::string& text, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        to.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

// Adds the bytes as unsigned and keeps the low eight bits, so 0xFF plus 0x02 gives 0x01; used for
// the dump checksum and for checking a written image.
std::uint8_t sum8(Bytes::const_iterator begin, Bytes::const_iterator end)
{
    return static_cast<std::uint8_t>(std::accumulate(begin, end, 0u) & 0xFF);
}

}  // namespace

struct Panel::Impl {
    Panel& panel;
    platform::EventLoop& loop;
    // Set by attach; while it is null, send drops every frame.
    LineEnd* line = nullptr;
    bool hasTimer = false;
    platform::EventLoop::TimerId timer = 0;
    CommandParser parser;
    // Time of the latest non-empty chunk from the computer, used to forget a command stalled
    // longer than partialCommandTimeoutMs.
    platform::EventLoop::Millis lastHeard{0};
    // Frames leave one after another: the next frame's pieces are not
    // scheduled before this moment.
    platform::EventLoop::Millis senderFreeAt{0};
    // What waits to leave, oldest first. Each scheduled call sends the
    // oldest piece, so pieces leave in the order they were queued even when
    // a busy loop runs a call late (a frame's last byte is never overtaken
    // by the next frame's first).
    struct Piece {
        LineEnd* target;
        Bytes bytes;
        bool vanish = false;  // the panel goes away from its line here
    };
    std::deque<Piece> outbox;
    std::size_t noiseRound = 0;
    bool gone = false;  // the panel has gone away from its line
    // Each callLater closure holds a copy; the destructor sets it false so a call firing after the
    // panel is gone does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    Impl(Panel& p, platform::EventLoop& l) : panel(p), loop(l) {}

    // Re-arms the announcement timer with announcePeriodMs; does nothing before the first attach
    // has created the timer.
    void restartAnnouncements()
    {
        if (hasTimer)
            loop.setTimerInterval(timer, panel.announcePeriodMs);
    }

    void send(const Bytes& frame, int afterMs)
    {
        // Nothing is queued while the panel is unattached, gone or silent; a deliveryChunk of 0 or
        // less sends the frame as one piece.
        if (!line || gone || panel.silent)
            return;
        Bytes out;
        if (panel.garbageBetweenFrames)
            out = Noise[noiseRound++ % Noise.size()];
        append(out, frame);

        std::vector<Bytes> pieces;
        const std::size_t chunk = panel.deliveryChunk > 0 ? static_cast<std::size_t>(panel.deliveryChunk) : out.size();
        for (std::size_t at = 0; at < out.size(); at += chunk)
            pieces.emplace_back(out.begin() + static_cast<long>(at),
                                out.begin() + static_cast<long>(std::min(out.size(), at + chunk)));

        // Example: a 10-byte frame with deliveryChunk 4 and chunkGapMs 5 gives pieces of 4, 4 and
        // 2 bytes due at start, start+5 and start+10, where start is afterMs from now or later if
        // an earlier frame's last piece is due after that.
        auto start = std::max(loop.now() + platform::EventLoop::Millis(afterMs), senderFreeAt);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            auto due = start + platform::EventLoop::Millis(static_cast<long>(i) * panel.chunkGapMs);
            queue(Piece{line, std::move(pieces[i])}, due);
        }
    }

    // Each queued piece gets exactly one scheduled call and each call sends the oldest piece, so
    // calls and outbox stay in step one for one; senderFreeAt becomes this piece's due time.
    void queue(Piece piece, platform::EventLoop::Millis due)
    {
        outbox.push_back(std::move(piece));
        loop.callLater(static_cast<int>(std::max(due - loop.now(), platform::EventLoop::Millis(0)).count()),
                       [this, alive = alive] {
                           if (*alive)
                               sendOldestPiece();
                       });
        senderFreeAt = due;
    }

    void sendOldestPiece()
    {
        if (outbox.empty())
            return;
        Piece piece = std::move(outbox.front());
        outbox.pop_front();
        if (piece.target != line)
            return;  // queued for a line the panel has left
        // A vanish piece takes the panel off the line only after every piece queued before it has
        // left; silent also holds back pieces queued before it was set.
        if (piece.vanish)
            piece.target->vanish();
        else if (!panel.silent)
            piece.target->sendToComputer(piece.bytes);
    }

    // Goes away once what is scheduled has left.
    void vanishAfterSending()
    {
        queue(Piece{line, {}, true}, std::max(senderFreeAt, loop.now()));
        // Set after the marker is queued, so send queues nothing behind it.
        gone = true;  // nothing more leaves
    }

    // AT+CCLK="yy/MM/dd,hh:mm:ss+00": the GSM module's clock takes the 17
    // characters of date and time; a text of another shape leaves it alone.
    void takeClock(const std::string& text)
    {
        static const std::string prefix = "AT+CCLK=\"";
        constexpr std::size_t Width = 17;
        // Example: AT+CCLK="10/12/09,14:05:33+00" has the 9-character prefix and at least 26
        // characters, so clockText becomes 10/12/09,14:05:33.
        if (text.size() >= prefix.size() + Width && text.compare(0, prefix.size(), prefix) == 0)
            panel.clockText = text.substr(prefix.size(), Width);
    }

    void handle(const Command& command)
    {
        // Every parsed command is recorded before it is acted on, even one whose answer is
        // suppressed.
        panel.heard_.push_back({command.name(), command.bytes});
        const int think = panel.thinkTimeMs;
        switch (command.kind) {
        case Command::Kind::Poll:
            break;
        case Command::Kind::Read:
            // The dump is sent only up to vanishInDumpAfter bytes (of its 1069), then the panel
            // leaves the line; the return skips the status frame every other command gets.
            if (panel.vanishInDumpAfter >= 0) {
                Bytes dump = panel.dumpFrame();
                dump.resize(std::min(dump.size(), static_cast<std::size_t>(panel.vanishInDumpAfter)));
                send(dump, think);
                vanishAfterSending();
                return;
            }
            if (panel.dumpCutAfter >= 0) {
                Bytes dump = panel.dumpFrame();
                // tail is where the end marker starts; the bytes from dumpCutAfter up to it are
                // removed so the marker still closes the frame, and a dumpCutAfter beyond tail
                // removes nothing.
                const long tail = static_cast<long>(dump.size() - DumpEnd.size());
                dump.erase(dump.begin() + std::min<long>(panel.dumpCutAfter, tail), dump.begin() + tail);
                send(dump, think);
            } else if (!panel.ignoresRead) {
                send(panel.dumpFrame(), think);
            }
            break;
        case Command::Kind::Write: {
            Bytes image = command.writeImage();
            // The image is stored only when its byte sum matches the checksum the command carried;
            // Ack or Nak is then followed by the status frame below.
            if (sum8(image.begin(), image.end()) == command.writeChecksum()) {
                std::copy(image.begin(), image.end(), panel.image.begin());
                // The raise happens after the copy, so that byte is stored one higher than
                // written, 0xFF wrapping to 0x00.
                if (panel.misstoredOffset >= 0 && panel.misstoredOffset < ImageSize)
                    ++panel.image[static_cast<std::size_t>(panel.misstoredOffset)];
                ++panel.writesStored_;
                send(Ack, think);
            } else {
                ++panel.writesRefused_;
                send(Nak, think);
            }
            break;
        }
        case Command::Kind::SetClock:
            panel.lastClock_ = command.clockText();
            takeClock(panel.lastClock_);
            // A set-clock answers with a clock frame ahead of the status frame; sendStatus may add
            // another when reportsClock is set or a damaged frame is still counted.
            if (panel.damagedClockFrames > 0) {
                --panel.damagedClockFrames;
                send(damagedClockFrame(), think);
            } else {
                send(panel.clockFrame(), think);
            }
            break;
        case Command::Kind::SetOutputs: {
            std::uint8_t state = command.outputsState();
            // Bits above the mask are kept: outputs 0x0A with state 0x85 gives outputs 0x0D and
            // guard on.
            panel.outputs = static_cast<std::uint8_t>((panel.outputs & ~OutputsMask) | (state & OutputsMask));
            panel.guard = (state & GuardCommandBit) != 0;
            break;
        }
        }
        // Every command is answered with the next status frame.
        sendStatus(think);
    }

    // Serves both answers and timer announcements; a clock frame, when due, is sent ahead of the
    // status frame, and each damaged counter is used up one frame at a time.
    void sendStatus(int afterMs)
    {
        if (panel.damagedClockFrames > 0) {
            --panel.damagedClockFrames;
            send(damagedClockFrame(), afterMs);
        } else if (panel.reportsClock) {
            send(panel.clockFrame(), afterMs);
        }
        if (panel.damagedStatusFrames > 0) {
            --panel.damagedStatusFrames;
            send(damagedStatusFrame(), afterMs);
        } else {
            send(panel.statusFrame(), afterMs);
        }
    }
};

Panel::Panel(platform::EventLoop& loop) : impl_(new Impl(*this, loop)) {}

// The flag goes false first so scheduled calls that outlive the panel become no-ops; the timer,
// whose tick captures this, is destroyed.
Panel::~Panel()
{
    *impl_->alive = false;
    if (impl_->hasTimer)
        impl_->loop.destroyTimer(impl_->timer);
    delete impl_;
}

void Panel::attach(LineEnd& line)
{
    impl_->line = &line;
    impl_->gone = false;  // plugged in again
    // Reattaching forgets any half-heard command; the timer is created only once, and later
    // attaches just restart its period.
    impl_->parser.reset();
    if (!impl_->hasTimer) {
        impl_->timer = impl_->loop.createTimer([this] { impl_->sendStatus(0); });
        impl_->hasTimer = true;
    }
    impl_->restartAnnouncements();
}

void Panel::receiveFromComputer(const platform::Bytes& bytes)
{
    if (bytes.empty())
        return;
    const auto now = impl_->loop.now();
    // The stall is measured from the previous chunk, so this runs before lastHeard moves: with
    // 1500 ms, a chunk 2 s after an unfinished command starts parsing afresh.
    if (impl_->parser.inProgress() && now - impl_->lastHeard > platform::EventLoop::Millis(partialCommandTimeoutMs))
        impl_->parser.reset();
    impl_->lastHeard = now;
    // The panel announces itself only while it hears nothing.
    impl_->restartAnnouncements();
    if (impl_->gone)
        return;
    if (vanishInWriteAfter >= 0 && impl_->line) {
        writeBytesHeard_ += static_cast<int>(bytes.size());
        // The count covers chunks since the last completed command, but a command must already be
        // in progress: with vanishInWriteAfter 10 and 8-byte chunks, the second chunk brings 16
        // and the panel leaves before parsing it.
        if (impl_->parser.inProgress() && writeBytesHeard_ >= vanishInWriteAfter) {
            impl_->line->vanish();
            impl_->gone = true;
            return;
        }
    }
    for (const Command& command : impl_->parser.feed(bytes)) {
        writeBytesHeard_ = 0;
        impl_->handle(command);
    }
}

// Goes through send, so it follows what is queued, gets noise and chunking, and leaves nothing
// while silent or gone.
void Panel::sendRaw(const platform::Bytes& bytes) { impl_->send(bytes, 0); }

void Panel::forbidCsdCalls()
{
    csdAllowed = false;
    // With every registration dropped, a call is answered only after both the register SMS and the
    // allow SMS have arrived.
    registeredModems.clear();
}

bool Panel::isRegistered(const std::string& number) const
{
    // Matching uses sameSubscriber, so +380671234567 and 0671234567 name the same modem.
    return std::any_of(registeredModems.begin(), registeredModems.end(),
                       [&number](const std::string& registered) { return sameSubscriber(registered, number); });
}

bool Panel::answersCall(const std::string& caller) const { return csdAllowed && !silent && isRegistered(caller); }

void Panel::receiveSms(const std::string& sender, const std::string& text)
{
    sms_.push_back({sender, text});
    // A register text from a number already registered adds no duplicate; any text not matching
    // the three commands changes nothing.
    if (text == RegisterModemSms && !isRegistered(sender))
        registeredModems.push_back(sender);
    else if (text == AllowCsdSms)
        csdAllowed = true;
    else if (text == ForbidCsdSms)
        csdAllowed = false;
}

platform::Bytes Panel::statusFrame() const
{
    // With version "RZ4.5" the frame is 19 bytes: 4 start, 5 version, 6 fields, 4 end; an empty
    // version gives 14.
    Bytes frame = StatusStart;
    frame.insert(frame.end(), version.begin(), version.end());
    append(frame, {input6Level, input8Level, inputs, temperature, outputs,
                   static_cast<std::uint8_t>(guard ? GuardBit : 0)});
    append(frame, StatusEnd);
    return frame;
}

platform::Bytes Panel::deviceInfoBlock() const
{
    // 2 level bytes, 8 serial bytes, a zero, 18 password bytes and 4 zeros make 33 bytes; longer
    // texts are cut to their field.
    Bytes block{input6Level, input8Level};
    appendField(block, serialNumber, 8);
    block.push_back(0);
    appendField(block, webPassword, 18);
    append(block, {0, 0, 0, 0});
    return block;
}

platform::Bytes Panel::dumpFrame() const
{
    Bytes frame = DumpStart;
    frame.insert(frame.end(), image.begin(), image.end());
    append(frame, deviceInfoBlock());
    // The checksum covers the image and info block but not the start marker; the frame is 4 + 1024
    // + 33 + 1 + 7 = 1069 bytes, and badDumpChecksum's extra one wraps 0xFF to 0x00.
    std::uint8_t checksum = sum8(frame.begin() + static_cast<long>(DumpStart.size()), frame.end());
    frame.push_back(static_cast<std::uint8_t>(checksum + (badDumpChecksum ? 1 : 0)));
    append(frame, DumpEnd);
    return frame;
}

platform::Bytes Panel::clockFrame() const
{
    // CLK: "yy/mm/dd,hh:mm:ss" and a line end, as the GSM module reports it.
    Bytes frame = ClockStart;
    append(frame, {' ', '"'});
    // The frame is 26 bytes; a clockText shorter than 17 characters is padded with zero bytes.
    appendField(frame, clockText, 17);
    append(frame, {'"', 0x0D, 0x0A});
    return frame;
}

platform::Bytes Panel::damagedClockFrame()
{
    Bytes frame = ClockStart;
    append(frame, {' ', '"'});
    // Same length and framing as clockFrame; only the date and time bytes differ.
    frame.insert(frame.end(), 17, 0xFF);
    append(frame, {'"', 0x0D, 0x0A});
    return frame;
}

platform::Bytes Panel::damagedStatusFrame()
{
    Bytes frame = StatusStart;
    append(frame, StatusEnd);
    return frame;
}

platform::Bytes Panel::writeAck() { return Ack; }

platform::Bytes Panel::writeNak() { return Nak; }

}  // namespace sim
