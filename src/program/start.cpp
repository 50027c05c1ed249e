#include "program/start.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "link/port_buttons.h"
#include "link/port_choices.h"
#include "platform/error.h"
#include "platform/exit_status.h"
#include "platform/remembered_language.h"
#include "platform/say.h"
#include "platform/session_log.h"
#include "qt/fonts_ahead.h"
#include "qt/icon_pixels.h"
#include "qt/language_selector.h"
#include "qt/picture_files.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_serial_devices.h"
#include "qt/qt_serial_port.h"
#include "qt/serial_devices_ahead.h"
#include "qt/translations.h"
#include "qt/ts_file.h"
#include "qt/user_folder.h"
#include "qt/window_view.h"

namespace program {

namespace {

bool asksForHelpOrVersion(const std::vector<std::string>& arguments)
{
    for (const std::string_view a : arguments)
        if (a == "--help" || a == "-h" || a == "--version" || a == "-v")
            return true;
    return false;
}

// The language of a --lang the command line gives before it is checked:
// --help and the refusals of the command line speak it too.
std::optional<platform::Language> givenLanguage(const std::vector<std::string>& arguments)
{
    std::optional<platform::Language> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        std::optional<platform::Language> language;
        if (a.starts_with("--lang="))
            language = platform::languageOfCode(a.substr(7));
        else if (a == "--lang" && i + 1 < arguments.size())
            language = platform::languageOfCode(arguments[i + 1]);
        if (language)
            given = language;
    }
    return given;
}

[[noreturn]] void answerHelpOrVersion(int& argc, char** argv, const ProgramFacts& facts, platform::Language language)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(facts.name);
    QCoreApplication::setApplicationVersion(facts.version);
    qt::speakLanguage(language, facts.name);
    // The toolkit's own help option would offer its window-system options
    // too, which the programs do not take.
    const QCommandLineOption help({"h", "help"}, QString::fromStdString(platform::say("program", "Показывает эту справку.")));
    const QCommandLineOption versionOption({"v", "version"},
                                           QString::fromStdString(platform::say("program", "Показывает версию.")));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString(platform::say("program", facts.description.c_str())));
    parser.addOption(help);
    parser.addOption(versionOption);
    for (const platform::OptionSpec& o : facts.options)
        parser.addOption(QCommandLineOption(QString::fromStdString(o.name),
                                            QString::fromStdString(platform::say("program", o.description.c_str())),
                                            QString::fromStdString(o.valueName)));
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help))
        std::fputs(qPrintable(parser.helpText()), stdout);
    else
        std::printf("%s %s\n", facts.name, facts.version);
    std::exit(EXIT_SUCCESS);
}

// The program's icon at every size its menu entry has up to 64 pixels,
// built into the program as pixels; empty when the program has none.
QIcon programIcon(const char* program)
{
    QIcon icon;
    for (QDirIterator sizes(":/icons", QDir::Dirs); sizes.hasNext();) {
        QFile file(sizes.next() + "/" + program + ".pixels");
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QImage picture = qt::iconPicture(file.readAll());
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

// Saves a picture of the window as a PNG file (making its folder) and
// prints the file's path; on failure tells why, naming the program.
bool saveGrab(QWidget& window, const QString& file, const char* program)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "%s: %s\n", program,
                     platform::say("program", "Не удаётся сохранить снимок %1").arg(file.toStdString()).str().c_str());
        return false;
    }
    std::printf("%s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
    std::fflush(stdout);
    return true;
}

// The window a message belongs over: the active one, else the first on
// show (before any window is active, as at the start).
QWidget* windowInFront()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Window)
            return w;
    return nullptr;
}

// Shows a warning over the program's window in a box that holds nothing
// up: a read or a write goes on while it is shown. Said before the window
// is on show (a log that fails at once), it waits for the window, for a few
// seconds at most.
void tellOverWindow(const char* program, const QString& text, int triesLeft = 50)
{
    QWidget* front = windowInFront();
    if (!front && triesLeft > 0) {
        QTimer::singleShot(100, qApp, [program, text, triesLeft] { tellOverWindow(program, text, triesLeft - 1); });
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, program, text, QMessageBox::Ok, front);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    box->raise();
}

}  // namespace

