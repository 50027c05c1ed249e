/*
 * Simulates the device side of a panel's boot loader for tests. The Impl state machine is fed byte
 * by byte through receiveFromComputer: it announces until greeted, takes two header halves, then
 * takes fixed-size blocks, and it can fall silent for good. Every answer goes through send, which
 * schedules its pieces on the event loop after senderFreeAt so that answers keep their order. Two
 * timers drive it: one repeats the announcement and one starts over after the computer goes quiet.
 * The shared alive flag turns callbacks still queued after destruction into no-ops.
 */
#include "sim/boot_loader.h"

#include <algorithm>
#include <fstream>

namespace sim {
namespace {

using platform::Bytes;
using Millis = platform::EventLoop::Millis;

constexpr std::uint8_t Greeting = 0x65;
// The four-byte header arrives as two halves, and each half gets its own "KO".
constexpr std::size_t HeaderHalf = 2;

// Line noise of a board powering up; it holds none of the answers' letters.
const Bytes PowerUpNoise{0x00, 0xFF, 0x0D, 0x0A, 0x7E, 0x13};

}  // namespace

struct BootLoader::Impl {
    enum class Stage { Announcing, HeaderFirst, HeaderSecond, Blocks, Silent };

    BootLoader& device;
    platform::EventLoop& loop;
    LineEnd* line = nullptr;
    platform::EventLoop::TimerId announceTimer = 0;
    platform::EventLoop::TimerId idleTimer = 0;
    Stage stage = Stage::Announcing;
    bool noiseSent = false;
    Bytes pending;  // bytes of the message being received
    Bytes header;
    Bytes flash;
    int blocksHeard = 0;
    // These are copies of the device's fault maps, taken anew at each upload, so counting them
    // down leaves the device's settings untouched and a second upload meets the same faults again.
    std::map<int, int> repeatsLeft, failuresLeft;
    // This is the time the last scheduled piece leaves. No later answer is due before it, even if
    // its own delay is shorter.
    Millis senderFreeAt{0};
    // The destructor sets this flag to false, so callLater lambdas that are still queued do
    // nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    Impl(BootLoader& d, platform::EventLoop& l) : device(d), loop(l)
    {
        announceTimer = loop.createTimer([this] { announce(); });
        idleTimer = loop.createTimer([this] { startOver(); });
    }
    ~Impl()
    {
        *alive = false;
        loop.destroyTimer(announceTimer);
        loop.destroyTimer(idleTimer);
    }

    // Splits the bytes into pieces and schedules them. For example, 5 bytes with deliveryChunk 2,
    // afterMs 5 and chunkGapMs 3 leave as 2, 2 and 1 bytes at now+5, now+8 and now+11. When
    // deliveryChunk is 0, the whole message is one piece.
    void send(const Bytes& bytes, int afterMs)
    {
        if (!line || stage == Stage::Silent)
            return;
        std::vector<Bytes> pieces;
        const std::size_t chunk =
            device.deliveryChunk > 0 ? static_cast<std::size_t>(device.deliveryChunk) : bytes.size();
        for (std::size_t at = 0; at < bytes.size(); at += chunk)
            pieces.emplace_back(bytes.begin() + static_cast<long>(at),
                                bytes.begin() + static_cast<long>(std::min(bytes.size(), at + chunk)));
        const Millis now = loop.now();
        Millis due = std::max(now + Millis(afterMs), senderFreeAt);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                due += Millis(device.chunkGapMs);
            // The line and the stage are checked again at delivery, so an answer scheduled before
            // the device went silent or lost its line is dropped.
            loop.callLater(static_cast<int>((due - now).count()), [this, alive = alive, piece = pieces[i]] {
                if (*alive && line && stage != Stage::Silent)
                    line->sendToComputer(piece);
            });
        }
        senderFreeAt = due;
    }
    void answer(const char* letters, int afterMs) { send(platform::bytesOf(letters), afterMs); }

    void announce()
    {
        // noiseSent is never reset, so the noise comes before the first announcement only, not
        // after each start over.
        if (device.noiseBeforeAnnouncement && !noiseSent) {
            noiseSent = true;
            send(PowerUpNoise, 0);
        }
        answer(device.family_ == Family::RZ ? "RZ" : "RJ", 0);
    }

    // Silent is final, so this leaves it alone. Starting over drops a partial message but keeps
    // the header and the flash of the last upload.
    void startOver()
    {
        loop.setTimerInterval(idleTimer, 0);
        if (stage == Stage::Silent)
            return;
        stage = Stage::Announcing;
        pending.clear();
        loop.setTimerInterval(announceTimer, device.announcePeriodMs);
    }

