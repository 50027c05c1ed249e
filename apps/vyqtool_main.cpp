// vyqtool: makes and checks firmware files (*.vyq).
//
//   vyqtool pack [--family RZ|RJ] BODY.bin OUT.vyq
//   vyqtool info FILE.vyq
//
// Exit codes: 0 the file is sound (info: its whole blocks agree with its
// header for both families, so fwflasher sends it without asking), 2 a file
// cannot be read or written or the body is refused, 3 (info) they agree for
// one family only, 4 (info) for neither, 64 the command line is refused.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "loader/firmware_pack.h"
#include "loader/firmware_tool_options.h"
#include "platform/command_line.h"
#include "platform/exit_status.h"
#include "platform/regular_file.h"

namespace {

// Usage takes its value from platform::exit_status, so a refused command line gives the same
// status here as in the other tools that use it.
constexpr int Sound = 0, FileProblem = 2, OneFamilyOnly = 3, NoFamily = 4, Usage = platform::exit_status::Usage;

void usage(std::ostream& out) { loader::printFirmwareToolUsage(out); }

// Only a regular file of a firmware file's size (or of a body's) is read.
bool readFile(const std::string& path, platform::Bytes& bytes, std::uintmax_t maxBytes = loader::MaxFileBytes)
{
    // Any platform::Error from the read, such as a path that is not a regular file or is over
    // maxBytes, goes to standard error as false; bytes is assigned only after the read returns, so
    // on failure it keeps what it held.
    try {
        bytes = platform::bytesOf(platform::readRegularFile(path, maxBytes));
        return true;
    } catch (const platform::Error& e) {
        std::cerr << "vyqtool: " << e.description() << "\n";
        return false;
    }
}

// Two upper-case hex digits plus the terminating zero fill text exactly, so the byte 10 prints as
// 0A.
std::string hex(std::uint8_t byte)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

// Checks the body's size, reads it, packs it for one family and writes OUT, then prints its units
// and size. Each failure along the way ends with FileProblem, before anything is written.
int pack(const std::vector<std::string>& args)
{
    // The options allowed are those of firmwareToolOptions.
    const platform::CommandLine line = platform::parseCommandLine(loader::firmwareToolOptions(), args, 2);
    if (!line.error.empty()) {
        platform::tellUsageError(std::cerr, "vyqtool", line.error);
        return Usage;
    }
    const std::vector<std::string>& paths = line.operands;
    // Exactly BODY and OUT are needed; any other count prints the usage and refuses the command
    // line.
    if (paths.size() != 2) {
        usage(std::cerr);
        return Usage;
    }
    // Without --family the file is packed for RZ.
    const loader::Family family = line.has("family") ? *loader::familyNamed(line.value("family")) : loader::Family::RZ;
    // A body too large for the boot loader's memory is refused by its size,
    // before it is read.
    platform::Bytes body;
    try {
        // No size limit is given here, so only a path that is not a regular file is refused at
        // this point. The size is judged by bodyProblem, which gives an oversize body its own
        // message instead of a read error. If file_size fails, problem stays empty and readFile
        // below reports the cause.
        platform::checkRegularFile(paths[0], std::numeric_limits<std::uintmax_t>::max());
        std::error_code unknownSize;  // then the reading below tells why
        const std::uintmax_t size = std::filesystem::file_size(paths[0], unknownSize);
        if (const std::string problem = unknownSize ? "" : loader::bodyProblem(size); !problem.empty()) {
            std::cerr << "vyqtool: " << paths[0] << ": " << problem << "\n";
            return FileProblem;
        }
    } catch (const platform::Error& e) {
        std::cerr << "vyqtool: " << e.description() << "\n";
        return FileProblem;
    }
    if (!readFile(paths[0], body, loader::MaxBodyBytes))
        return FileProblem;
    std::random_device random;
    std::uniform_int_distribution<int> byte(0, 255);
    platform::Bytes file;
    try {
        file = loader::packFirmware(body, family, static_cast<std::uint8_t>(byte(random)),
                                    static_cast<std::uint8_t>(byte(random)));
    } catch (const loader::PackError& e) {
        std::cerr << "vyqtool: " << e.what() << "\n";
        return FileProblem;
    }
    // trunc replaces an existing OUT. The stream is closed before it is tested, so a failure while
    // flushing the last bytes also counts as a write failure.
    std::ofstream out(paths[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
        std::cerr << "vyqtool: cannot write " << paths[1] << "\n";
        return FileProblem;
    }
    std::cout << paths[1] << ": " << loader::unitsOf(body.size()) << " units of 130 bytes, " << file.size()
              << " bytes, family " << loader::familyName(family) << "\n";
    return Sound;
}

// Reads the file and its four-byte header, then for RZ and RJ in turn prints the upload plan and
// whether the whole blocks fit what the header says. The number of families that agree picks the
// exit code.
int info(const std::vector<std::string>& args)
{
    // info takes no options, only the one operand.
    const platform::CommandLine line = platform::parseCommandLine({}, args, 1);
    if (!line.error.empty()) {
        platform::tellUsageError(std::cerr, "vyqtool", line.error);
        return Usage;
    }
    if (line.operands.size() != 1) {
        usage(std::cerr);
        return Usage;
    }
    const std::string& path = line.operands.front();
    platform::Bytes file;
    if (!readFile(path, file))
        return FileProblem;
    auto header = loader::headerOf(file);
    // A file under four bytes has no header. It is reported on standard output and counts as a
    // file problem, not as a family that disagrees.
    if (!header) {
        std::cout << path << ": " << file.size() << " bytes, shorter than the 4-byte header\n";
        return FileProblem;
    }
    const int total = loader::totalUnits(*header);
    std::cout << path << ": " << file.size() << " bytes\n"
              << "header: " << hex(header->h0) << " " << hex(header->h1) << " " << hex(header->h2) << " "
              << hex(header->h3) << "\n"
              << "total: " << total << " units of 130 bytes\n";
    int agreeing = 0;
    for (loader::Family family : {loader::Family::RZ, loader::Family::RJ}) {
        const loader::UploadPlan plan = loader::planUpload(file.size(), *header, family);
        const loader::FileFit fit = loader::fileFit(file.size(), *header, family);
        std::cout << loader::familyName(family) << ": " << plan.blocks << " blocks of " << loader::blockBytes(family)
                  << " bytes (" << plan.units << " units), " << plan.restBytes << " bytes not sent, "
                  << (plan.completes ? "completes" : "does not complete") << "; the file holds " << fit.fileUnits
                  << " units, " << (fit.agrees ? "as its header says" : "not what its header says") << "\n";
        agreeing += fit.agrees ? 1 : 0;
    }
    // For example, a file that fits RZ's blocks but not RJ's gives agreeing 1 and exit 3.
    return agreeing == 2 ? Sound : agreeing == 1 ? OneFamilyOnly : NoFamily;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        usage(std::cerr);
        return Usage;
    }
    // The command is taken off args, so pack and info see only their own arguments. --help is
    // recognised only in this first place.
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "--help" || command == "-h") {
        usage(std::cout);
        return Sound;
    }
    if (command == "pack")
        return pack(args);
    if (command == "info")
        return info(args);
    usage(std::cerr);
    return Usage;
}
