#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "configurator/app/batch_file_requests.h"
#include "configurator/app/panel_info.h"
#include "configurator/editor/events.h"
#include "configurator/link/session.h"
#include "platform/signal.h"

// The batch requests that need the panel on the port: its configuration
// read and saved (--read-to), a file written to it (--write-from, with
// --verify, --dry-run, --no-backup, --strict), a file compared with it
// (--diff FILE), its facts (--info) and its configuration told in plain
// words (--summary). Each connects, waits for the first read and for each
// step within the run's time limits, and tells why a wait ended without
// its result.
namespace configurator::app {

class PanelRequests : public FileRequests {
public:
    PanelRequests(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
                  platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
                  BatchLimits limits, const PdfMaker& pdf, const RunFollower& follow = {});

    // Starts the configurator and runs the request; one of batch_exit.
    int runWithPanel();

private:
    bool waitFor(const std::function<bool()>& condition, int limitMs);
    int failedWait(const std::string& step, const std::string& timeoutText);
    int connectAndRead();
    int awaitRead(const std::string& consequence = {});
    int checkFile();
    int loadOverPanel();

    struct Loaded {
        int code = batch_exit::Ok;
        std::size_t lines = 0;
        std::vector<files::ReplacedValue> replaced;
    };
    Loaded loadForWrite(const std::string& step);
    void listReplaced(const std::string& step, const std::vector<files::ReplacedValue>& replaced);
    int refuseIfStrict(const std::string& step, const std::vector<files::ReplacedValue>& replaced);
    int writeFrom();
    int listChangesToPanel();
    int verify();
    int info();
    int diffWithPanel();
    int summaryOfPanel();
    int backUp();
    static std::string noAnswerWithin(int limitMs);

    static constexpr int ClockWaitMs = 4000;
    std::vector<files::ReplacedValue> replacedAtCheck_;
    // What the window's events told: the last read's result, the panel's
    // answer to the write, the clock the panel reported.
    std::optional<editor::ReadApplied> lastRead_;
    bool damagedAnswer() const;
    std::optional<bool> writeAccepted_;
    std::optional<ClockReading> panelClock_;
    bool timedOut_ = false;
    link::Session& session_;
    std::vector<platform::Subscription> followed_;
    std::shared_ptr<void> follower_;
};

}  // namespace configurator::app
