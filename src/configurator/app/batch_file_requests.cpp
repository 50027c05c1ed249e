#include "configurator/app/batch_file_requests.h"

#include <ostream>

#include "configurator/app/window_summary.h"
#include "configurator/files/caption_file.h"
#include "configurator/image/encoder.h"
#include "configurator/link/request_buttons.h"
#include "files/file_io.h"
#include "platform/error.h"
#include "platform/say.h"

namespace configurator::app {

using platform::say;

FileRequests::FileRequests(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
                           platform::Clock& clock, platform::Regional& regional, std::ostream& out,
                           std::ostream& err, BatchLimits limits, const PdfMaker& pdf)
    : BatchRun(request, loop, port, clock, regional, out, err, limits, pdf)
{
}

int FileRequests::runWithoutPanel()
{
    start();
    switch (request_.action) {
    case BatchRequest::Action::SaveDefaults:
        out_ << "defaults: " << say("configurator", "заводские настройки").str() << "\n";
        return save();
    case BatchRequest::Action::WriteCaptions: return writeCaptions();
    case BatchRequest::Action::Diff: return diffFiles();
    case BatchRequest::Action::Summary: return summaryOfFile();
    case BatchRequest::Action::ReadTo:
    case BatchRequest::Action::WriteFrom:
    case BatchRequest::Action::Info:
    case BatchRequest::Action::Monitor: break;
    }
    return batch_exit::Usage;
}

int FileRequests::save()
{
    // What happened after the configuration was read (the panel went
    // away once it had answered) does not keep it from being saved.
    for (const std::string& m : takeMessages())
        out_ << "after the read: " << m << "\n";
    host_.paths.push_back(target_);
    files::saveConfigurationFile(w_, configurator_.events().configurationSaved);
    if (!host_.messages.empty())
        return failOnMessage(batch_exit::FileProblem, "save " + target_);
    out_ << "saved " << target_ << "\n";
    return batch_exit::Ok;
}

// A read takes seconds: the file its result is saved to is checked
// before the port is opened.
int FileRequests::checkTarget(const std::string& step, const std::string& file, bool withoutPanel)
{
    try {
        ::files::checkCanReplace(file);
    } catch (const platform::Error& e) {
        return fail(batch_exit::FileProblem,
                    step + " " + file + ": " +
                        (withoutPanel ? e.description()
                                      : say("configurator", "%1; прибор не считан").arg(e.description()).str()));
    }
    return batch_exit::Ok;
}

int FileRequests::writeCaptions()
{
    try {
        files::save_c_file(w_);
    } catch (const platform::Error& e) {
        return fail(batch_exit::FileProblem, std::string("captions ") + files::kCaptionFileName + ": " +
                                                 e.description());
    }
    out_ << "captions: " << say("configurator", "записан %1").arg(files::kCaptionFileName).str() << "\n";
    return batch_exit::Ok;
}

// A file loaded into a window of its own; nullptr after reporting a fault.
std::unique_ptr<FileWindow> FileRequests::loadAside(const std::string& file, const std::string& action)
{
    auto window = std::make_unique<FileWindow>(loop_, w_.services.clock, w_.services.regional);
    const std::string step = action + file;
    try {
        window->load(file);
    } catch (const files::RefusedConfiguration& e) {
        failOnRefusal(step, e);
        return nullptr;
    } catch (const platform::Error& e) {
        fail(batch_exit::FileProblem, step + ": " + e.description());
        return nullptr;
    }
    return window;
}

// What the panel would store for a loaded file: the window prepared and
// encoded exactly as a write does it. Nothing after reporting a value
// that has no stored form: such a file was not read as a configuration.
std::optional<::image::Image> FileRequests::storedImage(editor::MainWindow& window, const std::string& name)
{
    try {
        link::clampLowBatteryBeforeWrite(window);
        return image::imageForWrite(window);
    } catch (const ::image::UnwritableValue& e) {
        fail(batch_exit::FileProblem,
             "diff " + name + ": " + say("configurator", "файл не прочитан как конфигурация: %1").arg(e.reason()));
    } catch (const platform::Error& e) {
        fail(batch_exit::FileProblem, "diff " + name + ": " + e.description());
    }
    return std::nullopt;
}

std::optional<::image::Image> FileRequests::storedImage(FileWindow& file, const std::string& name)
{
    return storedImage(file.window(), name);
}

int FileRequests::reportDifferences(const std::vector<SettingDifference>& differences, const std::string& first,
                      const std::string& second)
{
    for (const SettingDifference& d : differences)
        out_ << "diff: " << describeDifference(d, first, second) << "\n";
    out_ << "diff: "
         << (differences.empty() ? say("configurator", "настройки одинаковы")
                                 : say("configurator", "различаются настройки: %1").arg(differences.size()))
                .str()
         << "\n";
    return differences.empty() ? batch_exit::Ok : batch_exit::Differs;
}

// Two files compared by what the panel would store for each: "+5" and
// "5" in a temperature are the same byte.
int FileRequests::diffFiles()
{
    auto first = loadAside(request_.file);
    auto second = first ? loadAside(request_.otherFile) : nullptr;
    if (!second)
        return batch_exit::FileProblem;
    auto firstImage = storedImage(*first, request_.file);
    auto secondImage = firstImage ? storedImage(*second, request_.otherFile) : std::nullopt;
    if (!secondImage)
        return batch_exit::FileProblem;
    return reportDifferences(differingStoredSettings(w_, *firstImage, settingValues(first->window()),
                                                     *secondImage, settingValues(second->window()), true),
                             request_.file, request_.otherFile);
}

int FileRequests::checkSummaryTargets(bool withoutPanel)
{
    for (const std::string* target : {&request_.htmlFile, &request_.pdfFile})
        if (!target->empty())
            if (int code = checkTarget("summary", *target, withoutPanel))
                return code;
    return batch_exit::Ok;
}

// Saves a summary as a page or a PDF document, the owner's alone.
int FileRequests::saveSummary(const std::string& file, const std::function<std::string()>& bytes)
{
    try {
        ::files::replaceFile(file, bytes(), ::files::Readers::OwnerOnly);
    } catch (const platform::Error& e) {
        return fail(batch_exit::FileProblem, "summary " + file + ": " + e.description());
    }
    out_ << "summary: " << say("configurator", "записан %1").arg(file).str() << "\n";
    return batch_exit::Ok;
}

// The configuration of a file in plain words.
int FileRequests::summaryOfFile()
{
    if (int code = checkSummaryTargets(true))
        return code;
    auto file = loadAside(request_.file, "summary ");
    if (!file)
        return batch_exit::FileProblem;
    return tellSummary(windowSummary(file->window(), std::nullopt));
}

// The configuration in plain words, printed, or written as a page or a PDF
// document.
int FileRequests::tellSummary(const summary::Document& told)
{
    if (request_.htmlFile.empty() && request_.pdfFile.empty())
        out_ << summary::toText(told);
    const std::string page = summary::toHtml(told);
    if (!request_.htmlFile.empty())
        if (int code = saveSummary(request_.htmlFile, [&] { return page; }))
            return code;
    if (!request_.pdfFile.empty()) {
        if (!pdf_)
            return fail(batch_exit::ProgramError,
                        "summary " + request_.pdfFile + ": " + say("configurator", "PDF писать нечем"));
        if (int code = saveSummary(request_.pdfFile, [&] { return pdf_(page); }))
            return code;
    }
    if (!request_.htmlFile.empty() || !request_.pdfFile.empty())
        out_ << "summary: " << say("configurator", "предупреждений: %1").arg(told.warnings.size()).str()
             << "\n";
    return told.warnings.empty() ? batch_exit::Ok : batch_exit::Warns;
}

}  // namespace configurator::app
