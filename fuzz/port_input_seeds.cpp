// Writes the seed inputs of the port-input fuzz target into a folder: the
// panel's real frames, whole and in pieces, each followed by a poll cycle.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/virtual_event_loop.h"
#include "sim/panel.h"

namespace {

using Bytes = platform::Bytes;

// One record: the piece, then a poll cycle when asked for.
void record(Bytes& out, const Bytes& piece, bool cycle, bool readFirst = false)
{
    // Pieces over 4096 bytes, the most that 12 length bits can say, are split. The poll-cycle bit
    // goes only on the last part and the read-click bit only on the first, so a split piece acts
    // as one. A 5000-byte piece with a cycle gives headers 4095 and 903 | 0x8000.
    for (std::size_t at = 0; at < piece.size(); at += 4096) {
        std::size_t n = std::min<std::size_t>(4096, piece.size() - at);
        unsigned header = static_cast<unsigned>(n - 1) | (cycle && at + n == piece.size() ? 0x8000 : 0) |
                          (readFirst && at == 0 ? 0x4000 : 0);
        out.push_back(static_cast<std::uint8_t>(header));
        out.push_back(static_cast<std::uint8_t>(header >> 8));
        out.insert(out.end(), piece.begin() + static_cast<long>(at), piece.begin() + static_cast<long>(at + n));
    }
}

// Cuts a frame into records of `piece` bytes with a poll cycle only after the last one, so the
// receive handler has to join the parts. A 300-byte frame cut by 97 gives parts of 97, 97, 97 and
// 9.
Bytes inPieces(const Bytes& frame, std::size_t piece)
{
    Bytes out;
    for (std::size_t at = 0; at < frame.size(); at += piece)
        record(out, Bytes(frame.begin() + static_cast<long>(at),
                          frame.begin() + static_cast<long>(std::min(frame.size(), at + piece))),
               at + piece >= frame.size());
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: port_input_seeds FOLDER\n");
        return 1;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    platform::VirtualEventLoop loop;
    sim::Panel panel(loop);
    // Set before any frame is built, so every status frame below carries these values.
    panel.temperature = 0xFB;
    panel.inputs = 0x85;

    std::vector<Bytes> seeds;
    Bytes s;
    record(s, panel.statusFrame(), true);
    seeds.push_back(s);

    s.clear();
    record(s, panel.statusFrame(), true);
    // No cycle follows the dump, so it and the next status frame reach the handler before one poll
    // cycle runs.
    record(s, panel.dumpFrame(), false);
    record(s, panel.statusFrame(), true);
    seeds.push_back(s);

    seeds.push_back(inPieces(panel.dumpFrame(), 97));

    s.clear();
    record(s, panel.clockFrame(), true);
    record(s, sim::Panel::writeAck(), false);
    record(s, panel.statusFrame(), true);
    record(s, sim::Panel::writeNak(), true);
    seeds.push_back(s);

    panel.version.clear();  // a short status frame: the error recovery
    s.clear();
    // The read button is clicked before this frame arrives.
    record(s, panel.statusFrame(), true, true);
    seeds.push_back(s);

    // The panel's changes are never undone, so this flag affects only the frames built after it.
    panel.badDumpChecksum = true;
    s.clear();
    record(s, panel.dumpFrame(), true);
    seeds.push_back(s);

    // Files are named seed0, seed1 and so on, in the order the seeds were pushed.
    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(folder / ("seed" + std::to_string(i)), std::ios::binary)
            .write(reinterpret_cast<const char*>(seeds[i].data()), static_cast<long>(seeds[i].size()));
    return 0;
}
