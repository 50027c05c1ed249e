#pragma once
#include "configurator/editor/commands.h"
#include "configurator/editor/main_window.h"
#include "platform/signal.h"

namespace configurator::files {

// The configuration file commands: the clicks of Command_save_file and
// Command_open_file, and the save the exit question offers. A save tells
// `saved`.
class ConfigurationFiles : public editor::ConfigurationSave {
public:
    ConfigurationFiles(editor::MainWindow& w, const platform::Signal<>& saved);
    bool save_configuration() override;

private:
    editor::MainWindow& w_;
    const platform::Signal<>& saved_;
};

// The caption file in the working folder.
class CaptionFiles : public editor::CaptionFile {
public:
    explicit CaptionFiles(editor::MainWindow& w) : w_(w) {}
    void load_c_file() override;
    void save_c_file() override;

private:
    editor::MainWindow& w_;
};

// No caption file: a window that is not on screen keeps its own captions
// and leaves no file behind.
class NoCaptionFile : public editor::CaptionFile {
public:
    void load_c_file() override {}
    void save_c_file() override {}
};

// Whether the caption file exists in the working directory; the start-up's
// failure path writes one only when it does not.
bool captionFileExists();

}  // namespace configurator::files
