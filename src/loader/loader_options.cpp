/*
 * Holds the program's command-line table and the text that --help prints before it. The parser
 * checks arguments against the table and --help prints it. The exit statuses in the description
 * are written out as literal figures, so they have to be kept in step with upload_exit by hand.
 */
#include "loader/loader_options.h"

#include "platform/language.h"
#include "platform/say.h"

namespace loader {

// Builds the table on the first call and returns the same vector on every later call, so the
// reference stays valid for the life of the program.
const std::vector<platform::OptionSpec>& loaderOptions()
{
    using platform::OptionSpec;
    // The options are passed through platform::withLanguageOptions before they are kept. Each
    // entry is a name, a value placeholder (empty for a flag) and the Russian text of a phrase
    // registered under the "program" context.
    static const std::vector<OptionSpec> options = platform::withLanguageOptions({
        {"port", "PATH",
         platform::phrase(
             "program",
             "Добавляет последовательное устройство PATH в список портов и выбирает его; порт загрузки без окна.")
             .russian},
        {"connect", "", platform::phrase("program", "Нажимает при запуске кнопку открытия порта.").russian},
        {"csd", "", platform::phrase("program", "Ставит птичку модема: порт открывается на скорости модема.").russian},
        {"dial", "NUMBER",
         platform::phrase("program",
                          "Вписывает NUMBER в поле номера; с --connect номер набирается. С --upload и --csd сначала "
                          "выполняется звонок на прибор.")
             .russian},
        {"send", "FILE", platform::phrase("program", "Нажимает кнопку загрузки и выбирает FILE.").russian},
        {"screenshot", "FILE", platform::phrase("program", "Сохраняет снимок окна в FILE и завершает работу.").russian},
        platform::decimalNumber(
            {"after", "SECONDS", platform::phrase("program", "Секунды до снимка (по умолчанию 5).").russian}, 0, 3600,
            platform::phrase("program", "число секунд от %1 до %2")),
        {"log", "FILE",
         platform::phrase(
             "program",
             "Дописывает журнал обмена в FILE, в окне и с --upload: каждый отправленный и принятый байт со "
             "временем в миллисекундах (команда, отправленная побайтно, одной записью, длинные посылки строками "
             "по 32 байта со смещениями), что делал порт (** открытие, закрытие, ошибки линии, исчезновение "
             "устройства) и что было запрошено (## загрузка, вызов, СМС).")
             .russian},
        {"user-folder", "",
         platform::phrase(
             "program",
             "Работает в папке ~/.local/share/fwflasher ($XDG_DATA_HOME/fwflasher), создаваемой при первом "
             "запуске с логотипом, вместо текущей папки. Так программу запускает пункт меню.")
             .russian},
        {"upload", "FILE",
         platform::phrase(
             "program",
             "Без окна: загружает FILE в загрузчик на --port (с --csd --dial через звонок модема, в конце трубка "
             "кладётся).")
             .russian},
        platform::wholeNumber(
            {"wait", "SECONDS",
             platform::phrase("program",
                              "Сколько секунд загрузка без окна ждёт, пока загрузчик о себе объявит (по "
                              "умолчанию 60).")
                 .russian},
            1, 86400, platform::phrase("program", "целое число секунд от %1 до %2")),
        {"force", "",
         platform::phrase(
             "program",
             "Загрузка без окна отправляет файл, целые блоки которого не сходятся с количеством, объявленным в "
             "заголовке (файл, не похожий на прошивку), вместо того чтобы отказаться от него.")
             .russian},
    });
    // Callers keep this reference rather than a copy, and parseScriptedArguments reads it on every
    // parse.
    return options;
}

std::string loaderDescription()
{
    // The figures 2 and 4 to 8 match the literal constants of upload_exit. The figures 3, 9 and 64
    // stand for constants that come from platform::exit_status, so a change there must be repeated
    // here.
    return platform::phrase(
               "program",
               "Загрузчик прошивки GSM-сигнализации: отправляет файл прошивки (*.vyq) в загрузчик прибора через "
               "последовательный порт или по звонку CSD-модема.\n\nПрограмма работает в текущей папке: там "
               "находятся логотип logo.jpg и файл подписей q_l_config.txt.\n\nЗагрузка без окна (--upload) "
               "выводит по строке на каждый этап и каждый блок и завершается с кодом 0, если отправлено всё "
               "объявленное в файле, 2 если файл кончился раньше объявленного, 3 если порт не открывается или "
               "отказывает, 4 если файл не читается или его целые блоки не сходятся с заголовком (ничего не "
               "отправляется; --force отправляет его всё же), 5 если загрузчик не объявил о себе вовремя, 6 если "
               "блок остался без ответа 10 с, 7 если звонок прервался, 8 если звонок модема не состоялся (занято, "
               "нет ответа, нет несущей), 9 если не открывается журнал обмена --log (и в окне), 64 при неверных "
               "аргументах.")
        .russian;
}

}  // namespace loader
