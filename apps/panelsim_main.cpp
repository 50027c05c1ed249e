// panelsim: a simulated alarm panel on a pseudo-terminal. It prints the
// terminal's device path on one line; open that path as the serial port.
// With --modem a simulated GSM modem is on the terminal and the panel is
// reached by dialling it (CSD) or by SMS. Runs until interrupted (SIGINT or
// SIGTERM).
//
// With --bootloader RZ|RJ the panel is in its boot loader instead, waiting
// for a firmware upload (behind the modem too); --flash-out FILE saves the
// boot loader's flash memory to FILE when panelsim ends.
//
// Exit statuses: 0 ended by a signal, 1 the terminal could not be made or
// the flash not saved, 64 the command line is refused.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/exit_status.h"
#include "sim/boot_loader.h"
#include "sim/modem.h"
#include "sim/panel.h"
#include "sim/panel_changes.h"
#include "sim/poll_event_loop.h"
#include "sim/pseudo_terminal.h"
#include "sim/simulator_options.h"

namespace {

int stopPipe[2] = {-1, -1};

// How long a call stands with --modem-fault drop.
constexpr int DroppedCallMs = 30000;

extern "C" void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(stopPipe[1], &byte, 1);
}

// Gives the modem the fault of that name, one that the option table allows.
void withFault(sim::Modem& modem, const std::string& fault)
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
    std::vector<sim::TimedChange> scenario;
    bool commands = false;

    const std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find_if(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; }) !=
        args.end()) {
        sim::printSimulatorUsage(std::cout);
        return 0;
    }
    const platform::CommandLine line = platform::parseCommandLine(sim::simulatorOptions(), args);
    if (!line.error.empty()) {
        platform::tellUsageError(std::cerr, "panelsim", line.error);
        return platform::exit_status::Usage;
    }
    for (const platform::CommandLine::Given& given : line.given) {
        const std::string& name = given.name;
        const std::string value = given.values.empty() ? std::string() : given.values.front();
        if (name == "version") {
            panel.version = value;
        } else if (name == "silent") {
            panel.silent = true;
        } else if (name == "scenario") {
            std::ifstream file(value, std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            if (!file) {
                platform::tellUsageError(std::cerr, "panelsim", "--scenario " + value + ": cannot be read");
                return platform::exit_status::Usage;
            }
            try {
                scenario = sim::parseScenario(text.str());
            } catch (const std::invalid_argument& e) {
                platform::tellUsageError(std::cerr, "panelsim", "--scenario " + value + ": " + e.what());
                return platform::exit_status::Usage;
            }
        } else if (name == "commands") {
            commands = true;
        } else if (name == "chunk") {
            panel.deliveryChunk = std::stoi(value);
        } else if (name == "misstore") {
            panel.misstoredOffset = std::stoi(value);
        } else if (name == "modem") {
            throughModem = true;
        } else if (name == "modem-fault") {
            withFault(modem, value);
            faults.push_back(value);
        } else if (name == "bootloader") {
            bootLoader = std::make_unique<sim::BootLoader>(
                loop, value == "RZ" ? sim::BootLoader::Family::RZ : sim::BootLoader::Family::RJ);
        } else if (name == "flash-out") {
            flashOut = value;
        } else if (name == "think") {
            thinkMs = std::stoi(value);
        } else if (name == "csd-forbidden") {
            panel.forbidCsdCalls();
        } else if (name == "garbage") {
            panel.garbageBetweenFrames = true;
        } else if (name == "damage") {
            (value == "clock" ? panel.damagedClockFrames : panel.damagedStatusFrames) += 1;
        }
    }

    if ((!flashOut.empty() || thinkMs >= 0) && !bootLoader) {
        platform::tellUsageError(std::cerr, "panelsim", "--flash-out and --think need --bootloader");
        return platform::exit_status::Usage;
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

    std::string typed;  // commands on standard input, up to their line end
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

        if (commands)
            loop.watch(STDIN_FILENO, [&] {
                char chunk[512];
                const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
                if (n <= 0) {  // standard input ended: no more commands
                    loop.unwatch(STDIN_FILENO);
                    return;
                }
                typed.append(chunk, std::size_t(n));
                for (std::size_t end; (end = typed.find('\n')) != std::string::npos;) {
                    std::string change = typed.substr(0, end);
                    typed.erase(0, end + 1);
                    if (!change.empty() && change.back() == '\r')
                        change.pop_back();
                    if (change.empty())
                        continue;
                    if (auto wrong = sim::applyPanelChange(panel, change))
                        std::cerr << "panelsim: " << change << ": " << *wrong << "\n";
                }
            });
        sim::playScenario(loop, panel, scenario);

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