Start::Start(int& argc, char** argv, ProgramFacts facts)
    : argc_(argc), argv_(argv), facts_(std::move(facts)), arguments_(argv + 1, argv + argc)
{
    if (asksForHelpOrVersion(arguments_))
        answerHelpOrVersion(argc_, argv_, facts_, languageBeforeStart());
    // The refusals of the command line, the parser's and the program's own,
    // speak the language --help speaks.
    qt::saySentencesBeforeStart(languageBeforeStart());
    line_ = platform::parseCommandLine(facts_.options, arguments_);
    if (!line_.error.empty())
        std::exit(refuse(line_.error));
}

Start::~Start() = default;

int Start::refuse(const std::string& error) const
{
    platform::tellUsageError(std::cerr, facts_.name, error);
    return platform::exit_status::Usage;
}

void Start::speak() const
{
    if (!qt::speakLanguage(language(), facts_.name))
        std::fprintf(stderr, "%s: not all %s texts built in; speaking Russian where they lack\n", facts_.name,
                     std::string(platform::languageCode(language())).c_str());
}

void Start::withoutWindow()
{
    application_ = std::make_unique<QCoreApplication>(argc_, argv_);
    QCoreApplication::setApplicationName(facts_.name);
    QCoreApplication::setApplicationVersion(facts_.version);
    speak();
    openPort();
    tellBrokenLogOnStandardError();
}

void Start::withoutWindowDrawing()
{
    // Nothing is shown: the drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    QCoreApplication::setApplicationName(facts_.name);
    QCoreApplication::setApplicationVersion(facts_.version);
    speak();
    openPort();
    tellBrokenLogOnStandardError();
}

void Start::tellBrokenLogOnStandardError()
{
    if (log_)
        log_->whenBroken([name = facts_.name](const std::string& problem) {
            std::fprintf(stderr, "%s: %s\n", name, problem.c_str());
        });
}

int Start::withLogStatus(int code) const
{
    if (code == 0 && log_ && log_->problem())
        return platform::exit_status::SessionLogIncomplete;
    return code;
}

void Start::withWindow()
{
    // The font configuration is read meanwhile, ready for the window's texts.
    qt::FontsAhead fontsAhead;
    application_ = std::make_unique<QApplication>(argc_, argv_);
    QCoreApplication::setApplicationName(facts_.name);
    QCoreApplication::setApplicationVersion(facts_.version);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(qt::WindowView::designFont());
    speak();
    QApplication::setWindowIcon(programIcon(facts_.name));
    openPort();
    // Said once the window's events run, not inside the port's doings that
    // wrote the log.
    if (log_)
        log_->whenBroken([name = facts_.name](const std::string& problem) {
            QTimer::singleShot(0, qApp, [name, problem] { tellOverWindow(name, QString::fromStdString(problem)); });
        });
    if (line_.has("user-folder")) {
        const QString problem = qt::enterUserFolder(facts_.name, facts_.installedLogo);
        if (!problem.isEmpty())
            std::fprintf(stderr, "%s: %s; working in the current folder\n", facts_.name, qPrintable(problem));
    }
    fontsAhead.wait();
    // The logo the window shows is decoded meanwhile, in the folder the
    // program works in.
    qt::readPictureAhead(qt::kLogoFile);
    systemDevices_ = std::make_unique<qt::SerialDevicesAhead>([system = qt::QtSerialDevices()] { return system.list(); });
    // The port list needs the system's serial devices before the window
    // shows when it is to choose the device of --port: they are looked up
    // meanwhile, begun only now so as not to compete with the font
    // configuration for the processor.
    if (line_.has("port"))
        systemDevices_->begin();
}

