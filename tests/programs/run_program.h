#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Runs one of the built programs as a user's shell would, in the current
// folder (which holds the user's settings too), without a display (a window that starts anyway is ended after
// 30 s), and gathers what it prints on both of its outputs.
namespace programs {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not end normally
    std::string output;
    std::string errors;  // standard error, when it is gathered apart from `output`
};

inline std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline ProgramRun runCommand(const std::string& command)
{
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        run.output.append(chunk, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::string programCommand(const std::string& program, const std::vector<std::string>& args)
{
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=\"$PWD/config\" timeout 30 " + shellQuoted(program);
    for (const std::string& arg : args)
        command += " " + shellQuoted(arg);
    return command;
}

inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args)
{
    return runCommand(programCommand(program, args) + " 2>&1 </dev/null");
}

// The same with standard output in `output` and standard error in `errors`,
// as a script that saves the output (`> out.txt`) sees them.
inline ProgramRun runProgramApart(const std::string& program, const std::vector<std::string>& args)
{
    char errorFile[] = "/tmp/program-errors-XXXXXX";
    const int fd = ::mkstemp(errorFile);
    if (fd < 0)
        return {};
    ::close(fd);
    ProgramRun run = runCommand(programCommand(program, args) + " 2>" + shellQuoted(errorFile) + " </dev/null");
    std::ifstream in(errorFile, std::ios::binary);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ::unlink(errorFile);
    return run;
}

// The text of a gzip-compressed manual page.
inline std::string manualPage(const std::string& path) { return runCommand("gzip -dc " + shellQuoted(path)).output; }

}  // namespace programs
