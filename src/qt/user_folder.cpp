/*
 * Finds the per-user folder a program works in, finds the installed logo, and enterUserFolder
 * creates that folder, copies the logo into it on first use and makes it current. Failures are
 * returned as text instead of thrown.
 */
#include "qt/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/error.h"
#include "platform/private_files.h"

namespace qt {

namespace {
const char* const kDataFolder = "panelsuite";  // where the installation keeps shared files
}  // namespace

QString userFolderOf(const QString& program)
{
    // Appends the program's name to the generic data location, so programs get separate folders
    // under one base.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + program;
}

QString installedLogo(const QString& name)
{
    // Beside the program's own installation first (any prefix), then the
    // system's data folders.
    QString besideProgram = QCoreApplication::applicationDirPath() + "/../share/" + kDataFolder + "/" + name;
    // canonicalFilePath removes the ".." step from the path returned.
    if (QFileInfo::exists(besideProgram))
        return QFileInfo(besideProgram).canonicalFilePath();
    // Returns an empty text when no data folder holds the file.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString(kDataFolder) + "/" + name);
}

QString enterUserFolder(const QString& program, const QString& installedLogoName)
{
    QString folder = userFolderOf(program);
    try {
        platform::makePrivateFolders(folder.toStdString());
    } catch (const platform::Error& e) {
        // A folder that cannot be made is reported as its description, and the folder is not
        // entered.
        return QString::fromStdString(e.description());
    }
    if (!QFileInfo::exists(folder + "/" + kLogoFile)) {
        QString logo = installedLogo(installedLogoName);
        if (!logo.isEmpty())
            QFile::copy(logo, folder + "/" + kLogoFile);
    }
    // The current folder changes only after the logo copy, which uses full paths.
    if (!QDir::setCurrent(folder))
        return "cannot work in the folder " + folder;
    return {};
}

}  // namespace qt
