/*
 * Holds the command-line option table that the parser checks against and --help prints, with the
 * language options added by platform::withLanguageOptions, plus the text --help shows before the
 * options. Each entry is an OptionSpec of a name, a value name (empty for a flag) and its help
 * text; platform::wholeNumber and platform::decimalNumber take an entry together with its bounds
 * and a word for the value, as with 0 to 6 for --tab and 0 to 3600 for --after. The window's
 * options come first, then the batch requests'. configuratorDescription returns fixed text
 * covering the working folder, the backups and every exit status.
 */
#include "configurator/app/configurator_options.h"

#include "platform/language.h"

namespace app {

// Returns the same vector on every call; callers may keep the reference, since the table lives
// until the program ends.
const std::vector<platform::OptionSpec>& configuratorOptions()
{
    using platform::OptionSpec;
    // A function-local static, built once on the first call; initialisation of such a static is
    // guarded by the language, so concurrent first calls still build it once.
    static const std::vector<OptionSpec> options = platform::withLanguageOptions({
        // The window.
        {"port", "PATH",
         "Adds the serial device PATH to the port list and selects it; the port of the batch requests."},
        {"csd", "", "Ticks the CSD box at start: a GSM modem is on the port."},
        {"connect", "", "Presses the connect button at start."},
        {"dial", "NUMBER",
         "Puts NUMBER into the panel's number and presses the dial button once the modem start-up after the "
         "connect is over (with --csd)."},
        platform::wholeNumber({"tab", "N", "Shows tab N (0 to 6)."}, 0, 6, "tab number"),
        {"screenshot", "FILE", "Saves a picture of the window as FILE and ends."},
        platform::decimalNumber({"after", "SECONDS", "Seconds before the picture is taken (default 5)."}, 0, 3600,
                                "seconds"),
        {"show-help", "", "Shows the help window as a silent cable link would."},
        {"log", "FILE",
         "Appends a session log to FILE, in the window and in the batch requests: every byte sent and received "
         "on the serial port with the time in milliseconds, the direction (-> sent, <- received), the bytes in "
         "hexadecimal and as text (a command sent byte by byte as one entry, long deliveries in rows of 32 "
         "bytes with their offsets); what the port did (** open, close, line errors, the device gone) and what "
         "the user asked for (## read, write, files loaded or saved, dial, SMS)."},
        {"user-folder", "",
         "Works in the folder ~/.local/share/panelsetup ($XDG_DATA_HOME/panelsetup), made with the logo and "
         "the caption file on first use, instead of the current folder. The menu entry starts the program so."},
        // The batch requests.
        {"read-to", "FILE",
         "Without a window: connects to the panel on --port, reads its configuration and saves it as FILE."},
        {"write-from", "FILE",
         "Without a window: checks FILE, connects to the panel on --port, saves the panel's configuration to "
         "the backups folder and writes FILE's configuration to the panel."},
        {"verify", "",
         "With --write-from: reads the configuration back after the write and lists every setting the panel "
         "holds otherwise than sent (exit status 21 when there is one)."},
        {"dry-run", "",
         "With --write-from: connects, reads the panel's configuration and lists the settings the write would "
         "change (window label, the panel's value, the value to be written); writes nothing and keeps no backup."},
        {"no-backup", "",
         "With --write-from: writes without saving the panel's configuration to the backups folder first."},
        {"strict", "",
         "With --write-from: refuses FILE, before the port is opened, when the field rules would replace any of "
         "its values (a temperature of 999 is written as +80); without it such values are listed and the write "
         "goes on."},
        {"diff", "FILE",
         "Without a window: compares FILE by setting with a second file given after it (--diff A.cfq B.cfq), "
         "or with the configuration of the panel on --port; lists the settings that differ and ends with exit "
         "status 0 for the same configuration, 1 when they differ, 2 for a file problem.",
         true},
        {"info", "",
         "Without a window: prints the facts of the panel on --port for the handover sheet: firmware, serial "
         "number, clock, states, temperatures and a checksum of its configuration."},
        [] {
            // An immediately invoked lambda is used here because valueMayBeLeftOut cannot be set
            // in the brace list: the entry is built, the flag set, and the finished entry becomes
            // one element of the table.
            OptionSpec summary{
                "summary", "FILE",
                "Without a window: tells the configuration of FILE in plain words (what each input, output and "
                "owner does, arming, temperatures, reports, GPRS and CSD), with warnings of what the settings leave "
                "undone first; without FILE, of the panel on --port, read first, with its serial number and "
                "firmware. Ends with exit status 0 without warnings, 1 with warnings, 2 for a file problem."};
            // Lets --summary stand without FILE, in which case the help text says the panel on
            // --port is read instead.
            summary.valueMayBeLeftOut = true;
            return summary;
        }(),
        {"html", "FILE", "With --summary: writes the summary as the web page FILE instead of printing it."},
        {"pdf", "FILE", "With --summary: writes the summary as the PDF document FILE instead of printing it."},
        {"save-defaults", "FILE", "Without a window: saves the factory configuration as FILE."},
        {"write-captions", "",
         "Without a window: writes the caption file q_c_RZ4_5.txt with the program's own captions into the "
         "current folder, as a first start does."},
    });
    // The reference to the static table, the same object each call.
    return options;
}

// Adjacent string literals are joined into one text at compile time; paragraphs are split by the
// blank lines the double newlines make.
std::string configuratorDescription()
{
    // The exit statuses listed here are text only; the codes the batch requests return come from
    // their own code, so a changed status must be changed in both places.
    return "Configurator of the GSM alarm panel: reads, edits and writes the panel's settings over a serial port "
           "or a CSD modem call.\n\n"
           "The program works in the current folder: the logo logo.jpg and the caption file q_c_RZ4_5.txt are "
           "found there.\n\n"
           "Before every write (in the window and by --write-from) the configuration last read from the panel is "
           "saved to the backups folder $XDG_DATA_HOME/panelsetup/backups (~/.local/share/panelsetup/backups "
           "without XDG_DATA_HOME) as SERIAL-DATE-TIME.cfq; the 50 newest copies of each panel are kept. "
           "Settings prepared in the window before a connect are kept there as unsent-DATE-TIME.cfq before the "
           "first read replaces them.\n\n"
           "Batch requests (--read-to, --write-from, --diff, --info, --summary, --save-defaults, --write-captions) "
           "print one line per step and end with exit status 0 on success, 1 for wrong arguments, 2 for a file "
           "problem, 3 when the port cannot be opened or its device goes away, 4 when the panel does not "
           "answer, 5 for a checksum mismatch of the read, 6 when the panel refuses the write, 7 for another "
           "error, 9 when the session log of --log cannot be opened (in the window too), 20 when the panel's "
           "configuration cannot be saved before a write (nothing is written), 21 when --verify finds the panel "
           "holding other settings.";
}

}  // namespace app