    void heard(std::uint8_t byte)
    {
        switch (stage) {
        case Stage::Announcing:
            // Anything but the greeting is line noise to the boot loader.
            if (byte == Greeting) {
                loop.setTimerInterval(announceTimer, 0);
                stage = Stage::HeaderFirst;
                header.clear();
                answer("KO", device.thinkTimeMs);
            }
            return;
        case Stage::HeaderFirst:
        case Stage::HeaderSecond:
            pending.push_back(byte);
            // The header and flash state are reset only once the second half is complete. An idle
            // restart in the middle leaves the last upload's flash intact.
            if (pending.size() == HeaderHalf) {
                header.insert(header.end(), pending.begin(), pending.end());
                pending.clear();
                if (stage == Stage::HeaderSecond) {
                    // A new upload overwrites the flash memory from its start.
                    flash.clear();
                    blocksHeard = 0;
                    repeatsLeft = device.repeatBlock;
                    failuresLeft = device.failWriteBlock;
                }
                stage = stage == Stage::HeaderFirst ? Stage::HeaderSecond : Stage::Blocks;
                answer("KO", device.thinkTimeMs);
            }
            return;
        case Stage::Blocks:
            pending.push_back(byte);
            if (static_cast<int>(pending.size()) == device.blockBytes())
                takeBlock();
            return;
        case Stage::Silent:
            return;
        }
    }

    void takeBlock()
    {
        ++blocksHeard;
        // The number comes from the accepted bytes, so a repeated block keeps its number. For
        // example, after two accepted RZ blocks the flash holds 260 bytes, and 260/130+1 gives
        // block 3.
        const int number = static_cast<int>(flash.size()) / device.blockBytes() + 1;
        // The vanish fault is checked before the silent one. It stores nothing and closes the
        // line.
        if (device.vanishAfterBlock > 0 && number >= device.vanishAfterBlock) {
            stage = Stage::Silent;
            if (line)
                line->vanish();
            return;
        }
        if (device.silentAfterBlock > 0 && number >= device.silentAfterBlock) {
            flash.insert(flash.end(), pending.begin(), pending.end());
            pending.clear();
            stage = Stage::Silent;
            return;
        }
        // The block is thrown away and "RE" is answered. The computer's resend then reaches this
        // same number with one repeat fewer.
        if (int& repeats = repeatsLeft[number]; repeats > 0) {
            --repeats;
            pending.clear();
            answer("RE", device.thinkTimeMs);
            return;
        }
        flash.insert(flash.end(), pending.begin(), pending.end());
        pending.clear();
        int delay = device.thinkTimeMs;
        // The block is already stored before any "FA". The count runs down to zero, so it fires
        // once per upload.
        for (int& failures = failuresLeft[number]; failures > 0; --failures) {
            answer("FA", delay);
            delay = device.failRetryMs;
        }
        answer("KO", delay);
    }
};

BootLoader::BootLoader(platform::EventLoop& loop, Family family)
    : impl_(std::make_unique<Impl>(*this, loop)), family_(family)
{
}

BootLoader::~BootLoader() = default;

// Announcing starts on attach unless the board is powered off; in that case powerUp starts it
// later.
void BootLoader::attach(LineEnd& line)
{
    impl_->line = &line;
    if (!poweredOff)
        impl_->startOver();
}

// Without an attached line there is no one to announce to, so starting over waits for attach.
void BootLoader::powerUp()
{
    poweredOff = false;
    if (impl_->line)
        impl_->startOver();
}

void BootLoader::receiveFromComputer(const platform::Bytes& bytes)
{
    for (std::uint8_t byte : bytes)
        impl_->heard(byte);
    // The idle timer is re-armed after each batch only while a header or blocks are expected. So
    // restartAfterIdleMs of silence from the computer makes the device announce again.
    if (impl_->stage != Impl::Stage::Announcing && impl_->stage != Impl::Stage::Silent)
        impl_->loop.setTimerInterval(impl_->idleTimer, restartAfterIdleMs);
}

// This is also true once the device has gone silent.
bool BootLoader::greeted() const { return impl_->stage != Impl::Stage::Announcing; }

const platform::Bytes& BootLoader::header() const { return impl_->header; }

const platform::Bytes& BootLoader::flash() const { return impl_->flash; }

int BootLoader::blocksReceived() const { return impl_->blocksHeard; }

bool BootLoader::saveFlash(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(impl_->flash.data()), static_cast<std::streamsize>(impl_->flash.size()));
    out.close();
    // The stream's state after close reports a failure to open, write or flush the file.
    return static_cast<bool>(out);
}

}  // namespace sim
