#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "configurator/app/batch_mode.h"
#include "configurator/app/configurator.h"
#include "configurator/files/config_commands.h"
#include "configurator/files/config_reader.h"
#include "configurator/files/file_commands.h"
#include "platform/unseen_host.h"

// What every batch request works on: the configurator's window model built
// unseen on the program's services and started as a run needs it, the
// request, the streams its lines go to, and the failure of a step with its
// exit status and its message on the error stream.
namespace configurator::app {

class BatchRun {
protected:
    BatchRun(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
             platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
             BatchLimits limits, const PdfMaker& pdf);

    // Starts the configurator without a person to ask: the run takes its
    // backup itself and reads back only when asked.
    void start();

    // The messages the program showed since the last look.
    std::vector<std::string> takeMessages();
    int fail(int code, const std::string& text);
    int failOnMessage(int code, const std::string& step);
    int failOnLine(const std::string& step, int line, const std::string& key, const std::string& description);
    int failOnRefusal(const std::string& step, const files::RefusedConfiguration& e);

    const BatchRequest& request_;
    // The file a configuration is saved to: the name given, with ".cfq"
    // added as the window's save adds it.
    const std::string target_ = files::withConfigExtension(request_.file);
    platform::EventLoop& loop_;
    platform::SerialPort& port_;
    std::ostream& out_;
    std::ostream& err_;
    BatchLimits limits_;
    const PdfMaker& pdf_;
    platform::UnseenHost host_;
    // A batch run leaves no caption file behind and ignores one that
    // exists: captions rename texts on screen only. Writing the file with
    // the window's own captions is a request of its own.
    files::NoCaptionFile noCaptionFile_;
    Configurator configurator_;
    editor::MainWindow& w_;
};

}  // namespace configurator::app
