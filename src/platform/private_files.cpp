/*
 * Makes folders and append-only files that only their owner may read or change. makePrivateFolders
 * creates each part of the path in turn and then narrows the final folder. openPrivateForAppending
 * creates or opens the file and narrows it if it is regular. Narrowing is done through the open
 * descriptor, and only for things this effective user owns.
 */
#include "platform/private_files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace platform {
namespace {

// Narrows a folder or file of the user's own to `mode`.
void narrow(int fd, const struct stat& st, mode_t mode)
{
    // All twelve mode bits are compared, including setuid and sticky. A failing fchmod is ignored.
    if (st.st_uid == ::geteuid() && (st.st_mode & 07777) != mode)
        ::fchmod(fd, mode);
}

}  // namespace

void makePrivateFolders(const std::string& path)
{
    if (path.empty())
        throw fileError(ENOENT, path);
    const std::filesystem::path folder(path);
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        // The root and the empty last part of a path ending in "/" are skipped.
        if (part.empty() || part == "/")
            continue;
        if (::mkdir(made.c_str(), PrivateFolderMode) == 0) {
            // The umask may have taken bits the owner needs.
            ::chmod(made.c_str(), PrivateFolderMode);
        } else if (errno != EEXIST) {
            throw fileError(errno, path);
        }
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw fileError(errno == ENOTDIR ? EEXIST : errno, path);
    struct stat st {};
    if (::fstat(fd, &st) == 0)
        narrow(fd, st, PrivateFolderMode);
    ::close(fd);
}

int openPrivateForAppending(const std::string& path)
{
    // With O_NONBLOCK, a FIFO that nobody reads fails at once with ENXIO instead of hanging. A
    // folder is refused by opening it for writing.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          PrivateFileMode);
    if (fd < 0)
        throw fileError(errno, path);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        narrow(fd, st, PrivateFileMode);
    // Writes wait as a file's do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace platform
