#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "configurator/app/batch_run.h"
#include "configurator/app/file_window.h"
#include "configurator/app/settings_diff.h"
#include "image/image_map.h"
#include "summary/summary.h"

// The batch requests that need no panel: the factory configuration saved
// (--save-defaults), the window's captions written (--write-captions), two
// files compared (--diff A B) and a file told in plain words (--summary
// FILE). The requests of the panel build on the same steps: a file saved,
// loaded aside, encoded as the panel would store it, differences listed, a
// summary printed or written.
namespace configurator::app {

class FileRequests : public BatchRun {
public:
    FileRequests(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
                 platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
                 BatchLimits limits, const PdfMaker& pdf);

    // Starts the configurator and runs the request; one of batch_exit.
    int runWithoutPanel();

protected:
    // Saves the window's configuration to the file of the request.
    int save();
    int checkTarget(const std::string& step, const std::string& file, bool withoutPanel = false);
    int writeCaptions();
    std::unique_ptr<FileWindow> loadAside(const std::string& file, const std::string& action = "diff ");
    std::optional<::image::Image> storedImage(editor::MainWindow& window, const std::string& name);
    std::optional<::image::Image> storedImage(FileWindow& file, const std::string& name);
    int reportDifferences(const std::vector<SettingDifference>& differences, const std::string& first,
                          const std::string& second);
    int diffFiles();
    // The files --html and --pdf are to be written to, checked before the
    // summary is made.
    int checkSummaryTargets(bool withoutPanel);
    int saveSummary(const std::string& file, const std::function<std::string()>& bytes);
    int summaryOfFile();
    int tellSummary(const summary::Document& told);
};

}  // namespace configurator::app
