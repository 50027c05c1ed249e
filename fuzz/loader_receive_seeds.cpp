// Writes the seed inputs of the loader's receive-path fuzz target into a
// folder: what a boot loader and a modem say during whole uploads, each
// answer a little after the loader waits for it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "loader_receive_records.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace records = fuzz::loader_records;

constexpr int Soon = 2;   // 100 ms
constexpr int Later = 3;  // 1000 ms

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct Seed {
    explicit Seed(std::uint8_t mode) { bytes.push_back(mode); }
    Seed& say(const std::string& s, int pause = Soon, unsigned flags = 0)
    {
        records::append(bytes, text(s), pause, flags);
        return *this;
    }
    Seed& repeat(const std::string& s, int times)
    {
        for (int i = 0; i < times; ++i)
            say(s);
        return *this;
    }
    // Announcement, then the greeting and both header halves taken.
    Seed& connect(const char* family = "RZ", int pause = Soon) { return say(family, pause).repeat("KO", 3); }
    Bytes bytes;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: loader_receive_seeds FOLDER\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    std::vector<Bytes> seeds;
    // Whole uploads of the 24-unit file: 24 blocks for RZ, 3 for RJ.
    seeds.push_back(Seed(0).connect("RZ").repeat("KO", 24).bytes);
    seeds.push_back(Seed(0).connect("RJ").repeat("KO", 3).bytes);
    // Repeats and memory write failures.
    seeds.push_back(Seed(0).connect().say("RE").say("KO").say("FA").say("FA").say("KO").repeat("KO", 22).bytes);
    // Noise at power-up, letters split over receive events, lower case.
    seeds.push_back(Seed(0)
                        .say(std::string("\x00\xFF\r\n~\x13", 6))
                        .say("rz", Soon, records::ByteByByte)
                        .say("K", Soon)
                        .say("O", 1)
                        .repeat("KO", 2)
                        .say("KO\r\n")
                        .bytes);
    // A file longer than its header, sent after Yes.
    seeds.push_back(Seed(records::WrongFile).connect().repeat("KO", 24).bytes);
    // Through a modem: an SMS first (its answers within its 1 s, 2 s and
    // 5 s waits, then its final pause), the call, the upload, and the call
    // drops.
    seeds.push_back(Seed(records::Modem | records::SmsFirst)
                        .say("\r\nOK\r\n")
                        .say("\r\n> ", Later)
                        .say("\r\n", Later)
                        .say("\r\n", Later)
                        .say("\r\n+CMGS: 12\r\n\r\nOK\r\n", Later)
                        .say("\r\n", Later)
                        .say("\r\nCONNECT 9600\r\n", Later)
                        .say("\r\n", Later)
                        .say("\r\n", Later)
                        .connect("RZ", Later)
                        .repeat("KO", 5)
                        .say("\r\nNO CARRIER\r\n")
                        .bytes);
    // Through a modem: the user hangs up during the upload.
    seeds.push_back(Seed(records::Modem).connect().repeat("KO", 3).say("KO", Soon, records::HangUpAfter).bytes);
    // A double click on the hang-up button: the second press comes in the
    // event pass of the first one's pause.
    seeds.push_back(Seed(records::Modem)
                        .connect()
                        .say("KO", Soon, records::HangUpAfter)
                        .say("\r\n", 0, records::HangUpAfter)
                        .bytes);

    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(folder / ("seed" + std::to_string(i)), std::ios::binary)
            .write(reinterpret_cast<const char*>(seeds[i].data()), static_cast<std::streamsize>(seeds[i].size()));
    return 0;
}
