#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace bench {

// Starts a program with its output thrown away; `prepare` runs in the
// child before the program replaces it (to set its environment).
template <class Prepare>
pid_t startQuietly(const std::vector<std::string>& args, Prepare prepare)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        prepare();
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

}  // namespace bench
