/*
 * Connects the file commands to the main window: the two buttons and the window's configuration
 * and caption-file hooks call the files functions. Each hook captures the window by reference, so
 * the window must outlive them.
 */
#include "files/wire.h"

#include "files/caption_file.h"
#include "files/config_commands.h"
#include "files/file_io.h"

namespace files {

void wire(editor::MainWindow& w)
{
    w.button("Command_save_file").onClick = [&w] { saveConfigurationFile(w); };
    w.button("Command_open_file").onClick = [&w] { openConfigurationFile(w); };
    w.save_configuration = [&w] { return saveConfigurationFile(w); };
    w.load_c_file = [&w] { load_c_file(w); };
    w.save_c_file = [&w] { save_c_file(w); };
}

bool captionFileExists() { return fileExists(kCaptionFileName); }

}  // namespace files
