#pragma once
#include "files/caption_table.h"
#include "loader/loader_window.h"

// The loader's caption file "q_l_config.txt" in the working directory: the
// window title, seven captions of its controls and its seven held texts.
namespace loader {

inline constexpr const char* CaptionFileName = "q_l_config.txt";

// The file's name, its 8 header lines and its 17 entries in file order.
const files::CaptionTable& captionTable();

// Reads the caption file and puts each caption in place; a missing file
// raises platform::Error 53.
void readCaptions(LoaderWindow& w);
// Writes the caption file from the window's texts as they stand.
void writeCaptions(LoaderWindow& w);

}  // namespace loader
