#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/event_loop.h"
#include "sim/device.h"

namespace sim {

// The panel's boot loader, from the device's side of the line. After power-up
// it announces its family ("RZ" or "RJ") about every half second until it is
// greeted with the byte 0x65; it answers the greeting and each two-byte
// header half with "KO", then takes the firmware in blocks of its family's
// size (130 bytes RZ, 1040 bytes RJ), stores each accepted block in its
// flash memory and answers "KO". A while after the computer stops sending
// it starts over and announces itself again, ready for the next upload.
class BootLoader : public Device {
public:
    enum class Family { RZ, RJ };

    BootLoader(platform::EventLoop& loop, Family family);
    ~BootLoader() override;
    BootLoader(const BootLoader&) = delete;
    BootLoader& operator=(const BootLoader&) = delete;

    void attach(LineEnd& line) override;
    void receiveFromComputer(const platform::Bytes& bytes) override;

    int blockBytes() const { return family_ == Family::RZ ? 130 : 1040; }

    // Faults for tests, by block number counted from 1 (a repeated block
    // keeps its number).
    std::map<int, int> repeatBlock;      // answer "RE" this many times before taking the block
    std::map<int, int> failWriteBlock;   // answer "FA" this many times, then "KO"
    int silentAfterBlock = 0;            // >0: nothing more is sent after this block arrives
    int vanishAfterBlock = 0;            // >0: goes away (the line closes) when this block arrives
    bool noiseBeforeAnnouncement = false;  // line noise before the first announcement
    int deliveryChunk = 0;               // >0: answers leave in pieces of this many bytes
    // Off: says nothing until powerUp(), as a panel that has not been
    // switched on again since its cable was plugged in.
    bool poweredOff = false;
    void powerUp();

    // Timing of the device's side.
    int announcePeriodMs = 500;
    int thinkTimeMs = 5;           // from a complete message to its answer
    int chunkGapMs = 3;            // between the pieces of an answer
    int failRetryMs = 40;          // from "FA" to the next answer
    int restartAfterIdleMs = 3000; // silence after the greeting that starts it over

    // What the boot loader has taken, for tests and for saving.
    bool greeted() const;
    const platform::Bytes& header() const;  // the four header bytes as heard
    const platform::Bytes& flash() const;   // the accepted blocks, in order
    int blocksReceived() const;             // every block heard, repeats included
    // Writes the flash memory to a file; false when it cannot be written.
    bool saveFlash(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Family family_;
};

}  // namespace sim
