#include "configurator/app/summary_window.h"

#include "configurator/app/window_summary.h"
#include "configurator/editor/form1_controls.h"
#include "files/file_io.h"
#include "platform/error.h"
#include "platform/say.h"

namespace configurator::app {
namespace {

bool endsInPdf(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string ending = path.substr(path.size() - 4);
    for (char& c : ending)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ending == ".pdf";
}

}  // namespace

SummaryWindow::SummaryWindow(editor::MainWindow& w, editor::Events& events, const ChangeMarks& marks,
                             const link::Session& session)
    : w_(w), marks_(marks), session_(session)
{
    followed_.push_back(events.readApplied.subscribe([this](const editor::ReadApplied& r) { afterRead(r); }));
    // A configuration of the user's own choice makes a summary asked for meanwhile no longer wanted.
    followed_.push_back(w.wholeConfigurationSet.subscribe([this] { waitingForRead_ = false; }));
    w_[form1::Command_summary].onClick.listen([this] { clicked(); });
}

SummaryWindow::~SummaryWindow() { *alive_ = false; }

void SummaryWindow::clicked()
{
    if (!show)
        return;
    if (!session_.reading()) {
        show(current());
        return;
    }
    waitingForRead_ = true;
    w_.services.host.messageBox(platform::say("configurator", "Идёт чтение настроек из прибора. Сводка откроется, "
                                                              "когда они будут считаны."),
                                platform::shownInWindow("Form1", w_.form1.design().caption),
                                platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void SummaryWindow::afterRead(const editor::ReadApplied& read)
{
    if (read.result == editor::ReadResult::Applied)
        readAt_ = w_.services.clock.now();
    if (!waitingForRead_)
        return;
    waitingForRead_ = false;
    // A read that failed has said so; the window holds no configuration to sum up.
    if (read.result != editor::ReadResult::Applied)
        return;
    // Shown once the poll cycle has finished, so that the link goes on while it is open.
    w_.services.loop.callLater(0, [this, alive = alive_] {
        if (*alive && show)
            show(current());
    });
}

summary::Document SummaryWindow::current() const
{
    summary::Document d = windowSummary(w_, readAt_);
    // Unwritten only means something once the panel's settings are known.
    if (marks_.panelValues())
        warnOfUnwrittenSettings(d, marks_.changesToPanel().size());
    if (moreSections)
        for (summary::Section& s : moreSections())
            d.sections.push_back(std::move(s));
    return d;
}

bool SummaryWindow::savePdf(const summary::Document& d, const PdfMaker& pdf)
{
    platform::FileDialogRequest request;
    request.title = platform::say("configurator", "Сохранить сводку в PDF");
    request.filter = platform::say("configurator", "PDF-документ (*.pdf)") + "|*.pdf|";
    const std::string& serial = w_.shownDevice().serial;
    request.initialName = (readAt_ && !serial.empty() ? serial + "-" : std::string()) +
                          platform::say("configurator", "сводка") + ".pdf";
    request.forSaving = true;
    std::optional<std::string> path = w_.services.host.fileDialog(request);
    if (!path)
        return false;
    // A name that stands for something already is the one the dialog asked
    // about: it is replaced, or refused when it is no file.
    if (!endsInPdf(*path) && !::files::fileExists(*path))
        *path += ".pdf";
    try {
        ::files::replaceFile(*path, pdf(summary::toHtml(d)), ::files::Readers::OwnerOnly);
    } catch (const platform::Error& e) {
        w_.services.host.messageBox(e.description(), platform::shownInWindow("Form1", w_.form1.design().caption),
                                    platform::MessageIcon::Critical, platform::MessageButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace configurator::app
