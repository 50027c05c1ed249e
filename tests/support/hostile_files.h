#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

// A path that names no file a program may read, and the start of what the
// program must say about it (every such message names the path).
struct HostileFile {
    const char* what;
    std::string path;
    std::string says;
};

// The kinds of thing a name can stand for that no program may read as a
// file of at most some size.
enum class Hostile { LinkToDevice, Pipe, Folder, TooLarge, LinkLoop, Missing };
inline constexpr Hostile AllHostile[] = {Hostile::LinkToDevice, Hostile::Pipe,     Hostile::Folder,
                                         Hostile::TooLarge,     Hostile::LinkLoop, Hostile::Missing};

// Puts such a thing at `path` (a file one byte larger than maxBytes is
// sparse: it takes no room) and returns what it is.
inline HostileFile makeHostile(Hostile kind, const std::string& path, std::uintmax_t maxBytes)
{
    switch (kind) {
    case Hostile::LinkToDevice:
        std::filesystem::create_symlink("/dev/zero", path);
        return {"link to a device", path, "Это устройство, а не файл: " + path};
    case Hostile::Pipe:
        ::mkfifo(path.c_str(), 0644);
        return {"named pipe", path, "Это именованный канал, а не файл: " + path};
    case Hostile::Folder:
        std::filesystem::create_directory(path);
        return {"folder", path, "Это папка, а не файл: " + path};
    case Hostile::TooLarge:
        std::ofstream(path, std::ios::binary).close();
        std::filesystem::resize_file(path, maxBytes + 1);
        return {"one byte too large", path, "Файл слишком велик: " + path};
    case Hostile::LinkLoop:
        std::filesystem::create_symlink(path + "-back", path);
        std::filesystem::create_symlink(path, path + "-back");
        return {"loop of symbolic links", path, "Символические ссылки на пути к файлу замыкаются в петлю: " + path};
    case Hostile::Missing: return {"missing", path, "Файл не найден: " + path};
    }
    return {};
}

// One of each, named `stem` + "-" + kind, in the current folder (the named
// pipe is `stem` + "-pipe"), and the device /dev/zero itself.
inline std::vector<HostileFile> hostileFiles(const std::string& stem, std::uintmax_t maxBytes)
{
    const char* names[] = {"zero", "pipe", "folder", "large", "loop", "missing"};
    std::vector<HostileFile> files{{"device", "/dev/zero", "Это устройство, а не файл: /dev/zero"}};
    int n = 0;
    for (Hostile kind : AllHostile)
        files.push_back(makeHostile(kind, stem + "-" + names[n++], maxBytes));
    return files;
}

// Runs `call`, which must not wait on the named pipe `pipe`. Should it
// still run after 10 s, the pipe is opened for writing and closed again,
// which ends any open or read waiting on it, and the test fails: a broken
// check fails the test instead of hanging the suite. A call that ends in
// time costs no waiting.
inline void withoutHangingOn(const std::string& pipe, const std::function<void()>& call)
{
    std::mutex m;
    std::condition_variable ended;
    bool done = false;
    std::thread guard([&] {
        std::unique_lock lock(m);
        while (!ended.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) {
            ADD_FAILURE() << "waited on the named pipe " << pipe;
            int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    call();
    {
        std::lock_guard lock(m);
        done = true;
    }
    ended.notify_one();
    guard.join();
}

}  // namespace support
