// panelsim: a simulated alarm panel on a pseudo-terminal. It prints the
// terminal's device path on one line; open that path as the serial port.
// With --modem a simulated GSM modem is on the terminal and the panel is
// reached by dialling it (CSD) or by SMS. Runs until interrupted (SIGINT or
// SIGTERM).
//
// With --bootloader RZ|RJ the panel is in its boot loader instead, waiting
// for a firmware upload (behind the modem too); --flash-out FILE saves the
// boot loader's flash memory to FILE when panelsim ends.

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/boot_loader.h"
#include "sim/modem.h"
#include "sim/panel.h"
#include "sim/poll_event_loop.h"
#include "sim/pseudo_terminal.h"

namespace {

int stopPipe[2] = {-1, -1};

// How long a call stands with --modem-fault drop.
constexpr int DroppedCallMs = 30000;

extern "C" void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(stopPipe[1], &byte, 1);
}

void usage(std::ostream& out)
{
    out << "usage: panelsim [--version TEXT] [--silent] [--chunk N] [--garbage] [--modem [--csd-forbidden] [--modem-fault NAME]]\n"
           "  --version TEXT  firmware version the panel reports, five characters (empty: old short status frame)\n"
           "  --silent        the panel sends nothing\n"
           "  --chunk N       frames leave in pieces of N bytes\n"
           "  --garbage       noise bytes before every frame\n"
           "  --modem         a GSM modem on the terminal; the panel answers a call to +380671234567\n"
           "  --csd-forbidden the panel starts with CSD calls forbidden and no modem registered:\n"
           "                  the SMS commands Shhrtd9f and Ptolfi0b open it for calls\n"
           "  --modem-fault NAME  busy, no-answer (the call fails so), silent (no answer at all),\n"
           "                  no-prompt (no SMS prompt), no-final-ok (no OK after an SMS),\n"
           "                  drop (every call drops 30 s after it connected)\n"
           "  --bootloader F  the panel's boot loader of family RZ or RJ instead of its firmware\n"
           "  --flash-out FILE  saves the boot loader's flash memory to FILE at the end\n"
           "  --think MS      the boot loader's time from a block to its answer (default 5)\n";
}

// Gives the modem the fault of that name; false for an unknown name.
bool withFault(sim::Modem& modem, const std::string& fault)
{
    if (fault == "busy")
        modem.dialOutcome = "BUSY";
    else if (fault == "no-answer")
        modem.dialOutcome = "NO ANSWER";
    else if (fault == "silent")
        modem.silent = true;
    else if (fault == "no-prompt")
        modem.noSmsPrompt = true;
    else if (fault == "no-final-ok")
        modem.noSmsFinalOk = true;
    else if (fault == "drop")
        modem.dropCallAfterMs = DroppedCallMs;
    else
        return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    sim::PollEventLoop loop;
    sim::Panel panel(loop);
    sim::Modem modem(loop, panel);
    std::vector<std::string> faults;  // the modem before the boot loader gets them too
    bool throughModem = false;
    std::unique_ptr<sim::BootLoader> bootLoader;
    std::string flashOut;
    int thinkMs = -1;

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "panelsim: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--version") {
            // Five characters fill the frame's version field; any other
            // length would shift every field after it.
            std::string version = value();
            if (!version.empty() && version.size() != 5) {
                std::cerr << "panelsim: --version needs exactly five characters (or none)\n";
                return 2;
            }
            panel.version = version;
        } else if (arg == "--silent") {
            panel.silent = true;
        } else if (arg == "--chunk") {
            std::string text = value();
            char* end = nullptr;
            long n = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || n < 1 || n > 100000) {
                std::cerr << "panelsim: --chunk needs a whole number of bytes from 1 to 100000\n";
                return 2;
            }
            panel.deliveryChunk = static_cast<int>(n);
        } else if (arg == "--modem") {
            throughModem = true;
        } else if (arg == "--modem-fault") {
            std::string fault = value();
            if (!withFault(modem, fault)) {
                std::cerr << "panelsim: unknown modem fault " << fault << "\n";
                usage(std::cerr);
                return 2;
            }
            faults.push_back(fault);
        } else if (arg == "--bootloader") {
            std::string family = value();
            if (family != "RZ" && family != "RJ") {
                std::cerr << "panelsim: --bootloader needs RZ or RJ\n";
                return 2;
            }
            bootLoader = std::make_unique<sim::BootLoader>(
                loop, family == "RZ" ? sim::BootLoader::Family::RZ : sim::BootLoader::Family::RJ);
        } else if (arg == "--flash-out") {
            flashOut = value();
        } else if (arg == "--think") {
            std::string text = value();
            char* end = nullptr;
            long ms = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || ms < 0 || ms > 60000) {
                std::cerr << "panelsim: --think needs whole milliseconds from 0 to 60000\n";
                return 2;
            }
            thinkMs = static_cast<int>(ms);
        } else if (arg == "--csd-forbidden") {
            panel.forbidCsdCalls();
        } else if (arg == "--garbage") {
            panel.garbageBetweenFrames = true;
        } else if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        } else {
            std::cerr << "panelsim: unknown option " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
    }

    if ((!flashOut.empty() || thinkMs >= 0) && !bootLoader) {
        std::cerr << "panelsim: --flash-out and --think need --bootloader\n";
        return 2;
    }
    // The device on the terminal: the panel or its boot loader, directly or
    // behind the modem.
    sim::Device* device = throughModem ? static_cast<sim::Device*>(&modem) : &panel;
    std::unique_ptr<sim::Modem> bootModem;
    if (bootLoader) {
        bootLoader->deliveryChunk = panel.deliveryChunk;
        bootLoader->noiseBeforeAnnouncement = panel.garbageBetweenFrames;
        if (thinkMs >= 0)
            bootLoader->thinkTimeMs = thinkMs;
        if (throughModem) {
            bootModem = std::make_unique<sim::Modem>(loop, *bootLoader);
            for (const std::string& fault : faults)
                withFault(*bootModem, fault);
            device = bootModem.get();
        } else {
            device = bootLoader.get();
        }
    }

    try {
        sim::PseudoTerminal terminal;

        if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            std::perror("panelsim: pipe");
            return 1;
        }
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, nullptr);
        ::sigaction(SIGTERM, &action, nullptr);

        loop.watch(stopPipe[0], [&] { loop.stop(); });
        loop.watch(terminal.deviceFd(), [&] {
            platform::Bytes bytes = terminal.readFromComputer();
            if (bytes.empty())
                return;
            device->receiveFromComputer(bytes);
        });

        // The panel talks from the start, as a real one does once powered;
        // what is sent before a program opens the port is dropped there.
        // Behind the modem it talks once a call reaches it.
        device->attach(terminal);

        std::cout << terminal.devicePath() << std::endl;
        loop.run();
        if (bootLoader && !flashOut.empty() && !bootLoader->saveFlash(flashOut)) {
            std::cerr << "panelsim: cannot write " << flashOut << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "panelsim: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
