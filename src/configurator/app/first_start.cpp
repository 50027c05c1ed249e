#include "configurator/app/first_start.h"

#include "configurator/app/file_window.h"
#include "configurator/files/caption_file.h"
#include "configurator/files/file_commands.h"

namespace configurator::app {

void writeMissingCaptionFile(platform::EventLoop& loop, platform::Clock& clock, platform::Regional& regional)
{
    if (files::captionFileExists())
        return;
    // A window that has read no caption file shows the program's own captions.
    FileWindow unseen(loop, clock, regional);
    files::save_c_file(unseen.window());
}

}  // namespace configurator::app
