#include "configurator/app/texts_to_translate.h"

#include "configurator/app/backups_window.h"
#include "configurator/app/file_window.h"
#include "configurator/book/book_window.h"
#include "configurator/editor/output_mode_texts.h"
#include "configurator/link/status_display.h"
#include "ui/shown_texts.h"

namespace configurator::app {

std::vector<platform::TextsToTranslate> textsToTranslate(platform::EventLoop& loop, platform::Clock& clock,
                                                         platform::Regional& regional)
{
    FileWindow unseen(loop, clock, regional);
    editor::MainWindow& w = unseen.window();
    platform::TextsToTranslate main = ui::shownTexts(w.form1);
    for (int mode = 0; mode < editor::OutputModeCount; ++mode)
        for (int output = 1; output <= 3; ++output) {
            // A tooltip that holds the set point is no fixed text.
            const std::string tip = editor::output_mode_tooltip(mode, output, "");
            if (tip == editor::output_mode_tooltip(mode, output, "1"))
                main.add(tip);
        }
    // The outputs' states that the status grid shows once the panel answers.
    main.add(link::StatusDisplay::On);
    main.add(link::StatusDisplay::Off);
    return {main, ui::shownTexts(w.help), BackupsWindow::textsToTranslate(loop),
            book::BookWindow::textsToTranslate(loop)};
}

}  // namespace configurator::app