void Start::openPort()
{
    loop_ = std::make_unique<qt::QtEventLoop>();
    systemPort_ = std::make_unique<qt::QtSerialPort>();
    const std::string logFile = line_.value("log");
    if (logFile.empty())
        return;
    try {
        log_ = std::make_unique<platform::SessionLog>(*systemPort_, logFile, facts_.name);
    } catch (const platform::Error& e) {
        std::fprintf(stderr, "%s: %s\n", facts_.name, e.description().c_str());
        std::exit(platform::exit_status::SessionLogProblem);
    }
}

platform::RememberedLanguage Start::rememberedLanguage() const
{
    return platform::RememberedLanguage(platform::userSettingsFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

platform::Language Start::languageBeforeStart() const
{
    return platform::languageToSpeak(givenLanguage(arguments_), rememberedLanguage().language(), qt::systemLanguage());
}

platform::Language Start::language() const
{
    const std::optional<platform::Language> given =
        line_.has("lang") ? platform::languageOfCode(line_.value("lang")) : std::nullopt;
    return platform::languageToSpeak(given, rememberedLanguage().language(), qt::systemLanguage());
}

QWidget* Start::languageSelector() const
{
    return new qt::LanguageSelector(language(), facts_.name, rememberedLanguage());
}

int Start::writeTranslationFile(const std::vector<platform::TextsToTranslate>& texts) const
{
    const QString file = QString::fromStdString(line_.value("write-ts"));
    // The language is the file name's last part: "panelsetup_uk.ts".
    const QString code = QFileInfo(file).completeBaseName().section('_', -1);
    const QString language = code == "uk" ? "uk_UA" : code == "en" ? "en_US" : code;
    try {
        const qt::TsUpdate update = qt::updateTsFile(file, language, texts);
        std::printf("%s: %d new, %d unfinished, %d vanished\n", qPrintable(file), update.added, update.unfinished,
                    update.vanished);
        return 0;
    } catch (const platform::Error& e) {
        std::fprintf(stderr, "%s: %s\n", facts_.name, e.description().c_str());
        return 2;
    }
}

platform::EventLoop& Start::loop() { return *loop_; }

platform::SerialPort& Start::port()
{
    if (log_)
        return log_->port();
    return *systemPort_;
}

void Start::screenshotLater(QWidget& window, std::vector<ScreenshotExtra> extras, std::function<void()> end)
{
    if (!line_.has("screenshot"))
        return;
    const double after = line_.has("after") ? QString::fromStdString(line_.value("after")).toDouble() : 5;
    QTimer::singleShot(static_cast<int>(after * 1000), &window, [this, &window, extras, end] {
        QString stem = QString::fromStdString(line_.value("screenshot"));
        stem.replace(QRegularExpression("\\.png$"), "");
        bool saved = saveGrab(window, stem + ".png", facts_.name);
        for (const ScreenshotExtra& extra : extras)
            if (extra.window->isVisible())
                saved = saveGrab(*extra.window, stem + extra.suffix + ".png", facts_.name) && saved;
        if (QWidget* box = QApplication::activeModalWidget())
            saved = saveGrab(*box, stem + "-message.png", facts_.name) && saved;
        status_ = saved ? 0 : 1;
        end();
    });
}

void Start::keepPortList(ui::List& list)
{
    portChoices_ = std::make_unique<devlink::PortChoices>(list, devlink::NumberedPorts, *systemDevices_);
    if (line_.has("port")) {
        portChoices_->addGiven(line_.value("port"), true);
        return;
    }
    // Without --port the system's devices are looked up once the window is
    // on the screen, on a thread, and the list takes them when found:
    // neither the window's showing nor its painting waits for them. Until
    // the list is opened it shows its first entry either way, and opening
    // it looks them up again.
    QTimer::singleShot(0, application_.get(), [this] {
        systemDevices_->begin([this] {
            QMetaObject::invokeMethod(
                application_.get(),
                [this] {
                    if (systemDevices_->holdsFoundAhead())
                        portChoices_->refresh();
                },
                Qt::QueuedConnection);
        });
    });
}

int Start::run()
{
    const int code = QCoreApplication::exec();
    return status_ != 0 ? status_ : code;
}

}  // namespace program
