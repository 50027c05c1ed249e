#include "configurator/app/batch_run.h"

#include <ostream>

#include "configurator/app/backups.h"
#include "configurator/app/safety_net.h"
#include "configurator/app/unwritten_edits.h"
#include "configurator/app/write_check.h"
#include "configurator/app/write_preview.h"
#include "platform/say.h"

namespace configurator::app {

using platform::say;

BatchRun::BatchRun(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
                   platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
                   BatchLimits limits, const PdfMaker& pdf)
    : request_(request), loop_(loop), port_(port), out_(out), err_(err), limits_(limits), pdf_(pdf),
      configurator_(editor::Services{loop, port, host_, clock, regional}, defaultBackupFolder(),
                    {.captions = &noCaptionFile_}),
      w_(configurator_.window())
{
}

void BatchRun::start()
{
    // The run takes its backup itself, and the files it is given stay
    // where they are.
    SafetyNet& net = configurator_.safetyNet();
    net.backUpOnWriteRequest = false;
    net.keepUnsentBeforeReads = false;
    configurator_.unwrittenEdits().askBeforeReplacing = false;
    configurator_.writePreview().askBeforeWrite = false;
    // A write is read back only with --verify, and then by the run itself.
    configurator_.writeCheck().readBackAfterWrite = false;
    configurator_.start();
    // What the start-up had to say is no result: standard output
    // carries only what the request produces.
    for (const std::string& m : takeMessages())
        err_ << "start-up: " << say("configurator", "%1 (пропущено)").arg(m).str() << "\n";
}

std::vector<std::string> BatchRun::takeMessages()
{
    std::vector<std::string> m;
    m.swap(host_.messages);
    return m;
}

int BatchRun::fail(int code, const std::string& text)
{
    err_ << "panelsetup: " << text << "\n";
    return code;
}

// The first message the program showed since the last look, as a failure.
int BatchRun::failOnMessage(int code, const std::string& step)
{
    auto m = takeMessages();
    return fail(code, step + ": " + m.front());
}

int BatchRun::failOnLine(const std::string& step, int line, const std::string& key, const std::string& description)
{
    return fail(batch_exit::FileProblem,
                step + ": " + say("configurator", "строка %1 (%2): %3").arg(line).arg(key).arg(description));
}

int BatchRun::failOnRefusal(const std::string& step, const files::RefusedConfiguration& e)
{
    if (e.line() > 0)
        return failOnLine(step, e.line(), e.key(), e.reason());
    return fail(batch_exit::FileProblem, step + ": " + e.reason());
}

}  // namespace configurator::app
