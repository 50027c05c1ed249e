// panelsetup --doctor as a script runs it: against the simulator on a
// pseudo-terminal (the panel, a modem, the boot loader, silence) and a
// missing device, each with the exit status of its cause.

#include <gtest/gtest.h>

#include <string>

#include "programs/run_program.h"

namespace doctor_command_test {

// Runs panelsim with `simulator` and the doctor on the terminal it prints.
programs::ProgramRun doctorAgainst(const std::string& simulator)
{
    const std::string command =
        "f=$(mktemp); " + programs::shellQuoted(PANELSIM) + " " + simulator +
        " > \"$f\" & s=$!; n=0; while [ ! -s \"$f\" ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done; " +
        programs::programCommand(PANELSETUP, {"--lang", "ru", "--doctor", "--port"}) +
        " \"$(head -1 \"$f\")\" 2>&1 </dev/null; r=$?; kill $s; wait $s; rm -f \"$f\"; exit $r";
    return programs::runCommand("sh -c " + programs::shellQuoted(command));
}

TEST(DoctorCommand, EndsWithTheStatusOfWhatAnswered)
{
    struct Case {
        const char* simulator;
        int status;
        const char* said;
    } cases[] = {
        {"", 0, "отвечает прибор: всё в порядке."},
        {"--modem", 34, "отвечает GSM-модем, а не прибор."},
        {"--bootloader RZ", 35, "отвечает загрузчик прибора (семейство RZ)"},
        {"--silent", 37, "открывается, но молчит"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simulator);
        const programs::ProgramRun run = doctorAgainst(c.simulator);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

TEST(DoctorCommand, AMissingDeviceIsToldWithoutWaitingWhenNobodyIsAtTheTerminal)
{
    const programs::ProgramRun run =
        programs::runProgram(PANELSETUP, {"--lang", "en", "--doctor", "--port", "/dev/ttyUSB-none"});
    EXPECT_EQ(run.status, 30) << run.output;
    EXPECT_NE(run.output.find("The device /dev/ttyUSB-none does not exist in the system."), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Plug the cable in now"), std::string::npos) << run.output;
}

TEST(DoctorCommand, GoesWithNoOtherRequestAndIsToldInHelp)
{
    const programs::ProgramRun refused =
        programs::runProgram(PANELSETUP, {"--doctor", "--port", "/dev/null", "--info"});
    EXPECT_EQ(refused.status, 64) << refused.output;
    // --help wraps its lines: the words are looked for with single spaces.
    std::string help;
    for (char c : programs::runProgram(PANELSETUP, {"--lang", "en", "--help"}).output) {
        const bool space = c == ' ' || c == '\n';
        if (!space || (!help.empty() && help.back() != ' '))
            help += space ? ' ' : c;
    }
    for (const char* told : {"--doctor", "30 no device", "34 a GSM modem answers", "37 the line is silent"})
        EXPECT_NE(help.find(told), std::string::npos) << told << "\n" << help;
}

}  // namespace doctor_command_test
