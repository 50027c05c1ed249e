#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "link/line.h"
#include "loader/loader_window.h"
#include "loader/upload_plan.h"
#include "platform/say.h"

// `Loading_soft`: a firmware file to the boot loader. Wait for the boot
// loader to announce its family, check that the file's blocks agree with
// its header (asking before a file that does not), greet, send the header
// in two halves, then the body in blocks, each answered "KO" (taken), "RE"
// (send it again) or "FA" (a memory write failed; keep waiting). The
// upload button and the progress bar show where it stands, the counters
// what went wrong, and the result line how it ended. While it runs, the
// stop button beside it ends it; while it waits for the boot loader the
// result line says so (AnnouncementNotice).
namespace loader {

// Time limits of a scripted upload; 0 waits without limit, as the window does.
struct UploadLimits {
    int announcementMs = 0;
    int answerMs = 0;  // for each block's answer
};

// What to do with a file whose whole blocks disagree with its header.
enum class WrongFilePolicy {
    Ask,     // the window asks the user
    Refuse,  // a scripted upload without --force
    Send,    // a scripted upload with --force
};

enum class UploadEnd {
    Completed,       // the units reached the total (or the 248-unit end)
    FileEnded,       // the file ran out of whole blocks before
    Refused,         // the file is no firmware for this boot loader: nothing was sent
    FileError,       // the file could not be read
    PortError,       // the port failed
    ConnectionLost,  // hang-up or "NO CARRIER" during the upload
    CallFailed,      // the modem's call to the panel did not connect
    NoAnnouncement,  // no boot loader announced itself in time
    NoAnswer,        // a block was not answered in time
    Stopped,         // the user stopped it; the port is closed
};

// The facts about a file whose whole blocks disagree with its header.
struct WrongFile {
    std::string name;  // without its folder
    std::size_t bytes = 0;
    Family family = Family::RZ;
    FileFit fit;
    UploadPlan plan;  // what an upload of it sends
};

struct UploadReport {
    UploadEnd end = UploadEnd::Completed;
    int units = 0, total = 0;
    int connectionErrors = 0, writeErrors = 0;
    std::string message{};  // what the user was told in a message box, if anything
    std::optional<WrongFile> wrongFile{};
    std::string result{};   // the result line
    std::string port{};     // the port closed when the user stopped the upload
};

class Upload {
public:
    Upload(LoaderWindow& window, const devlink::Line& line);

    // Runs the whole upload of the file inside the caller, every wait
    // keeping the window's events running.
    UploadReport run(const std::string& path, const UploadLimits& limits = {},
                     WrongFilePolicy wrongFile = WrongFilePolicy::Ask);
    bool running() const { return running_; }
    // The call has been hung up, or the modem said it dropped: a running
    // upload ends at its next look.
    void connectionLost() { lost_ = true; }
    // The call dialled for the upload did not connect: a running upload ends
    // at its next look and tells the sentence.
    void callFailed(std::string sentence) { callFailure_ = std::move(sentence); }
    // The user stopped the upload (Cmd_stop): a running upload ends at its
    // next look, whatever it waits for, and closes the port, so that another
    // one can be chosen.
    void stop() { stopped_ = true; }

    // For a scripted run: each stage as it begins, and each block's
    // progress line (the button's caption and the counters).
    std::function<void(const std::string&)> onStage;
    std::function<void(const std::string&)> onProgress;

    // What the user is told when the port closes under a running upload.
    static constexpr platform::Phrase PortGone =
        platform::phrase("loader", "Связь с устройством потеряна: порт закрылся (кабель или адаптер отключён?).");
    static constexpr const char* PortGoneText = PortGone.russian;

    // "Загружено: 25 %" for units of total, with the held prefix.
    static std::string progressCaption(const std::string& prefix, int units, int total);

private:
    struct Run;
    LoaderWindow& w_;
    devlink::Line line_;
    bool running_ = false;
    bool lost_ = false;
    bool stopped_ = false;
    std::string callFailure_;
};

}  // namespace loader
