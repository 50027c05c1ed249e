#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <streambuf>
#include <string>

namespace platform {

// The file a session log goes to, as a stream buffer: each flush writes
// what was put since straight through to the file, so nothing is held in
// memory beyond one entry. One session writes at most `cap` bytes: the
// entry that would go past it is replaced by a last line saying that the
// log was cut, and nothing is written after it. A write that fails (a full
// disk, a device that takes nothing) ends the writing: the failure is kept
// and told once.
class CappedLogFile final : public std::streambuf {
public:
    static constexpr std::uintmax_t DefaultCap = 64ull * 1024 * 1024;
    // Kept free below the cap for the last line.
    static constexpr std::size_t CutLineRoom = 256;

    // Takes the open descriptor `fd` of `path` and closes it at the end.
    // `cutLine` gives the last line written when the cap is reached.
    CappedLogFile(int fd, std::string path, std::uintmax_t cap, std::function<std::string()> cutLine);
    ~CappedLogFile() override;
    CappedLogFile(const CappedLogFile&) = delete;
    CappedLogFile& operator=(const CappedLogFile&) = delete;

    // What went wrong, in the program's language, naming the file; nothing
    // while every write went through.
    const std::optional<std::string>& problem() const { return problem_; }
    bool cut() const { return cut_; }
    std::uintmax_t written() const { return written_; }

    // Told the failure once: at once when it has already happened.
    void whenBroken(std::function<void(const std::string&)> tell);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    // Writes all of `text` or keeps the failure; false then.
    bool writeThrough(const std::string& text);

    int fd_;
    std::string path_;
    std::uintmax_t cap_;
    std::function<std::string()> cutLine_;
    std::string pending_;  // put since the last flush
    std::uintmax_t written_ = 0;
    bool cut_ = false;
    std::optional<std::string> problem_;
    std::function<void(const std::string&)> tell_;
};

}  // namespace platform
