/*
 * A std::streambuf that gathers output in pending_ and writes it to fd_ at each sync, counting
 * bytes in written_ against cap_. Once an entry would leave less than CutLineRoom below the cap,
 * cut_ is set and only the cut line is written. Once a write fails, problem_ is set and passed to
 * tell_. Either flag makes overflow, xsputn and sync discard everything after it.
 */
#include "platform/capped_log_file.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

#include "platform/regular_file.h"
#include "platform/say.h"

namespace platform {

CappedLogFile::CappedLogFile(int fd, std::string path, std::uintmax_t cap, std::function<std::string()> cutLine)
    : fd_(fd), path_(std::move(path)), cap_(cap), cutLine_(std::move(cutLine))
{
}

CappedLogFile::~CappedLogFile()
{
    // Flushes the last pending entry before the descriptor is closed.
    sync();
    if (fd_ >= 0)
        ::close(fd_);
}

void CappedLogFile::whenBroken(std::function<void(const std::string&)> tell)
{
    tell_ = std::move(tell);
    if (problem_ && tell_)
        tell_(*problem_);
}

CappedLogFile::int_type CappedLogFile::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()) && !cut_ && !problem_)
        pending_ += traits_type::to_char_type(c);
    // Returns success even when the character is discarded, so the owning stream never enters a
    // failed state.
    return traits_type::not_eof(c);
}

std::streamsize CappedLogFile::xsputn(const char* s, std::streamsize n)
{
    if (!cut_ && !problem_)
        pending_.append(s, static_cast<std::size_t>(n));
    // Reports all n as taken even when they are discarded, for the same reason as overflow.
    return n;
}

int CappedLogFile::sync()
{
    if (pending_.empty() || cut_ || problem_)
        return 0;
    std::string text;
    text.swap(pending_);
    // The room for the last line is kept, so the file never passes the cap.
    if (written_ + text.size() + CutLineRoom > cap_) {
        cut_ = true;
        std::string last = cutLine_ ? cutLine_() : std::string();
        // The cut line is trimmed to CutLineRoom; an absent cutLine_ writes nothing.
        last.resize(std::min<std::size_t>(last.size(), CutLineRoom));
        writeThrough(last);
        return 0;
    }
    writeThrough(text);
    return 0;
}

bool CappedLogFile::writeThrough(const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes no bytes is reported as ENOSPC.
            const int e = n < 0 ? errno : ENOSPC;
            problem_ = say("platform", "Журнал обмена больше не пишется: %1").arg(fileError(e, path_).description()).str();
            // Bytes that did go out before the failure still count in written_.
            written_ += done;
            if (tell_)
                tell_(*problem_);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    written_ += done;
    return true;
}

}  // namespace platform
