/*
 * Checks and reads files that must be regular and no larger than a given limit. It turns errno
 * values and wrong file types into platform Error messages that name the path. readRegularFile
 * checks by path, opens without waiting, checks again through the descriptor, then reads in 64 KiB
 * chunks while enforcing the limit. Descriptor closes the file on every path out, including a
 * throw.
 */
#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/say.h"

namespace platform {
namespace {

// 262144 as "262 144".
std::string grouped(std::uintmax_t n)
{
    const std::string digits = std::to_string(n);
    std::string spaced;
    // A space goes before each digit whose remaining count is a multiple of three: "1069" becomes
    // "1 069", while "100" stays as it is.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            spaced += ' ';
        spaced += digits[i];
    }
    return spaced;
}

Error notAFile(const struct stat& st, const std::string& path)
{
    // The first matching kind is used. Character and block devices share one message, and any
    // other kind gets the general one.
    const Said what = S_ISDIR(st.st_mode)    ? say("platform", "Это папка, а не файл: %1")
                      : S_ISFIFO(st.st_mode) ? say("platform", "Это именованный канал, а не файл: %1")
                      : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? say("platform", "Это устройство, а не файл: %1")
                      : S_ISSOCK(st.st_mode)                       ? say("platform", "Это сокет, а не файл: %1")
                                                                   : say("platform", "Это не обычный файл: %1");
    return Error(errc::PathFileAccess, Said(what).arg(path));
}

Error tooLarge(std::uintmax_t size, std::uintmax_t maxBytes, const std::string& path)
{
    return Error(errc::PathFileAccess,
                 say("platform", "Файл слишком велик: %1 (%2 байт, а файл такого рода занимает не больше %3 байт)")
                     .arg(path)
                     .arg(grouped(size))
                     .arg(grouped(maxBytes)));
}

// Refuses what the status shows is not a regular file of at most maxBytes.
void checkStatus(const struct stat& st, std::uintmax_t maxBytes, const std::string& path)
{
    if (!S_ISREG(st.st_mode))
        throw notAFile(st, path);
    // The limit is inclusive: a file of exactly maxBytes passes.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        throw tooLarge(static_cast<std::uintmax_t>(st.st_size), maxBytes, path);
}

// Owns one descriptor and closes it if it is non-negative. Copying is deleted so the descriptor
// cannot be closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

Error fileError(int errnoValue, const std::string& path)
{
    // The message is the text, then ": ", then the path.
    auto error = [&](int number, const std::string& what) { return Error(number, what + ": " + path); };
    switch (errnoValue) {
    case ENOENT: return error(errc::FileNotFound, describe(errc::FileNotFound));
    case ENOTDIR: return error(errc::PathNotFound, describe(errc::PathNotFound));
    case ELOOP: return error(errc::PathNotFound, say("platform", "Символические ссылки на пути к файлу замыкаются в петлю"));
    case ENAMETOOLONG: return error(errc::PathNotFound, say("platform", "Слишком длинное имя файла"));
    case EACCES:
    case EPERM: return error(errc::PermissionDenied, describe(errc::PermissionDenied));
    case EROFS: return error(errc::PermissionDenied, say("platform", "Диск доступен только для чтения"));
    case ENOSPC: return error(errc::DiskFull, describe(errc::DiskFull));
    case EISDIR: return error(errc::PathFileAccess, say("platform", "Это папка, а не файл"));
    case EEXIST: return error(errc::PathFileAccess, describe(errc::PathFileAccess));
    case EIO: return error(errc::DeviceIo, describe(errc::DeviceIo));
    default:
        // An errno not listed here gets the generic device I/O text followed by the raw number.
        return error(errc::DeviceIo, say("platform", "%1 (код %2)").arg(describe(errc::DeviceIo)).arg(errnoValue));
    }
}

void checkRegularFile(const std::string& path, std::uintmax_t maxBytes)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(path.c_str(), &st) != 0)
        throw fileError(errno, path);
    checkStatus(st, maxBytes, path);
}

void checkReplaceable(const std::string& path)
{
    struct stat st {};
    // A path that does not exist, or that stat fails on, passes. Only something already there that
    // is not a regular file is refused.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw notAFile(st, path);
}

std::string readRegularFile(const std::string& path, std::uintmax_t maxBytes)
{
    checkRegularFile(path, maxBytes);
    // Not waiting: a pipe put in the file's place since the check opens at
    // once and is refused below.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        throw fileError(errno, path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        throw fileError(errno, path);
    // The status is checked again through the descriptor because the path may have changed since
    // the earlier check.
    checkStatus(st, maxBytes, path);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR)
                continue;
            throw fileError(errno, path);
        }
        if (n == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
        // A file that grows while it is read stops here.
        if (bytes.size() > maxBytes)
            throw tooLarge(bytes.size(), maxBytes, path);
    }
    return bytes;
}

}  // namespace platform
