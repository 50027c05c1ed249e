/*
 * Tests the simulated boot loader by talking to it through a simulated serial port on a virtual
 * event loop, so every timing is exact and nothing waits in real time. Each test builds a Line,
 * which owns the loop, the device and the port, and talks to the device through exchange: write,
 * advance virtual time, collect the reply. The device announces its family letters until it hears
 * the greeting byte 0x65. It then answers each header half and each block with "KO" and stores the
 * blocks in its flash. Fields set on the device make it repeat, fail, fall silent or answer in
 * pieces.
 */
#include "sim/boot_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/virtual_event_loop.h"
#include "sim/simulated_port.h"

namespace sim {
namespace boot_loader_test {

using platform::Bytes;
using Family = BootLoader::Family;

// The computer's end of a line to a boot loader, in virtual time.
struct Line {
    // setUp runs before the port is opened, so fields such as noiseBeforeAnnouncement are already
    // set before any byte can leave the device.
    explicit Line(Family family = Family::RZ, const std::function<void(BootLoader&)>& setUp = {}) : device(loop, family)
    {
        if (setUp)
            setUp(device);
        port.setSettings("115200,n,8,1");
        port.open();
    }
    // Sends bytes, runs for a while and returns what came back meanwhile.
    std::string exchange(const Bytes& bytes, int runMs = 200)
    {
        // Only the bytes that arrive within runMs are returned; anything the device sends later
        // stays in the port for the next read.
        port.write(bytes);
        loop.runFor(runMs);
        return platform::textOf(port.readAll());
    }
    // Brings the device to the point where it expects blocks. It skips past the first
    // announcement, sends the greeting, then sends the header as two halves of two bytes each. As
    // AnswersHeaderHalves shows, each half is answered only once both of its bytes are in.
    void upToBlocks()
    {
        loop.runFor(600);
        port.readAll();
        exchange({0x65});
        exchange({1, 2});
        exchange({3, 4});
    }
    // The block size comes from the device's blockBytes, so the tests follow whatever size the
    // device uses; every byte of the block is fill.
    Bytes block(std::uint8_t fill) const { return Bytes(static_cast<std::size_t>(device.blockBytes()), fill); }

