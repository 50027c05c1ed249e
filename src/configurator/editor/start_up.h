#pragma once
#include "configurator/editor/commands.h"
#include "configurator/editor/main_window.h"

namespace configurator::editor {

// The whole start-up sequence of the main window; errors propagate to the
// caller. The link's pending commands are the caller's to forget before it
// (Session::forgetPendingCommands), so that a poll running inside the
// sequence finds no command to send.
void start_up(MainWindow& w, CaptionFile& captions);

// The start-up sequence with its failure path: an error stops the
// sequence, is shown as a critical message titled "Error#" and its number,
// and a caption file with the current captions is written when none
// exists. The window stays in whatever state the sequence reached.
// The captions are read from the caption file, and written to it on the
// failure path.
void start_up_with_failure_path(MainWindow& w, CaptionFile& captions, bool captionFileExists);

}  // namespace configurator::editor
