#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// What the programs' mains share besides the window view.
namespace qt {

// Serial devices of the system beyond the numbered ports ("COMn:" already
// names /dev/ttyS(n-1)): USB adapters and the like, sorted.
QStringList extraSerialDevices();

// Saves a picture of the window as a PNG file (making its folder) and
// prints the file's path; on failure tells why on standard error, naming
// the program.
bool saveGrab(QWidget& window, const QString& file, const char* program);

}  // namespace qt
