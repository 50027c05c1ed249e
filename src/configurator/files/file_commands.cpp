/*
 * Ties the window's configuration and caption file commands to the functions that carry them out,
 * passing the window and the save signal held here.
 */
#include "configurator/files/file_commands.h"

#include "configurator/editor/form1_controls.h"
#include "configurator/files/caption_file.h"
#include "configurator/files/config_commands.h"
#include "files/file_io.h"

namespace configurator::files {

using namespace ::files;

ConfigurationFiles::ConfigurationFiles(editor::MainWindow& w, const platform::Signal<>& saved) : w_(w), saved_(saved)
{
    // The lambdas capture this, so the object must outlive every click of these two buttons.
    w[form1::Command_save_file].onClick.listen([this] { saveConfigurationFile(w_, saved_); });
    w[form1::Command_open_file].onClick.listen([this] { openConfigurationFile(w_); });
}

bool ConfigurationFiles::save_configuration() { return saveConfigurationFile(w_, saved_); }

void CaptionFiles::load_c_file() { files::load_c_file(w_); }

void CaptionFiles::save_c_file() { files::save_c_file(w_); }

bool captionFileExists() { return fileExists(kCaptionFileName); }

}  // namespace configurator::files
