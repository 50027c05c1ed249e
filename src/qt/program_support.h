#pragma once
#include <QIcon>
#include <QString>

class QWidget;

// What the programs' mains share besides the window view.
namespace qt {

// Saves a picture of the window as a PNG file (making its folder) and
// prints the file's path; on failure tells why on standard error, naming
// the program.
bool saveGrab(QWidget& window, const QString& file, const char* program);

// The program's icon at every size its menu entry has, built into the
// program; empty when the program has none.
QIcon programIcon(const char* program);

}  // namespace qt
