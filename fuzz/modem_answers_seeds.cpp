// Writes the seed inputs of the modem-answers fuzz target into a folder:
// what a modem answers to a dial and to an SMS, failures included, in
// whole lines and in small pieces.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The values are the fuzz target's first-byte choice (0 dial, 1 dial and the call connects, 2 SMS,
// 3 nothing), and encode writes them as that byte unchanged.
enum Action { Dial = 0, DialConnected = 1, Sms = 2, Nothing = 3 };

struct Seed {
    const char* name;
    Action action;
    std::vector<std::pair<int, std::string>> pieces;  // delay in units of 20 ms, bytes
};

// Each entry becomes one file named seed_ plus its name. Delays add up in the target: in "busy"
// the echo arrives at 50 × 20 = 1000 ms and BUSY at 1000 + 250 × 20 = 6000 ms. Every delay must
// fit in one byte.
const Seed seeds[] = {
    {"busy", Dial, {{50, "ATD+380671234567\r"}, {250, "\r\nBUSY\r\n"}}},
    {"no_answer", Dial, {{250, "\r\nNO ANSWER\r\n"}}},
    {"no_carrier", Dial, {{250, "\r\nNO CARRIER\r\n"}}},
    {"no_dialtone", Dial, {{10, "\r\nNO DIALTONE\r\n"}}},
    {"error", Dial, {{5, "\r\nERROR\r\n"}}},
    {"connect_and_drop", Dial,
     {{250, "\r\nCONNECT 9600\r\n"},
      {100, std::string("\x53\x54\x41\x54\x00\x01\x02\x03\x80\xFF\x0D\x0A", 12)},
      {200, "\r\nNO CARRIER\r\n"}}},
    {"drop_while_standing", DialConnected, {{100, "\r\nRING\r\n"}, {100, "\r\nNO CARRIER\r\n"}}},
    {"drop_in_pieces", DialConnected, {{50, "\r\nNO C"}, {1, "ARR"}, {1, "IER\r"}, {1, "\n"}}},
    {"sms_sent", Sms,
     {{5, "AT+CMGF=1\r\r\nOK\r\n"}, {100, "AT+CMGS=\"+380671234567\",145\r\r\n> "},
      {5, "Shhrtd9f"}, {75, "\r\n+CMGS: 1\r\n\r\nOK\r\n"}}},
    {"sms_refused", Sms, {{5, "\r\nOK\r\n"}, {100, "\r\n> "}, {75, "\r\n+CMS ERROR: 500\r\n"}}},
    {"sms_unsolicited", Sms,
     {{5, "\r\nRING\r\n\r\n+CMTI: \"SM\",1\r\n\r\nOK\r\n"}, {100, "\r\n> "}, {75, "\r\n+CMGS: 12\r\n\r\nOK\r\n"}}},
    {"modem_reset", Nothing, {{0, "AT\r\r\nOK\r\nATZ\r\r\nOK\r\n"}}},
};

// Splits each piece into records of at most 255 bytes, since the target reads a single length
// byte. Only the first record carries the piece's delay, so the rest arrive at the same moment. A
// 600-byte piece with delay d gives records of 255, 255 and 90 bytes with delays d, 0 and 0.
std::string encode(const Seed& seed)
{
    std::string out(1, static_cast<char>(seed.action));
    for (const auto& [delay, bytes] : seed.pieces) {
        // The at == 0 term gives an empty piece one record of length 0, so its delay still moves
        // the later pieces.
        for (std::size_t at = 0; at < bytes.size() || at == 0; at += 255) {
            const std::string piece = bytes.substr(at, 255);
            out += static_cast<char>(at == 0 ? delay : 0);
            out += static_cast<char>(piece.size());
            out += piece;
            if (bytes.empty())
                break;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: modem_answers_seeds FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    for (const Seed& seed : seeds) {
        std::ofstream out(std::filesystem::path(argv[1]) / (std::string("seed_") + seed.name), std::ios::binary);
        const std::string bytes = encode(seed);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Checked after each file, so the first seed that cannot be opened or written ends the run
        // with status 1, apart from status 2 for wrong usage.
        if (!out) {
            std::fprintf(stderr, "modem_answers_seeds: cannot write %s\n", seed.name);
            return 1;
        }
    }
    return 0;
}
