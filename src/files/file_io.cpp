/*
 * Writes files through a hidden temporary file beside the target, renamed over it only once
 * complete, and turns bytes that were read into UTF-8 lines. saveTarget follows the chosen path
 * through symbolic links and passes it to platform::checkReplaceable, and tempBeside creates the
 * temporary with mkstemp. replaceFile then sets the mode, writes, syncs and renames, removing the
 * temporary on any failure; checkCanReplace runs the same first steps and discards the temporary.
 * For readers, textOfFile decodes bytes as UTF-8 when they are valid and from Windows-1251
 * otherwise, and splitLines cuts the text at any line end.
 */
#include "files/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp1251.h"
#include "platform/private_files.h"
#include "platform/regular_file.h"

namespace files {
namespace {

[[noreturn]] void raise(int err, const std::string& path) { throw platform::fileError(err, path); }

// close() sets the descriptor to -1 so the destructor never closes it twice, and returns close's
// result so that a late write error can be reported.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(); }
    int get() const { return fd_; }
    int close()
    {
        int r = 0;
        if (fd_ >= 0)
            r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

// "a.cfq" gives ".", "/a.cfq" gives "/", and "cfg/a.cfq" gives "cfg".
std::string directoryOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a save lands: a symbolic link is followed to its target (through
// further links too), so that saving onto a link keeps the link.
std::string followLinks(const std::string& chosenPath)
{
    std::string path = chosenPath;
    // Forty hops bound a ring of links; past them the save fails with ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // A path that does not exist yet, or is not a link, is the target itself.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        // st_size of 0 gets a 4096-byte buffer. The extra byte lets a completely filled buffer
        // show that the target was cut, and then the link's own path is returned.
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1);
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size())
            return path;
        std::string next(target.data(), static_cast<std::size_t>(n));
        // A relative target is taken from the link's own folder.
        path = next.front() == '/' ? next : directoryOf(path) + "/" + next;
    }
    raise(ELOOP, chosenPath);
}

// Where a save of `chosenPath` lands, refused when nothing may be saved there.
std::string saveTarget(const std::string& chosenPath)
{
    // An empty name, or one ending in '/', names no file.
    if (chosenPath.empty() || chosenPath.back() == '/')
        raise(ENOENT, chosenPath);
    const std::string path = followLinks(chosenPath);
    platform::checkReplaceable(path);
    return path;
}

// A new empty file beside the target, where the save is written first.
struct TempFile {
    std::string path;
    int fd;
};
TempFile tempBeside(const std::string& path, const std::string& chosenPath)
{
    // The temporary is made in the same folder, so the rename never crosses file systems.
    // "cfg/a.cfq" gives "cfg/.a.cfq.XXXXXX". With no slash, npos + 1 is 0, so the whole name
    // follows "./.".
    std::string temp = directoryOf(path) + "/." + path.substr(path.find_last_of('/') + 1) + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    // A save misses no file, only the folder it goes into.
    if (fd < 0)
        raise(errno == ENOENT ? ENOTDIR : errno, chosenPath);
    return {name.data(), fd};
}

}  // namespace

void checkCanReplace(const std::string& chosenPath)
{
    TempFile probe = tempBeside(saveTarget(chosenPath), chosenPath);
    ::close(probe.fd);
    ::unlink(probe.path.c_str());
}

void replaceFile(const std::string& chosenPath, std::string_view bytes, Readers readers)
{
    const std::string path = saveTarget(chosenPath);
    TempFile made = tempBeside(path, chosenPath);
    Descriptor fd(made.fd);
    const std::string temp = made.path;
    auto fail = [&](int err) {
        ::unlink(temp.c_str());
        raise(err, chosenPath);
    };

    // A private file is the owner's alone; any other gets the old one's
    // permissions, or the usual ones.
    struct stat old {};
    mode_t mode;
    // mkstemp creates the file as 0600, so fchmod always sets the chosen mode.
    if (readers == Readers::OwnerOnly) {
        mode = platform::PrivateFileMode;
    } else if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // umask can be read only by setting it, so it is set to 0 and restored at once.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd.get(), mode) != 0)
        fail(errno);

    std::size_t done = 0;
    // write may take fewer bytes than asked or be interrupted; the loop goes on from where it
    // stopped.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    // The data reaches the disk before the rename, so the name never points at contents not yet
    // written.
    if (::fsync(fd.get()) != 0)
        fail(errno);
    if (fd.close() != 0)
        fail(errno);
    // rename swaps the target in one step. On any failure, fail removes the temporary and the old
    // file stays as it was.
    if (::rename(temp.c_str(), path.c_str()) != 0)
        fail(errno);
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    // lstat rather than stat, so a link that leads nowhere still counts.
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // "a\r\nb\rc\n" gives "a", "b", "c": a CR directly followed by LF is one line end, so no
        // empty line appears between them.
        auto end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

namespace {

// Well-formed UTF-8: no stray continuation bytes, no over-long forms, no
// surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int more;
        // The narrower second-byte ranges for E0, ED, F0 and F4 rule out over-long forms,
        // surrogates and code points above U+10FFFF. C0, C1 and F5 to FF never start a sequence.
        unsigned low = 0x80, high = 0xBF;  // the range of the second byte
        if (b < 0x80)
            more = 0;
        else if (b >= 0xC2 && b <= 0xDF)
            more = 1;
        else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0)
                low = 0xA0;
            if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0)
                low = 0x90;
            if (b == 0xF4)
                high = 0x8F;
        } else
            return false;
        // A sequence cut short by the end of the bytes makes the whole text invalid.
        if (bytes.size() - i <= static_cast<std::size_t>(more))
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
                return false;
        }
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

}  // namespace

std::string textOfFile(std::string_view bytes)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        bytes.remove_prefix(ByteOrderMark.size());
    // Plain ASCII reads the same either way.
    if (isUtf8(bytes))
        return std::string(bytes);
    // Anything that is not valid UTF-8 is taken as Windows-1251.
    return platform::cp1251::toUtf8(bytes);
}

}  // namespace files
