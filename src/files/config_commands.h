#pragma once
#include <string>

#include "editor/main_window.h"

// The window's commands "сохранить файл" and "открыть файл".
namespace files {

inline constexpr const char* kConfigFilter = " Files (*.cfq)|*.cfq|";
inline constexpr const char* kSaveTitle = "Сохранить в файл конфигурацию";
inline constexpr const char* kOpenTitle = "Открыть файл с конфигурацией";
inline constexpr const char* kConfigExtension = ".cfq";

// The chosen path with ".cfq" added when its file name has no extension, so
// that the open dialog, which shows only "*.cfq", finds the file again.
std::string withConfigExtension(const std::string& path);

// Command_save_file: asks for a file and writes the editor's settings to it.
// The old file of that name is replaced only by a complete new one. False
// when no file was written (the dialog cancelled, the write failed).
bool saveConfigurationFile(editor::MainWindow& w);

// Command_open_file: asks for a file and loads it into the editor. A file
// with a value its field refuses is reported with its line and key, and
// nothing of it is applied.
void openConfigurationFile(editor::MainWindow& w);

}  // namespace files