    // The loop is declared first because the device and the port both take it in their
    // constructors, and members are built in declaration order.
    platform::VirtualEventLoop loop;
    BootLoader device;
    SimulatedPort port{loop, device};
};

// Three announcements in 1600 ms match one every half second. After the greeting is answered with
// "KO", another 2000 ms bring nothing at all.
TEST(BootLoader, AnnouncesItsFamilyEveryHalfSecondUntilGreeted)
{
    for (Family family : {Family::RZ, Family::RJ}) {
        Line line(family);
        line.loop.runFor(1600);
        const std::string letters = family == Family::RZ ? "RZ" : "RJ";
        EXPECT_EQ(platform::textOf(line.port.readAll()), letters + letters + letters);
        EXPECT_EQ(line.exchange({0x65}), "KO");
        line.loop.runFor(2000);
        EXPECT_EQ(platform::textOf(line.port.readAll()), "");
        EXPECT_TRUE(line.device.greeted());
    }
}

// At 550 ms the first announcement has just arrived, so what was heard is the noise followed by
// one "RZ". None of the two-letter answers may appear inside the noise.
TEST(BootLoader, NoiseBeforeTheAnnouncementHoldsNoAnswerLetters)
{
    Line line(Family::RZ, [](BootLoader& device) { device.noiseBeforeAnnouncement = true; });
    line.loop.runFor(550);
    std::string heard = platform::textOf(line.port.readAll());
    ASSERT_GT(heard.size(), 2u);
    EXPECT_EQ(heard.substr(heard.size() - 2), "RZ");
    for (const char* answer : {"KO", "RE", "FA", "RJ"})
        EXPECT_EQ(heard.find(answer), std::string::npos) << answer;
}

// While the device is announcing, any byte other than the greeting gets no answer and leaves it
// ungreeted.
TEST(BootLoader, IgnoresEverythingButTheGreetingWhileAnnouncing)
{
    Line line;
    line.loop.runFor(100);
    EXPECT_EQ(line.exchange({'A', 'T', 0x0D}, 100), "");
    EXPECT_FALSE(line.device.greeted());
}

TEST(BootLoader, AnswersHeaderHalvesAndStoresBlocksOfItsFamily)
{
    for (Family family : {Family::RZ, Family::RJ}) {
        Line line(family);
        line.loop.runFor(600);
        line.port.readAll();
        EXPECT_EQ(line.exchange({0x65}), "KO");
        EXPECT_EQ(line.exchange({0x11}), "");  // half a header half: no answer yet
        EXPECT_EQ(line.exchange({0x22}), "KO");
        EXPECT_EQ(line.exchange({0x33, 0x44}), "KO");
        EXPECT_EQ(line.device.header(), (Bytes{0x11, 0x22, 0x33, 0x44}));
        Bytes first = line.block(0xA1);
        // A block short of its last byte gets no answer; the last byte completes it, and only then
        // does "KO" come.
        EXPECT_EQ(line.exchange(Bytes(first.begin(), first.end() - 1)), "");
        EXPECT_EQ(line.exchange({0xA1}), "KO");
        EXPECT_EQ(line.exchange(line.block(0xB2)), "KO");
        Bytes flash = line.block(0xA1);
        Bytes second = line.block(0xB2);
        flash.insert(flash.end(), second.begin(), second.end());
        // The flash holds the accepted blocks end to end, in the order they arrived.
        EXPECT_EQ(line.device.flash(), flash);
    }
}

// repeat and fail map a block number, counted from 1, to how many times that block is answered
// "RE" or "FA". For example, {{1, 2}} answers "RE" to the first two blocks sent and "KO" to the
// third. blocksReceived counts every block heard, repeats included, which gives 3 in every case.
TEST(BootLoader, ScriptedAnswersForChosenBlocks)
{
    struct Case {
        const char* what;
        std::map<int, int> repeat, fail;
        std::string answers[3];
        int blocksHeard;
    };
    const Case cases[] = {
        {"repeat once", {{2, 1}}, {}, {"KO", "RE", "KO"}, 3},
        {"repeat twice", {{1, 2}}, {}, {"RE", "RE", "KO"}, 3},
        {"write failure then accepted", {}, {{1, 1}}, {"FAKO", "KO", "KO"}, 3},
    };
    for (const Case& c : cases) {
        Line line;
        line.device.repeatBlock = c.repeat;
        line.device.failWriteBlock = c.fail;
        line.upToBlocks();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(line.exchange(line.block(static_cast<std::uint8_t>(i))), c.answers[i]) << c.what << " " << i;
        EXPECT_EQ(line.device.blocksReceived(), c.blocksHeard) << c.what;
    }
}

TEST(BootLoader, FallsSilentAfterTheChosenBlock)
{
    Line line;
    // With silentAfterBlock set to 2, the first block is answered, but the second and third get
    // nothing even after 10 s each.
    line.device.silentAfterBlock = 2;
    line.upToBlocks();
    EXPECT_EQ(line.exchange(line.block(1)), "KO");
    EXPECT_EQ(line.exchange(line.block(2), 10000), "");
    EXPECT_EQ(line.exchange(line.block(3), 10000), "");
}

TEST(BootLoader, AnswersInPiecesWhenAsked)
{
    Line line;
    // deliveryChunk = 1 makes the two-letter answer arrive as two separate port events.
    line.device.deliveryChunk = 1;
    line.loop.runFor(600);
    line.port.readAll();
    line.port.write({0x65});
    std::vector<std::string> arrivals;
    // The handler is installed after the greeting is written but before the loop runs, so it
    // records only the arrivals of the answer.
    line.port.onEvent = [&](platform::PortEvent) { arrivals.push_back(platform::textOf(line.port.readAll())); };
    line.loop.runFor(200);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"K", "O"}));
}

TEST(BootLoader, StartsOverAfterSilenceAndANewUploadRewritesItsFlash)
{
    Line line;
    line.upToBlocks();
    line.exchange(line.block(1));
    line.exchange(line.block(2));
    // After 3600 ms of silence following the last block, the device announces again and is no
    // longer greeted. The second upload then replaces the flash rather than adding to it, so the
    // flash holds only the new block.
    line.loop.runFor(3600);
    EXPECT_EQ(platform::textOf(line.port.readAll()).substr(0, 2), "RZ");
    EXPECT_FALSE(line.device.greeted());
    line.upToBlocks();
    line.exchange(line.block(7));
    EXPECT_EQ(line.device.flash(), line.block(7));
}

TEST(BootLoader, SavesItsFlashMemoryToAFile)
{
    Line line;
    line.upToBlocks();
    line.exchange(line.block(9));
    // The process id in the file name keeps test runs running at the same time from sharing one
    // file.
    const auto path = std::filesystem::temp_directory_path() / ("boot_loader_flash_" + std::to_string(::getpid()));
    ASSERT_TRUE(line.device.saveFlash(path.string()));
    std::ifstream in(path, std::ios::binary);
    Bytes saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    EXPECT_EQ(saved, line.block(9));
    // saveFlash returns false when the file cannot be created, here because the folder does not
    // exist.
    EXPECT_FALSE(line.device.saveFlash("/nonexistent-folder/flash.bin"));
}

}  // namespace boot_loader_test
}  // namespace sim
