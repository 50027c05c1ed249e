#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

// Runs one of the built programs as a user's shell would, in the current
// folder (which holds the user's settings too), without a display (a window that starts anyway is ended after
// 30 s), and gathers what it prints on both of its outputs.
namespace programs {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not end normally
    std::string output;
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

inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args)
{
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=\"$PWD/config\" timeout 30 " + shellQuoted(program);
    for (const std::string& arg : args)
        command += " " + shellQuoted(arg);
    return runCommand(command + " 2>&1 </dev/null");
}

// The text of a gzip-compressed manual page.
inline std::string manualPage(const std::string& path) { return runCommand("gzip -dc " + shellQuoted(path)).output; }

}  // namespace programs
