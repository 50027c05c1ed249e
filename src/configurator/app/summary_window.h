#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "configurator/app/batch_mode.h"
#include "configurator/app/change_marks.h"
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/link/session.h"
#include "platform/signal.h"
#include "summary/summary.h"

namespace configurator::app {

// The button "Сводка…" of the main window: the summary of what the window
// holds at the moment of the click, shown read-only by the program, which
// offers printing and saving it as PDF. Once the settings were read from the
// panel the summary opens with the panel's facts and the time of the last
// read, and warns first when the window holds settings a write would
// still change in the panel. A click while a read runs opens the summary
// once the read has been applied: the window holds no configuration
// meanwhile.
class SummaryWindow {
public:
    SummaryWindow(editor::MainWindow& w, editor::Events& events, const ChangeMarks& marks,
                  const link::Session& session);
    ~SummaryWindow();
    SummaryWindow(const SummaryWindow&) = delete;
    SummaryWindow& operator=(const SummaryWindow&) = delete;

    summary::Document current() const;

    // Asks for a PDF file (".pdf" added when the name has no such ending
    // and names nothing yet) and writes the summary there, the owner's
    // alone; a file that cannot be written, or a device or pipe in its
    // place, is told in a message box. True when written.
    bool savePdf(const summary::Document& d, const PdfMaker& pdf);

    // Sections told after the summary's own (the walk test's record).
    std::function<std::vector<summary::Section>()> moreSections;

    // Shows the summary; given by the program. The button does nothing
    // without it.
    std::function<void(const summary::Document&)> show;

private:
    void clicked();
    void afterRead(const editor::ReadApplied& read);

    editor::MainWindow& w_;
    const ChangeMarks& marks_;
    const link::Session& session_;
    std::optional<platform::LocalDateTime> readAt_;
    bool waitingForRead_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> followed_;
};

}  // namespace configurator::app
