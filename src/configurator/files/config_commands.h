#pragma once
#include <string>
#include <vector>

#include "configurator/editor/main_window.h"
#include "configurator/files/config_reader.h"
#include "platform/say.h"
#include "platform/signal.h"

// The window's commands "сохранить файл" and "открыть файл".
namespace configurator::files {

inline constexpr const char* kConfigFilter = " Files (*.cfq)|*.cfq|";
inline constexpr platform::Phrase kSaveTitle = platform::phrase("configurator", "Сохранить в файл конфигурацию");
inline constexpr platform::Phrase kOpenTitle = platform::phrase("configurator", "Открыть файл с конфигурацией");
inline constexpr const char* kConfigExtension = ".cfq";

// The chosen path with ".cfq" added when its file name has no extension and
// names nothing yet, so that the open dialog, which shows only "*.cfq",
// finds the file again. A name already taken is kept: the file there is
// replaced, or a device, pipe or folder there refused.
std::string withConfigExtension(const std::string& path);

// Command_save_file: asks for a file and writes the editor's settings to it.
// The old file of that name is replaced only by a complete new one. False
// when no file was written (the dialog cancelled, the write failed); a
// file written is told to `told`.
bool saveConfigurationFile(editor::MainWindow& w, const platform::Signal<>& told);

// Command_open_file: asks for a file and loads it into the editor. A file
// that is refused (no regular file, no setting in it, a value its field
// refuses) is reported in plain words and changes nothing, the file name
// shown included. Values the fields replaced are listed after the load.
void openConfigurationFile(editor::MainWindow& w);

// The message that lists values the fields replaced, one line per setting
// with its window label; a long list is cut.
std::string replacedValuesText(const std::vector<ReplacedValue>& replaced);

}  // namespace configurator::files
