/*
 * Helpers the programs' mains share: a PNG of a window, the icon from built-in resources, an
 * optional session log, and answers to --help and --version given before any window system is
 * needed. asksForHelpOrVersion is a plain scan of argv, so it can run before any application
 * object exists. answerHelpOrVersion then makes its own QCoreApplication and exits, as sessionLog
 * also does when the log cannot be opened.
 */
#include "qt/program_support.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/error.h"

namespace qt {

bool saveGrab(QWidget& window, const QString& file, const char* program)
{
    // Its result is not checked: a folder that cannot be made shows up as the save below failing.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "%s: cannot save %s\n", program, qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
    // Flushed so that a process reading the path through a pipe gets it at once.
    std::fflush(stdout);
    return true;
}

QIcon programIcon(const char* program)
{
    QIcon icon;
    // Each folder directly under :/icons is searched for <program>.png; folders without it are
    // skipped, so with none the icon stays empty.
    for (QDirIterator sizes(":/icons", QDir::Dirs); sizes.hasNext();) {
        const QString file = sizes.next() + "/" + program + ".png";
        if (QFileInfo::exists(file))
            icon.addFile(file);
    }
    return icon;
}

std::unique_ptr<platform::SessionLog> sessionLog(platform::SerialPort& port, const std::string& path,
                                                 const char* program, int failureStatus)
{
    if (path.empty())
        return nullptr;
    try {
        return std::make_unique<platform::SessionLog>(port, path, program);
    } catch (const platform::Error& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.description().c_str());
        std::exit(failureStatus);
    }
}

bool asksForHelpOrVersion(int argc, char** argv)
{
    // Only exact words count, anywhere after the program name, even where another option meant
    // them as its value; -hv or --help=1 do not count.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h" || a == "--version" || a == "-v")
            return true;
    }
    return false;
}

void answerHelpOrVersion(int argc, char** argv, const char* program, const char* version,
                         const std::vector<platform::OptionSpec>& options, const std::string& description)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(program);
    QCoreApplication::setApplicationVersion(version);
    // The toolkit's own help option would offer its window-system options
    // too, which the programs do not take.
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    const QCommandLineOption versionOption({"v", "version"}, "Shows the version.");
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString(description));
    parser.addOption(help);
    parser.addOption(versionOption);
    for (const platform::OptionSpec& o : options)
        parser.addOption(QCommandLineOption(QString::fromStdString(o.name), QString::fromStdString(o.description),
                                            QString::fromStdString(o.valueName)));
    // parse() rather than process(), so an unknown option neither prints an error nor ends the
    // program here.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help))
        std::fputs(qPrintable(parser.helpText()), stdout);
    else
        std::printf("%s %s\n", program, version);
    std::exit(EXIT_SUCCESS);
}

}  // namespace qt
