#pragma once
#include <QString>

namespace qt {

// The logo a window shows is this file in the folder the program works in.
inline constexpr const char* kLogoFile = "logo.jpg";

// The folder a program started from the desktop menu works in, since a
// launcher gives it no meaningful current folder: $XDG_DATA_HOME/PROGRAM
// (~/.local/share/PROGRAM). Its caption file and logo live there.
QString userFolderOf(const QString& program);

// Makes the program's user folder the current folder, creating it (0700,
// with any folder made above it: it holds the program's backups) and
// giving it the program's installed logo as logo.jpg on first use (a logo
// already there is the user's and stays). Returns an empty text, or what
// went wrong.
QString enterUserFolder(const QString& program, const QString& installedLogoName = "logo.jpg");

// The installed logo of this name ("logo.jpg" the configurator's,
// "fwflasher-logo.jpg" the loader's), or an empty text when none is.
QString installedLogo(const QString& name = "logo.jpg");

}  // namespace qt
