#include "loader/loader_options.h"

#include "platform/language.h"

namespace loader {

const std::vector<platform::OptionSpec>& loaderOptions()
{
    using platform::OptionSpec;
    static const std::vector<OptionSpec> options = platform::withLanguageOptions({
        {"port", "PATH",
         "Adds the serial device PATH to the port list and selects it; the port of the scripted upload."},
        {"connect", "", "Presses the open button at start."},
        {"csd", "", "Ticks the modem box: the port opens at the modem's speed."},
        {"dial", "NUMBER",
         "Puts NUMBER in the number field; with --connect it is dialled. With --upload and --csd the panel is "
         "called first."},
        {"send", "FILE", "Presses the upload button and chooses FILE."},
        {"screenshot", "FILE", "Saves a picture of the window as FILE and ends."},
        platform::decimalNumber({"after", "SECONDS", "Seconds before the picture is taken (default 5)."}, 0, 3600,
                                "seconds"),
        {"log", "FILE",
         "Appends a session log to FILE, in the window and with --upload: every byte sent and received with the "
         "time in milliseconds (a command sent byte by byte as one entry, long deliveries in rows of 32 bytes "
         "with their offsets), what the port did (** open, close, line errors, the device gone) and what was "
         "asked for (## upload, dial, SMS)."},
        {"user-folder", "",
         "Works in the folder ~/.local/share/fwflasher ($XDG_DATA_HOME/fwflasher), made with the logo on first "
         "use, instead of the current folder. The menu entry starts the program so."},
        {"upload", "FILE",
         "Without a window: uploads FILE to the boot loader on --port (with --csd --dial through a modem call, "
         "hung up at the end)."},
        platform::wholeNumber({"wait", "SECONDS",
                               "Seconds the scripted upload waits for the boot loader to announce itself (default "
                               "60)."},
                              1, 86400, "seconds"),
        {"force", "",
         "The scripted upload sends a file whose whole blocks disagree with the total its header announces (a "
         "file that does not look like firmware), instead of refusing it."},
    });
    return options;
}

std::string loaderDescription()
{
    return "Firmware loader of the GSM alarm panel: sends a firmware file (*.vyq) to the panel's boot loader over "
           "a serial port or a CSD modem call.\n\n"
           "The program works in the current folder: the logo logo.jpg and the caption file q_l_config.txt are "
           "found there.\n\n"
           "A scripted upload (--upload) prints one line per stage and per block and ends with exit status 0 "
           "when the file's total was sent, 1 for wrong arguments, 2 when the file ended before its total, 3 "
           "when the port cannot be opened or fails, 4 when the file cannot be read or its whole blocks disagree "
           "with its header (nothing is sent; --force sends it all the same), 5 when no boot loader announced "
           "itself in time, 6 when a block went unanswered for 10 s, 7 when the call was lost, 8 when the "
           "modem's call did not connect (busy, no answer, no carrier), 9 when the session log of --log cannot be "
           "opened (in the window too).";
}

}  // namespace loader
